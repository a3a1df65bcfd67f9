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
// The screen's own words (a steal, a delivery) stand out on a dark box, wherever the unit runs.
constexpr eng::Color3B kCalloutTextColour{255, 255, 255};
constexpr eng::Color4B kCalloutBoxColour{40, 32, 24, 210};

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
    return btType == BtType::Duel || isMuted || isFaceCut;
}

void UnitSprite::run_Saying() {
    if (!sayingWin || isQuietNow()) return;
    // The line in progress is not disturbed.
    if (sayingWin->isTypingActive()) {
        eng::log("대사가 진행중이어서 새로 들어온 대사는 무시");
        return;
    }
    if (curActState == UnitActState::Stone) return;
    trySuicideOfJail();
    if (battleLayer && isCrowdedOut(battleLayer->getCntUnitsOnField())) return;
    if (isNoSaying || curActState == UnitActState::Leaving || curActState == UnitActState::Hit) return;
    sayingWin->setTextColor(kQuoteTextColour);
    sayingWin->setBoxColor(kQuoteBoxColour);
    if (!str_Saying.empty()) sayingWin->runTxt(str_Saying);
}

DialogWindow* UnitSprite::sayInBalloon(const std::string& text) {
    if (!sayingWin) return nullptr;
    sayingWin->setPosition(eng::Vec2::ZERO);
    sayingWin->setTextColor(kCalloutTextColour);
    sayingWin->setBoxColor(kCalloutBoxColour);
    sayingWin->runTxt(text);
    return sayingWin;
}

void UnitSprite::trySuicideOfJail() {
    if (!battleLayer || battleLayer->isVersusBattle() || isParty || skType != UnitSkType::Jail ||
        curActState == UnitActState::Leaving) {
        return;
    }
    const int64_t hp = curHP;
    const bool isWorn = (4 * hp <= maxHP && 2 * int64_t{cnt_SkillLeft} <= max_CtSkill) || (2 * hp <= maxHP && cnt_SkillLeft <= 0);
    if (isWorn && eng::Random::instance().random01() * 100 < 50) suicideSelf();
}
