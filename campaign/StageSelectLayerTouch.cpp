// The region map: touches (arrows, drags, stage taps), the confirmation popup and the way to
// the battle-ready screen.
#include <cmath>

#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "campaign/RegionMapRules.h"
#include "campaign/StageConfirmLayer.h"
#include "campaign/StageSelectLayer.h"
#include "campaign/StageSprite.h"
#include "content/stages/StageRegions.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/StageData_MEM.h"

namespace {

// Turns touches into either a region change or a chosen stage, and takes a chosen stage on to the
// next screen. A tap passes from onTouchEnded to chooseStage, which opens the popup after a short
// delay; from there removeConfirmLayer leads back to the map and goToBattleReady leads on.
// isRegionScrolling, isStageChosen, confirmLayer and isEngageNextScene record which step is under
// way, and the handlers test them so that steps do not overlap. Each way back to the map has to
// undo the flags and the dimming set on the way in.
constexpr int kChosenDim = 125;

}  // namespace

bool StageSelectLayer::isTakingTouches() const {
    // An unbuilt map (under the cheat warning) has no map skeleton and takes nothing.
    if (!mapSpn || isEngageNextScene) return false;
    return !isStageChosen && !isRegionScrolling && !confirmLayer && !getPopupDim()->isVisible();
}

bool StageSelectLayer::isTouch_StageSpr(const StageSprite* card, const eng::Touch* touch) const {
    if (!card || card->isLocked() || !mapSpn) return false;
    const float s = getScreenScale();
    // The card's position is relative to the map, so the map's own position is added, which keeps
    // the test right while the map is dragged. At scale 1, a card at (100, 50) on a map at (500,
    // 300) is centred on (600, 350) and takes touches from x 520 to 680 and from y 262 to 438,
    // edges included.
    const eng::Vec2 at = card->getPosition() + mapSpn->getPosition();
    const eng::Vec2 d = touch->getLocation() - at;
    return std::abs(d.x) <= 80 * s && std::abs(d.y) <= 88 * s;
}

void StageSelectLayer::pressCardsUnder(const eng::Touch* touch) {
    for (StageSprite* card : stageSprArr) {
        if (isTouch_StageSpr(card, touch)) card->activeByTouch();
    }
}

bool StageSelectLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isTakingTouches()) return false;
    pressCardsUnder(touch);
    // An arrow works only while its lock picture is hidden. Returning false leaves the touch
    // unclaimed, so the same finger does not go on to drag the new map.
    if (arrowBtn_L && arrowBtn_L->isTouchInsideWithTouch(touch) && !lockImg_L->isVisible()) {
        moveRegion(false);
        return false;
    }
    if (arrowBtn_R && arrowBtn_R->isTouchInsideWithTouch(touch) && !lockImg_R->isVisible()) {
        moveRegion(true);
        return false;
    }
    return true;
}

void StageSelectLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (isRegionScrolling || !mapSpn || isEngageNextScene) return;
    const float x = RegionMapRules::clampedMapX(mapSpn->getPositionX() + touch->getDelta().x, winSize.width);
    // The dragged position is applied before the turn is decided, so a turn slides the old map out
    // from where the finger has brought it.
    mapSpn->setPositionX(x);
    switch (RegionMapRules::dragTurn(x, winSize.width, lockImg_R->isVisible(), lockImg_L->isVisible())) {
        case RegionMapRules::DragTurn::Next:
            // A turn by dragging also animates the matching arrow. moveRegion then raises
            // isRegionScrolling, which makes further moves of this finger do nothing until the
            // slide is over.
            if (arrowBtn_R) arrowBtn_R->runSpnAction_Run();
            moveRegion(true);
            return;
        case RegionMapRules::DragTurn::Previous:
            if (arrowBtn_L) arrowBtn_L->runSpnAction_Run();
            moveRegion(false);
            return;
        case RegionMapRules::DragTurn::None: break;
    }
    pressCardsUnder(touch);
}

void StageSelectLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (isRegionScrolling || !mapSpn || isEngageNextScene) return;
    // The map returns to the centre after any drag too short to turn the region, whether or not a
    // card is chosen below.
    mapSpn->runAction(eng::EaseIn::create(eng::MoveTo::create(0.2f, getMetrics().centre()), 0.5f));
    if (isStageChosen || confirmLayer) return;
    for (StageSprite* card : stageSprArr) {
        if (isTouch_StageSpr(card, touch)) {
            chooseStage(card);
            return;
        }
    }
}

void StageSelectLayer::chooseStage(StageSprite* card) {
    if (isEffOn) getAudioEngine()->playEffect(kTapSound);
    // Set at once because the popup comes only after kPopupDelay; until then this flag is what
    // stops a second tap from choosing another stage.
    isStageChosen = true;
    curRegion = card->stageData->region;
    curStageNo = card->stageData->stageNo;
    fadeToWithLoading(getLanguageType(), kChosenDim);
    card->selectedByTouch();
    // The carrier keeps the card until the popup takes it.
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    eng::RefPtr<StageSprite> chosen(card);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(kPopupDelay),
                                             eng::CallFunc::create([this, chosen] { addStageConfirmLayer(chosen.get()); }),
                                             eng::RemoveSelf::create(true), nullptr));
    // Called after curRegion and curStageNo are set, because the request tests whether the stage
    // just tapped is an early one.
    isSetReviewRequest();
}

// --- the popup -------------------------------------------------------------------------------------------

void StageSelectLayer::addStageConfirmLayer(StageSprite* card) {
    // This runs after a delay, so the state is tested again: the screen may have begun to leave
    // since the tap.
    if (isEngageNextScene || confirmLayer) {
        eng::log("StageSelectLayer::addStageConfirmLayer : the screen is leaving or a popup is open; no popup");
        return;
    }
    StageConfirmLayer* popup = StageConfirmLayer::createWith(this, card);
    if (!popup) {
        eng::log("StageSelectLayer::addStageConfirmLayer : the popup cannot be made; the map is idle again");
        // Without this reset isTakingTouches would go on refusing every touch, although no popup
        // is there to close.
        isStageChosen = false;
        fadeOffWithLoading();
        return;
    }
    changeAble_BackKey(false);
    confirmLayer = popup;
    addChild(popup, kZOverlay);
}

void StageSelectLayer::removeConfirmLayer() {
    // The back key is given back even when no popup is open; the rest applies only to an open one.
    changeAble_BackKey(true);
    if (!confirmLayer) return;
    isStageChosen = false;
    fadeOffWithLoading();
    StageConfirmLayer* popup = confirmLayer;
    // The member is cleared before the removal, which may destroy the popup, so confirmLayer does
    // not point to a dead node.
    confirmLayer = nullptr;
    removeChild(popup, true);
}

void StageSelectLayer::goToBattleReady() {
    if (isEngageNextScene) return;
    // Raised before anything else, so repeated calls return early and touches and late popups are
    // refused during the fade.
    isEngageNextScene = 1;
    if (confirmLayer) confirmLayer->isClosing = true;
    if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    curBtType = 1;
    saveGameData_To_MEM();
    workOffLoading();
    fadeOutWithLoading(getLanguageType());
    if (confirmLayer) confirmLayer->runAction(eng::FadeOut::create(kFadeSeconds));
    // The scene changes only after kFadeSeconds, which gives the screen and the popup time to
    // fade.
    getActionRunner()->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this] { changeSceneToBattleReady(); }), nullptr));
}

void StageSelectLayer::changeSceneToBattleReady() {
    eng::Scene* next = SceneRegistry::make<SceneTarget::BattleReady>(false, false);
    if (!next) {
        stayAfterMissingScene();
        return;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kFadeSeconds, next, eng::Color3B::BLACK));
}

// The popup closes as by its exit button, the map comes back and its music plays again.
void StageSelectLayer::stayAfterMissingScene() {
    eng::log("StageSelectLayer: the battle-ready screen could not be made; the map stays");
    // Cleared first, because touches and new popups are refused while it is set.
    isEngageNextScene = 0;
    if (confirmLayer) {
        removeConfirmLayer();
    } else {
        // With a popup, removeConfirmLayer has already lifted the dimming; without one it is
        // lifted here.
        fadeOffWithLoading();
    }
    if (isBGMOn) setBGM(chapterMusicOf(curRegion), false);
}
