#include <gtest/gtest.h>

#include "actors/UnitSprite.h"
#include "content/prologue/PrologueScript.h"
#include "engine/ResourceRegistry.h"
#include "engine/audio/AudioEngine.h"
#include "tests/campaign/CampaignFixture.h"

namespace {

class EventLayerTest : public CampaignFixture {
protected:
    static constexpr eng::Vec2 kAnywhere{960, 540};

    // The first tap shows the typing text at once, the second goes on (every step's text
    // fits one page).
    void advance() {
        tapAt(kAnywhere);
        tapAt(kAnywhere);
    }
    void skip(EventLayer* prologue) { tapAt(prologue->getSkipNode()->getPosition()); }
    static int kindOf(const UnitSprite* cut) { return cut ? cut->unitKind : -1; }
    static int shadeOf(const UnitSprite* cut) { return cut && cut->skell_Node ? cut->skell_Node->getColor().r : -1; }
};

// The whole script by taps: the speakers on their sides, lit and dimmed, and the map at the end.
TEST_F(EventLayerTest, SeventyNineStepsByTapsIntoTheRegionMap) {
    struct Look {
        int step;
        int left, right;            // face cut kinds, -1 none
        int leftShade, rightShade;  // red of the skeleton's colour, -1 without a cut
    };
    const Look looks[] = {
        {0, -1, -1, -1, -1},    {1, -1, 0, -1, 255},    {2, -1, -1, -1, -1},    {4, -1, 0, -1, 255},
        {10, 50, 0, 255, 100},  {11, 50, 0, 100, 255},  {15, 50, 0, 255, 100},  {72, 50, 0, 255, 100},
        {73, 40, 0, 255, 100},  {75, 40, 0, 100, 255},  {76, 50, 0, 255, 100},  {77, 40, 0, 255, 100},
        {78, 40, 0, 100, 255},
    };
    EventLayer* prologue = openPrologue();
    ASSERT_NE(prologue, nullptr);
    std::size_t next = 0;
    for (int step = 0; step < kPrologueStepCount; ++step) {
        ASSERT_EQ(prologue->getCurStep(), step);
        EXPECT_EQ(prologue->getCurTalk(), prologueStep(step).text.english);
        if (next < std::size(looks) && looks[next].step == step) {
            const Look& l = looks[next++];
            EXPECT_EQ(kindOf(prologue->getFaceCut(true)), l.left) << step;
            EXPECT_EQ(kindOf(prologue->getFaceCut(false)), l.right) << step;
            EXPECT_EQ(shadeOf(prologue->getFaceCut(true)), l.leftShade) << step;
            EXPECT_EQ(shadeOf(prologue->getFaceCut(false)), l.rightShade) << step;
        }
        advance();
    }
    EXPECT_EQ(next, std::size(looks));
    EXPECT_TRUE(prologue->isEndedNow());
    finishTransition();
    EXPECT_NE(running<StageSelectLayer>(), nullptr);
}

// A speaker slides in from its side over 0.28 s and looks toward the centre.
TEST_F(EventLayerTest, FaceCutsEnterFromTheirSidesFacingTheCentre) {
    EventLayer* prologue = openPrologue();
    for (int step = 0; step < 10; ++step) advance();
    const UnitSprite* gabriel = prologue->getFaceCut(true);
    const UnitSprite* farmer = prologue->getFaceCut(false);
    ASSERT_NE(gabriel, nullptr);
    ASSERT_NE(farmer, nullptr);
    EXPECT_EQ(gabriel->getLocalZOrder(), EventLayer::kZFaceCut);
    EXPECT_TRUE(gabriel->isFaceCut);
    EXPECT_EQ(gabriel->skell_Node->getAnimationName(), "fa_normal");
    EXPECT_LT(gabriel->getPosition().x, 192);
    seconds(0.3f);
    EXPECT_EQ(gabriel->getPosition(), eng::Vec2(192, 234));
    EXPECT_EQ(farmer->getPosition(), eng::Vec2(1824, 234));
    EXPECT_EQ(gabriel->getOpacity(), 255);
    // The art's facing, mirrored or not, ends up toward the centre on both sides.
    EXPECT_TRUE(gabriel->isArtRight != gabriel->skell_Node->isFlipX());
    EXPECT_FALSE(farmer->isArtRight != farmer->skell_Node->isFlipX());
}

TEST_F(EventLayerTest, FirstTapShowsTheTextSecondGoesOn) {
    EventLayer* prologue = openPrologue();
    EXPECT_FALSE(prologue->getTalkWindow()->isAllShown());
    EXPECT_FALSE(prologue->getNextBtn()->isVisible());
    tapAt(kAnywhere);
    EXPECT_EQ(prologue->getCurStep(), 0);
    EXPECT_TRUE(prologue->getTalkWindow()->isAllShown());
    EXPECT_TRUE(prologue->getNextBtn()->isVisible());
    tapAt(kAnywhere);
    EXPECT_EQ(prologue->getCurStep(), 1);
    EXPECT_FALSE(prologue->getNextBtn()->isVisible());
    // Left alone, the text types to its end and the next button comes by itself.
    seconds(4.0f);
    EXPECT_TRUE(prologue->getNextBtn()->isVisible());
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("ObbImg/BG/bg_forest_01_bk.jpg"));
}

