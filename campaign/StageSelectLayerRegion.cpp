// The region map: building a region (map skeleton, cards, title, music, locks) and the slide
// of a region change.
#include <cstdio>

#include "app/DialogWindow.h"
#include "campaign/RegionMapRules.h"
#include "campaign/StageSelectLayer.h"
#include "campaign/StageSprite.h"
#include "content/stages/StageRegions.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/StageData_MEM.h"

namespace {

// Rebuilds the map around curRegion, from which the skeleton, cards, title, music and lock
// pictures are all derived. A region change runs from moveRegion into refreshMapSprite, which
// sends the old skeleton away before a new one takes its place in mapSpn. The cards come after
// that, because their places are read from the slots of the current skeleton and they become its
// children. isRegionScrolling is raised at the start of the change and lowered when the old map
// has finished sliding out; the touch handlers ignore input in between.
constexpr int kZMap = 1;
constexpr DialType kTitlePreset = 14;

}  // namespace

void StageSelectLayer::moveRegion(bool next) {
    isRegionScrolling = true;
    // curRegion has to change before refreshMapSprite runs, since everything built there reads it.
    curRegion = next ? RegionMapRules::nextRegion(curRegion) : RegionMapRules::previousRegion(curRegion);
    saveGameData();
    refreshMapSprite(next ? DirectionNext : DirectionPrevious);
}

eng::SkeletonNode* StageSelectLayer::makeMapSkeleton() const {
    char name[40];
    // Region 3 gives the stem "ObbImg2/Map/spn_reg_03", to which the .json and .atlas endings are
    // added.
    std::snprintf(name, sizeof name, "ObbImg2/Map/spn_reg_%02d", RegionMapRules::checkedRegion(curRegion));
    const std::string stem = name;
    return eng::SkeletonNode::create(stem + ".json", stem + ".atlas", getScreenScale());
}

// The old map fades out while it slides away; its cards fade with it and go with it.
void StageSelectLayer::slideOutOldMap(DirectionType direction) {
    for (StageSprite* card : stageSprArr) card->FadeTo(0, kSlideSeconds);
    // The list lets go of the old cards here, but they remain children of the old map until it is
    // removed. Emptying it also keeps them out of the touch tests and leaves room for the new
    // region's cards.
    stageSprArr.clear();
    eng::SkeletonNode* old = mapSpn;
    mapSpn = nullptr;
    // Without a direction there is no slide: the old map goes at once and finishRegionScroll is
    // not called.
    if (direction == DirectionNone) {
        removeChild(old, true);
        return;
    }
    // The target lies well off the screen: with a width of 1000, the next region pushes the old
    // map to -1000 and the previous one pushes it to 2000.
    const float x = static_cast<float>(static_cast<int>(direction == DirectionNext ? -winSize.width : 2 * winSize.width));
    // Fade and move run side by side. Only when both are done is scrolling released, and the node
    // removes itself last because the sequence runs on it.
    old->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(kSlideSeconds),
                           eng::EaseOut::create(eng::MoveTo::create(kSlideSeconds, eng::Vec2(x, winSize.height / 2)), 0.5f),
                           nullptr),
        eng::CallFunc::create([this] { finishRegionScroll(); }), eng::RemoveSelf::create(true), nullptr));
}

void StageSelectLayer::refreshMapSprite(DirectionType direction) {
    // This must come before mapSpn is overwritten, as slideOutOldMap takes the outgoing map from
    // that member. On the first build there is none to send away.
    if (mapSpn) slideOutOldMap(direction);
    mapSpn = makeMapSkeleton();
    const eng::Vec2 centre = getMetrics().centre();
    if (direction == DirectionNone) {
        mapSpn->setPosition(centre);
        mapSpn->setOpacity(255);
    } else {
        // The new map enters from the side the old one is not heading for: at the right edge for
        // the next region, at x 0 for the previous one. It ends in the centre after the same time
        // as the old map's slide.
        mapSpn->setPosition(direction == DirectionNext ? winSize.width : 0, winSize.height / 2);
        mapSpn->setOpacity(0);
        mapSpn->runAction(eng::Spawn::create(eng::FadeIn::create(kSlideSeconds),
                                             eng::EaseOut::create(eng::MoveTo::create(kSlideSeconds, centre), 0.5f),
                                             nullptr));
    }
    addChild(mapSpn, kZMap);
    refreshStageSprite(direction);
    refreshTitle();
    refreshLockImg();
}

void StageSelectLayer::refreshStageSprite(DirectionType) {
    const int32_t region = RegionMapRules::checkedRegion(curRegion);
    for (int32_t stageNo = 0; stageNo < 10; ++stageNo) {
        StageData_MEM* record = findStageRecord(myStageArray_A_MEM, region, stageNo);
        // A missing record costs just its own card; the remaining stages are still built.
        if (!record) {
            eng::log("StageSelectLayer::refreshStageSprite : no record of region %d stage %d", region, stageNo);
            continue;
        }
        StageSprite* card = StageSprite::create(this, record);
        if (!card) continue;
        card->setPosition(getPosWithStageNo(stageNo));
        stageSprArr.pushBack(card);
    }
    for (StageSprite* card : stageSprArr) {
        // FadeTo starts from the present opacity, so the cards are set to 0 first. Asked for 255,
        // a locked card still stops at 140.
        card->FadeSet(0);
        card->FadeTo(255, kSlideSeconds);
        mapSpn->addChild(card, kZCard);
    }
    // The pointer looks for its card in stageSprArr, so it is refreshed after the list is filled.
    showTutorial_NewStart();
}

// Finds the place through the skeleton's slot names, which count from zero: stage 0 uses "no_00"
// and stage 9 "no_09". Without a map or a matching slot the result is the zero point, which
// callers cannot tell from a real place.
eng::Vec2 StageSelectLayer::getPosWithStageNo(int32_t stageNo) const {
    if (!mapSpn) return eng::Vec2::ZERO;
    char slot[16];
    std::snprintf(slot, sizeof slot, "no_%02d", stageNo);
    for (const std::string& name : mapSpn->getSlotNames()) {
        if (name == slot) return mapSpn->getSlotBonePosition(name);
    }
    return eng::Vec2::ZERO;
}

void StageSelectLayer::refreshTitle() {
    eng::AudioEngine* audio = getAudioEngine();
    if (isBGMOn && audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
    if (isBGMOn) setBGM(chapterMusicOf(curRegion), false);
    // The music has already been switched by now, so a map without a title still gets its region's
    // music.
    if (!titleDial) return;
    titleDial->setOpacity(0);
    titleDial->setEnv(kTitlePreset);
    titleDial->runTxt(chapterTitleOf(curRegion).in(getLanguageType()));
    titleDial->runAction(eng::FadeIn::create(0.1f));
}

// These pictures are more than decoration: the arrow and drag handling reads their visibility to
// decide whether a turn is allowed. They must be refreshed whenever curRegion changes, since both
// neighbours change with it.
void StageSelectLayer::refreshLockImg() {
    lockImg_L->setVisible(RegionMapRules::isRegionLocked(*this, RegionMapRules::previousRegion(curRegion)));
    lockImg_R->setVisible(RegionMapRules::isRegionLocked(*this, RegionMapRules::nextRegion(curRegion)));
}

void StageSelectLayer::finishRegionScroll() { isRegionScrolling = false; }
