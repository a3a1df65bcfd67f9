// BattleLayer's end: the final-wave warning, the loss and its game-over screen, the next button
// after a clear or a versus result, and the versus record panels.
#include "app/SceneRegistry.h"
#include "battle/lane/BattleLayer.h"
#include "battle/lane/RewardRules.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "state/records/Totals.h"
#include "state/services/GameSharing.h"

namespace {

constexpr float kSceneFadeSeconds = 1.0f;
constexpr uint8_t kNextDimOpacity = 140;
// Paid for each of the two share flags, so sharing both ways brings 6 gems.
constexpr int32_t kGemsPerShare = 3;

}  // namespace

// --- final-wave warning ------------------------------------------------------------------------------

void BattleLayer::viewWaveTime() {
    // Shows the warning for 7.8 s in all: 2.0 waiting unseen, 0.3 fading in, 3.0 blinking, 0.5
    // fading out and 2.0 more unseen. Only then does the final wave count as announced. The
    // picture drifts up by 60, 24 and 12 scaled units on the way.
    const float s = getScreenScale();
    eng::Sprite* warning = eng::Sprite::create("UI/BattleUI/ui_warning.png");
    // An empty sprite stands in for missing art, because the sequence below must still run: its
    // last call sets the final-wave flag.
    if (!warning) warning = eng::Sprite::create();
    warning->setScale(2 * s);
    warning->setOpacity(0);
    warning->setPosition(getMetrics().centre());
    addChild(warning, kZWaveWarning);
    playEffectSound("Sound/eff_herodead.mp3");
    // Three rounds of 0.5 s out and 0.5 s in take 3.0 s, the length of the move it is spawned
    // with. Change both together.
    auto* blink = eng::Repeat::create(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::FadeIn::create(0.5f), nullptr), 3);
    warning->runAction(eng::Sequence::create(
        eng::DelayTime::create(2.0f),
        eng::Spawn::create(eng::FadeIn::create(0.3f), eng::MoveBy::create(0.3f, eng::Vec2(0, 60 * s)), nullptr),
        eng::Spawn::create(blink, eng::MoveBy::create(3.0f, eng::Vec2(0, 24 * s)), nullptr),
        eng::Spawn::create(eng::FadeOut::create(0.5f), eng::MoveBy::create(0.5f, eng::Vec2(0, 12 * s)), nullptr),
        eng::DelayTime::create(2.0f), eng::CallFunc::create([this] { turnOn_isShown_END_Wave(); }),
        eng::RemoveSelf::create(), nullptr));
}

// From here on removeDeadEnemy stops sending killed stage enemies back to the queue. Until then
// the recycled ones keep refilling it, which holds off isStageCleared.
void BattleLayer::turnOn_isShown_END_Wave() { isShown_END_Wave = true; }

// --- loss ------------------------------------------------------------------------------------------

void BattleLayer::gameOver() {
    if (isInfinite) {
        // The record only ever rises, and the best time is submitted even when this run fell short
        // of it. It is settled before the save below.
        if (bestRecord_Infinite < lastRecord_Infinite) bestRecord_Infinite = lastRecord_Infinite;
        if (GameSharing::isGameCenterAvailable()) {
            GameSharing::SubmitScore(bestRecord_Infinite, gc_category::kInfiniteBestTime);
        }
    }
    saveGameData_To_MEM();
    for (const eng::RefVector<UnitSprite>* side : {&myUnitArray, &enemyUnitArray}) {
        for (UnitSprite* unit : *side) unit->curActState = UnitActState::Ready;
    }
    gameOverMessage();
}

void BattleLayer::gameOverMessage() {
    if (isBGMOn && getAudioEngine()) getAudioEngine()->stopBackgroundMusic();
    // The scene change waits for kFadeSeconds, so that it comes after the fade-out started here.
    fadeOut();
    getActionRunner()->runAction(eng::Sequence::create(eng::DelayTime::create(kFadeSeconds),
                                                       eng::CallFunc::create([this] { openGameOverScene(); }), nullptr));
}

void BattleLayer::openGameOverScene() {
    // Falls back to the main menu when the game-over screen can't be made. If that fails as well,
    // the layer stays where it is and only the log tells of it.
    if (replaceWithFade(SceneRegistry::make<SceneTarget::GameOver>(isInfinite))) return;
    eng::log("BattleLayer::openGameOverScene - GameOverScene 생성 실패, 메인 메뉴로");
    if (!replaceWithFade(SceneRegistry::make<SceneTarget::MainMenu>())) {
        eng::log("BattleLayer::openGameOverScene - 메인 메뉴도 만들지 못함");
    }
}

bool BattleLayer::replaceWithFade(eng::Scene* next) {
    // A null scene leaves the running one in place, and the false result lets the caller pick a
    // fallback or undo its own state.
    if (!next) return false;
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kSceneFadeSeconds, next, eng::Color3B::BLACK));
    return true;
}

// --- next button -------------------------------------------------------------------------------------