// The skip ends the prologue 0.28 s later; the region map follows after the 1 s fade, once.
TEST_F(EventLayerTest, SkipGoesToTheRegionMapOnce) {
    EventLayer* prologue = openPrologue();
    skip(prologue);
    EXPECT_TRUE(prologue->isSkippedNow());
    EXPECT_EQ(prologue->getCurStep(), EventLayer::kSkippedStep);
    tapAt(kAnywhere);  // refused
    EXPECT_EQ(prologue->getCurStep(), EventLayer::kSkippedStep);
    seconds(0.2f);
    EXPECT_FALSE(prologue->isEndedNow());
    seconds(0.1f);
    EXPECT_TRUE(prologue->isEndedNow());
    EXPECT_EQ(prologue->getCurTalk(), "");
    EXPECT_TRUE(director()->isInTransition());
    seconds(0.9f);
    EXPECT_EQ(running<StageSelectLayer>(), nullptr);
    finishTransition();
    EXPECT_NE(running<StageSelectLayer>(), nullptr);
    EXPECT_EQ(logLines("StageSelectLayer::init"), 1u);
}

// After the last step, taps during the fade ask for no second region map.
TEST_F(EventLayerTest, TapsAfterTheEndStartNoSecondChange) {
    EventLayer* prologue = openPrologue();
    for (int step = 0; step < kPrologueStepCount; ++step) advance();
    ASSERT_TRUE(prologue->isEndedNow());
    seconds(0.2f);
    tapAt(kAnywhere);
    skip(prologue);
    seconds(0.4f);
    finishTransition();
    EXPECT_NE(running<StageSelectLayer>(), nullptr);
    EXPECT_EQ(logLines("StageSelectLayer::init"), 1u);
}

TEST_F(EventLayerTest, MusicFollowsTheSwitch) {
    const std::string prologueMusic = (root / EventLayer::kMusic).string();
    storeSave([](PlayerState& s) { s.curRegion = 1; });
    openPrologue();
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(backend.audio().musicPath(), prologueMusic);
    EXPECT_TRUE(backend.audio().musicLoops());
    skip(running<EventLayer>());
    seconds(0.3f);
    // The prologue's music stopped; the region map that follows plays its own.
    EXPECT_EQ(musicFile(), "Sound/bgm_desert.mp3");

    // Switched off: none starts, and what plays is not stopped.
    storeSave([](PlayerState& s) { s.isBGMOn = 0; });
    finishTransition();
    eng::AudioEngine::getInstance()->playBackgroundMusic("Sound/bgm_city.mp3", true);
    const unsigned starts = backend.audio().playCount(prologueMusic);
    EventLayer* quiet = openPrologue();
    EXPECT_EQ(backend.audio().playCount(prologueMusic), starts);
    skip(quiet);
    seconds(0.3f);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(EventLayerTest, TextsInTheStoredLanguage) {
    for (const auto& [lang, text] : {std::pair{2, prologueStep(0).text.japanese},
                                     std::pair{1, prologueStep(0).text.korean},
                                     std::pair{7, prologueStep(0).text.english}}) {
        storeSave([&](PlayerState& s) { s.languageType = lang; });
        EXPECT_EQ(openPrologue()->getCurTalk(), text) << lang;
    }
}

TEST_F(EventLayerTest, BackKeyDoesNothing) {
    EventLayer* prologue = openPrologue();
    advance();
    back();
    seconds(1.5f);
    EXPECT_EQ(running<EventLayer>(), prologue);
    EXPECT_EQ(prologue->getCurStep(), 1);
}

}  // namespace
