// The region map: the first-stage hint, the new-region banner and the rating request.
#include "app/DialogWindow.h"
#include "app/Text3.h"
#include "campaign/RegionMapRules.h"
#include "campaign/StageSelectLayer.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "host/Platform.h"
#include "host/RatingPrompt.h"
#include "state/records/StageData_MEM.h"

namespace {

// Each notice first tests its own condition and does nothing when it does not apply. The pointer
// is worked out afresh from the stage records on every call, so it follows the player's progress.
// The banner and the rating request go by stored flags instead, which are changed and saved as the
// notice goes out, so neither repeats on the next call.
constexpr Text3 kSelectTheStage{"스테이지를 선택하세요.", "ステージを選択してください。", "Select the stage."};
constexpr const char* kBannerSkeleton = "ObbImg2/UISpn/uisp_07_victory";
constexpr int kBannerFrames = 100;

}  // namespace

// While the first stage has not been cleared, the pointer shows over stage 0 of region 0.
void StageSelectLayer::showTutorial_NewStart() {
    DialogWindow* pointer = getTutorialPointer();
    if (!pointer) return;
    pointer->setVisible(false);
    // Stage 0 counts as cleared once the record of stage 1 has left prog 0, the value that also
    // marks a card as locked.
    const StageData_MEM* second = findStageRecord(myStageArray_A_MEM, 0, 1);
    if (!second || second->prog != 0) return;
    for (StageSprite* card : stageSprArr) {
        if (card->stageData->region != 0 || card->stageData->stageNo != 0) continue;
        pointer->runTxt(kSelectTheStage.in(getLanguageType()));
        pointer->setVisible(true);
        reorderChild(pointer, card->getLocalZOrder() + 1);
        // Card positions are relative to the map, so the centre where the map comes to rest is
        // added. During a slide the pointer thus stands where the card will arrive. At scale 0.5
        // it sits 60 above the card's position.
        pointer->setPosition(getMetrics().centre() + getPosWithStageNo(0) + eng::Vec2(0, 120 * getScreenScale()));
        return;
    }
}

void StageSelectLayer::showTutorial() {
    showTutorial_NewStart();
    if (!isNewMapOpened || isShownNewMapBanner == 1) return;
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f),
                                             eng::CallFunc::create([this] { showNewMapOpen(); }),
                                             eng::DelayTime::create(0.4f), eng::RemoveSelf::create(true), nullptr));
    // The flags change now, not when the banner appears a second later, so another call in between
    // cannot schedule a second one.
    isNewMapOpened = 0;
    isShownNewMapBanner = 1;
    saveGameData();
}

void StageSelectLayer::showNewMapOpen() {
    if (isEffOn) getAudioEngine()->playEffect(kBannerSound);
    viewSpineUI(kBannerSkeleton, "newmap", false, getMetrics().centre(), kZBanner, 0, kBannerFrames, true);
}

bool StageSelectLayer::isSetReviewRequest() {
    // A refusal here leaves isGoodToReview as it is, so a tap made offline or on an early stage
    // does not use up the request.
    if (!isInternetConnected() || isGoodToReview != 1 || RegionMapRules::isEarlyStage(curRegion, curStageNo)) {
        return false;
    }
    if (isEffOn) getAudioEngine()->playEffect(kReviewSound);
    isGoodToReview = 0;
    saveGameData_To_MEM();
    spotLoading(true, 2);
    if (host::RatingPrompt* prompt = host::Platform::ratingPrompt()) prompt->show(false);
    return true;
}