// A card reward waits as long: its reveal show has the screen meanwhile.
void BattleLayer::addGoNEXT_Btn_AferSec(bool, float seconds) {
    // The carrier is a child of this layer and exists only to run the delay; it removes itself
    // once the button is up.
    eng::Sprite* carrier = eng::Sprite::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(seconds),
                                             eng::CallFunc::create([this] { addGoNEXT_Btn(); }),
                                             eng::RemoveSelf::create(), nullptr));
}

void BattleLayer::addGoNEXT_Btn() {
    const ArtChoice normal =
        getMetrics().pickArt("UI/Button/bt_clnext_n-ipadhd.png", "UI/Button/bt_clnext_n-hd.png");
    const ArtChoice pressed =
        getMetrics().pickArt("UI/Button/bt_clnext_a-ipadhd.png", "UI/Button/bt_clnext_a-hd.png");
    const eng::MenuItem::Callback onPress = [this](eng::Ref* sender) { closeScene_GoNEXT(sender); };
    menuGoNext = eng::MenuItemImage::create(normal.file, pressed.file, onPress);
    if (!menuGoNext) {
        eng::log("BattleLayer::addGoNEXT_Btn - 다음 버튼 그림이 없음");
        menuGoNext = eng::MenuItem::create(onPress);
    }
    const float scale = normal.scale;
    menuGoNext->setScale(scale);
    menuGoNext->setPosition(getMetrics().centre());
    // ScaleTo takes absolute values, so each step is multiplied by the art's own scale. One pulse
    // lasts 1.2 s and ends at that scale, where the next one starts.
    menuGoNext->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.3f, 1.1f * scale), eng::ScaleTo::create(0.4f, 0.9f * scale),
        eng::ScaleTo::create(0.5f, scale), nullptr)));
    eng::Menu* menu = eng::Menu::create(menuGoNext, nullptr);
    menu->setPosition(eng::Vec2::ZERO);
    addChild(menu, kZNextButton);
    // The dim starts fully transparent and reaches its opacity in 0.4 s.
    makeScreenRect(eng::Color3B(0, 0, 100), 0, kZNextDim)->runAction(eng::FadeTo::create(0.4f, kNextDimOpacity));
}

void BattleLayer::closeScene_GoNEXT(eng::Ref*) {
    // While a card is being drawn the press is dropped, not postponed: the player has to press
    // again afterwards.
    if (isDrawingCard) {
        eng::log("보상 중이라서 신 전환은 취소");
        return;
    }
    // The old scene is still there during the one-second transition, so a second press could
    // arrive; isGoingNext turns it away before the room is left or gems are added again. A visible
    // popup dim blocks the press as well.
    if (isGoingNext || getPopupDim()->isVisible()) return;
    if (isBGMOn && getAudioEngine()) getAudioEngine()->stopBackgroundMusic();
    isGoingNext = true;
    // The versus room is left before the next scene is built, and only if the battle-ready layer
    // is there.
    if (isVSMode && batRedLayer) batRedLayer->leaveCurGameRoom();
    giveReward_Social();
    // The next screen reads the state just saved.
    eng::Scene* next = isVSMode ? SceneRegistry::make<SceneTarget::BattleReady>(true, false)
                                : SceneRegistry::make<SceneTarget::RegionMap>();
    if (!replaceWithFade(next)) {
        eng::log("BattleLayer::closeScene_GoNEXT - 다음 화면을 만들지 못함");
        isGoingNext = false;
    }
}

// Adds the share gems and saves in one go. With one flag set rs_Gem grows by 3, with both by 6, up
// to the cap in addCapped. The save runs even if neither is set, so closeScene_GoNEXT relies on it
// for the rest of the state too.
void BattleLayer::giveReward_Social() {
    for (const bool isShared : {isSharedA, isSharedB}) {
        if (isShared) rs_Gem = state_limits::addCapped(rs_Gem, kGemsPerShare);
    }
    saveGameData_To_MEM();
}

// --- versus records ----------------------------------------------------------------------------------

// The battle-ready screen beneath holds the leaders and the rival's record (received, or
// made up by the dummy versus AI); a battle without one shows its own state's.
void BattleLayer::show_VSRecord() {
    // Each side falls back on its own to the fields of this layer when there is no batRedLayer.
    // The player's record goes to the left panel and the rival's to the right.
    const vs_msg::VsRecord mine =
        batRedLayer ? batRedLayer->getMyVsRecord()
                    : vs_msg::VsRecord{myFaceKind, amt_Match_Mine, amt_Match_Mine_Win, amt_Match_Mine_Draw};
    const vs_msg::VsRecord rival =
        batRedLayer ? batRedLayer->getRivalVsRecord()
                    : vs_msg::VsRecord{rivalFaceKind, amt_Match_Rival, amt_Match_Rival_Win, amt_Match_Rival_Draw};
    show_VSRecord_Sub(VsDataViewType::Left, mine.faceKind, mine.matches, mine.wins, mine.draws);
    show_VSRecord_Sub(VsDataViewType::Right, rival.faceKind, rival.matches, rival.wins, rival.draws);
}
