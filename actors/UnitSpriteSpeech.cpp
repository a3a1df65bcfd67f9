// The unit's speech balloon and the quote it types there.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "app/DialogWindow.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

constexpr DialType kSayingPreset = 21;
constexpr int kSayingZ = 10;
// Height of the balloon's text above the body, at a 1920-wide screen.
constexpr float kSayingLift = 52;
// Every quote has these colours; the kind's own balloon colours are for its skill shouts.
constexpr eng::Color3B kQuoteTextColour{69, 53, 38};
constexpr eng::Color4B kQuoteBoxColour{164, 155, 125, 30};

// A quote of a lane battle is dropped when a draw from 10 to 39 is below the number of
// units on the field: with 10 or fewer every unit speaks, with 40 or more none.
bool isCrowdedOut(int32_t unitsOnField) {
    return static_cast<int64_t>(eng::Random::instance().arc4random() % 30 + 10) < unitsOnField;
}

}  // namespace

void UnitSprite::addSayingWin() {
    sayingWin = DialogWindow::create();
    sayingWin->setEnv(kSayingPreset);
    sayingWin->setAlignment(AlignCentre);
    sayingWin->setTextOrigin(eng::Vec2(0, static_cast<float>(bodyHeight) + kSayingLift * screenScale));
    addChild(sayingWin, kSayingZ);
}

bool UnitSprite::isQuietNow() const {
    if (battleLayer && battleLayer->hasBattleEnded()) return true;
    if (btType == BtType::Duel) return true;
    if (isMuted || isBarOff || isFaceCut || isNoSaying) return true;
    return curActState == UnitActState::Stone || curActState == UnitActState::Leaving ||
           curActState == UnitActState::Hit;
}

void UnitSprite::run_Saying() {
    if (!sayingWin || isQuietNow()) return;
    // The line in progress is not disturbed.
    if (sayingWin->isTypingActive()) {
        eng::log("대사가 진행중이어서 새로 들어온 대사는 무시");
        return;
    }
    if (str_Saying.empty()) return;
    if (battleLayer && isCrowdedOut(battleLayer->getCntUnitsOnField())) return;
    sayingWin->setTextColor(kQuoteTextColour);
    sayingWin->setBoxColor(kQuoteBoxColour);
    sayingWin->runTxt(str_Saying);
}
