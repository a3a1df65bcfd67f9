/*
 * Builds stage cards from a region, a stage number and a progress value, then reads back their
 * parts to check looks, layout, fades, the touch effect, texts and unit counts. The fixture keeps
 * the layer that cards are attached to, and tests get their cards through build. Language and
 * effect settings are changed on that layer, and the cards follow them. Timed behaviour is checked
 * by running frames or seconds before the values are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "campaign/StageSprite.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/StageData_MEM.h"
#include "state/screens/SaveLayer.h"
#include "tests/state/screens/ProgressFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

class StageSpriteTest : public ProgressFixture {
protected:
    // The base SetUp runs first because scene must exist before the layer can be added to it.
    void SetUp() override {
        ProgressFixture::SetUp();
        owner = SaveLayer::create();
        scene->addChild(owner);
        frames(1);
    }
    // The record goes into records before the card is made from it, and the card is attached to
    // the current owner. When create gives null, nothing is attached and the null is returned, so
    // callers can assert on it. Earlier cards stay on the layer unless a test removes them.
    StageSprite* build(int32_t region, int32_t stageNo, int32_t prog) {
        StageData_MEM* record = StageData_MEM::create(region, stageNo, prog);
        records.pushBack(record);
        StageSprite* stage = StageSprite::create(owner, record);
        if (stage) owner->addChild(stage);
        return stage;
    }
    static int filledStars(const StageSprite* s) {
        int n = 0;
        for (const eng::Sprite* star : s->starSpr) n += star->getTexture()->getName() == StageSprite::kStarFilled;
        return n;
    }

    // A test may point this at a new layer; later build calls then use that one.
    SaveLayer* owner = nullptr;
    eng::RefVector<StageData_MEM> records;
};

// What each progress shows on the card.
TEST_F(StageSpriteTest, CardLooksByProgress) {
    struct Case {
        int32_t prog;
        bool locked;
        const char* level;  // null: no level labels
        int filled;
    };
    // Filled stars are prog - 1, held between 0 and 4: prog 3 gives 2, and prog 6 still gives 4.
    // The level is entry number prog of the stage's four, with 5 reusing the last: prog 3 shows
    // the third entry, 8.
    const Case cases[] = {
        {0, true, nullptr, 0}, {1, false, "7", 0}, {2, false, "7", 1}, {3, false, "8", 2},
        {4, false, "9", 3},    {5, false, "9", 4}, {6, false, "1", 4},  // above 5: level 1, logged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prog);
        // Each row starts with an empty log, so the line count at the end of the loop body belongs
        // to this card alone.
        log->clear();
        const StageSprite* card = build(3, 5, c.prog);  // levels 7, 7, 8, 9
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->bgSpine, nullptr);
        EXPECT_FLOAT_EQ(card->bgSpine->getDataScale(), c.locked ? 1.2f : 1.3f);
        EXPECT_EQ(card->bgSpine->getColor(), c.locked ? eng::Color3B(120, 120, 255) : eng::Color3B::WHITE);
        EXPECT_EQ(card->bgSpine->getAnimationName(), "on");
        EXPECT_EQ(card->bgSpine->getAttachment("imgkind"), "menu_01");
        // Stage numbers count from 0 and the card shows one more, so stageNo 5 reads "6".
        EXPECT_EQ(card->lbStageNo->getString(), "6");
        EXPECT_EQ(card->lbStageNo->getPosition(), eng::Vec2(0, c.locked ? 20 : 36));  // on the stand-in disc
        EXPECT_EQ(card->lbStageNo->getOpacity(), c.locked ? 140 : 255);
        if (c.level) {
            ASSERT_NE(card->lb_Amt_MonLv, nullptr);
            EXPECT_EQ(card->lb_Amt_MonLv->getString(), c.level);
            EXPECT_EQ(card->lb_Txt_MonLv->getString(), "Lv");
            EXPECT_EQ(card->lb_Txt_MonLv->getColor(), eng::Color3B(255, 194, 30));
        } else {
            // A locked card has null label pointers, not hidden labels, so code that touches them
            // must check first.
            EXPECT_EQ(card->lb_Amt_MonLv, nullptr);
            EXPECT_EQ(card->lb_Txt_MonLv, nullptr);
        }
        EXPECT_EQ(filledStars(card), c.filled);
        // Dimming follows the lock and not the fill: at prog 1 this star is unfilled yet fully
        // opaque.
        EXPECT_EQ(card->starSpr[3]->getOpacity(), c.locked ? 140 : 255);
        EXPECT_EQ(logLines("prog 범위 에러"), c.prog == 6 ? 1u : 0u);
    }
    EXPECT_EQ(build(0, 9, 1)->lbStageNo->getString(), "10");
}

TEST_F(StageSpriteTest, CardPartsFollowTheScreenScale) {
    start({960, 540});
    // The layer from SetUp dates from before this start, so a new one is made for build to use.
    owner = SaveLayer::create();
    scene->addChild(owner);
    const StageSprite* card = build(0, 0, 2);
    // Half the 1.3 of an open card in CardLooksByProgress; the number's height halves too, from 36
    // to 18.
    EXPECT_FLOAT_EQ(card->bgSpine->getDataScale(), 0.65f);
    EXPECT_EQ(card->lbStageNo->getPosition(), eng::Vec2(0, 18));
    EXPECT_EQ(card->lb_Txt_MonLv->getPosition(), eng::Vec2(-20, -8));
    EXPECT_FLOAT_EQ(card->lb_Txt_MonLv->getScale(), 0.3f);
    EXPECT_EQ(card->starSpr[0]->getPosition(), eng::Vec2(-24, -28));
    EXPECT_FLOAT_EQ(card->starSpr[0]->getScale(), 0.5f);
}

// The stand-in plate is a disc smaller than the art's plate: an open card's number stands lower on
// it, centred across its cells, so "10" lies inside the disc; with the plate's art it stands at
// the art's height.
TEST_F(StageSpriteTest, OpenNumberStandsInsideTheStandInDiscAndAtTheArtsHeightOnTheArt) {
    StageSprite* onDisc = build(0, 9, 1);
    // The plate's files are not written yet, so this card must fall back to the disc.
    ASSERT_TRUE(onDisc->bgSpine->isStandIn());
    onDisc->setPosition(400, 300);
    // The new position shows up in lastFrame only after a frame has been drawn.
    frames(1);
    const auto& frame = backend.renderer().lastFrame();
    const auto number = std::find_if(frame.begin(), frame.end(), [](const auto& r) { return r.text == "10"; });
    ASSERT_NE(number, frame.end());
    EXPECT_FLOAT_EQ(readability::inkOf(*number).getMidX(), 400);
    EXPECT_EQ(readability::joined(readability::faultsOf(frame)), "");
    onDisc->removeFromParent();

    writeFile("ObbImg2/UISpn/uisp_04_mmenu.json", R"({"bones": [{"name": "root"}], "animations": {"on": {}}})");
    writeFile("ObbImg2/UISpn/uisp_04_mmenu.atlas", "\nplate.png\nsize: 8,8\n");
    writePng("ObbImg2/UISpn/plate.png", 8, 8);
    const StageSprite* onArt = build(0, 9, 1);
    ASSERT_FALSE(onArt->bgSpine->isStandIn());
    EXPECT_EQ(onArt->lbStageNo->getPosition(), eng::Vec2(0, 44));
}

// A locked card stays at 140; an open one fades fully but its level labels stop at 250.
TEST_F(StageSpriteTest, FadesKeepLockedCardsDimAndLevelsAt250) {
    StageSprite* locked = build(1, 3, 0);
    StageSprite* open = build(1, 3, 2);
    for (StageSprite* card : {locked, open}) {
        // Starting from 0 makes the fade climb the whole way, so the end values come from FadeTo
        // and not from the build.
        card->FadeSet(0);
        card->FadeTo(255, 0.5f);
    }
    // Longer than the 0.5 s fade, so the values below are final.
    seconds(0.6f);
    EXPECT_EQ(locked->bgSpine->getOpacity(), 140);
    EXPECT_EQ(locked->lbStageNo->getOpacity(), 140);
    EXPECT_EQ(locked->starSpr[0]->getOpacity(), 140);
    EXPECT_EQ(open->bgSpine->getOpacity(), 255);
    EXPECT_EQ(open->starSpr[2]->getOpacity(), 255);
    EXPECT_EQ(open->lb_Txt_MonLv->getOpacity(), 250);
    EXPECT_EQ(open->lb_Amt_MonLv->getOpacity(), 250);
    // Below 250 the labels take the opacity asked for.
    open->FadeSet(100);
    EXPECT_EQ(open->lb_Amt_MonLv->getOpacity(), 100);
    EXPECT_EQ(open->bgSpine->getOpacity(), 100);
    // 140 is a ceiling and not a fixed value: a locked card still takes a lower opacity.
    locked->FadeSet(90);
    EXPECT_EQ(locked->lbStageNo->getOpacity(), 90);
}

TEST_F(StageSpriteTest, ChosenCardSwingsAndSoundsWhenEffectsAreOn) {
    writeFile(StageSprite::kChosenSound, "sound");
    const std::string sound = (root / StageSprite::kChosenSound).string();
    StageSprite* card = build(0, 0, 1);
    // With effects off the swing still runs; only the sound is left out.
    owner->isEffOn = 0;
    card->selectedByTouch();
    EXPECT_EQ(backend.audio().playCount(sound), 0u);
    frames(5);  // about 0.08 s: the end of the swing's first leg
    EXPECT_LT(card->getRotation(), -10);
    EXPECT_GT(card->getScale(), 1.04);
    frames(6);  // about 0.18 s: the end of the second leg
    EXPECT_GT(card->getRotation(), 10);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(card->getRotation(), 0);
    EXPECT_FLOAT_EQ(card->getScale(), 1);
    owner->isEffOn = 1;
    // The first swing has ended by now. A count of exactly 1 also confirms that the earlier touch
    // added nothing.
    card->selectedByTouch();
    EXPECT_EQ(backend.audio().playCount(sound), 1u);
}

// The definition the card carries: texts by language, tiles as listed, defaults outside the table.
TEST_F(StageSpriteTest, DefinitionTextsAndTiles) {
    struct Case {
        int32_t lang;
        const char* title;
    };
    // Language 7 has no text of its own and falls back to the English title.
    for (const Case& c : {Case{0, "Insidious looters"}, Case{1, "음험한 약탈자들"}, Case{2, "険悪な略奪者"},
                          Case{7, "Insidious looters"}}) {
        owner->languageType = c.lang;
        EXPECT_EQ(build(0, 0, 1)->stageTitle, c.title) << c.lang;
    }
    // The loop leaves the language at 7, so it is set back for the builds below.
    owner->languageType = 0;
    const StageSprite* rock = build(3, 1, 1);
    ASSERT_EQ(rock->dataTileArr.size(), 11u);
    EXPECT_EQ(rock->dataTileArr.at(10)->tileType, toInt(TileType::Flare));
    EXPECT_EQ(rock->dataTileArr.at(10)->pX, 4);
    EXPECT_EQ(rock->dataTileArr.at(10)->pY, 5);

    log->clear();
    // A region outside the table still yields a card with default values, whereas a null record
    // yields no card.
    const StageSprite* outside = build(10, 0, 1);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->stageTitle, " ");
    EXPECT_EQ(outside->stageDesc, " ");
    EXPECT_EQ(outside->kind_Common, UnitKind::Soldier2);
    EXPECT_EQ(outside->amt_Common, 5);
    EXPECT_TRUE(outside->dataTileArr.empty());
    EXPECT_EQ(logLines("범위 에러 : region 10"), 1u);
    EXPECT_EQ(StageSprite::create(owner, nullptr), nullptr);
}

// Each build cuts the bomber and artillery groups afresh: 5-2 has Artillery x 10 and
// Little Bomber x 4 beside two groups that are never cut.
TEST_F(StageSpriteTest, RandomCutOfEachBuild) {
    eng::Random::instance().seed(21);
    std::set<int32_t> artillery;
    // Enough builds for all seven sizes from 4 to 10 to turn up; the fixed seed keeps the outcome
    // the same on each run.
    for (int i = 0; i < 200; ++i) {
        const StageSprite* stage = build(5, 2, 1);
        ASSERT_GE(stage->amt_Common, 4);
        ASSERT_LE(stage->amt_Common, 10);
        ASSERT_GE(stage->amt_Boss, 1);
        ASSERT_LE(stage->amt_Boss, 4);
        ASSERT_EQ(stage->amt_Rare, 8);
        ASSERT_EQ(stage->amt_Special, 5);
        artillery.insert(stage->amt_Common);
    }
    EXPECT_EQ(artillery, (std::set<int32_t>{4, 5, 6, 7, 8, 9, 10}));
    // The same seed gives the same builds.
    eng::Random::instance().seed(21);
    const int32_t first = build(5, 2, 1)->amt_Common;
    // Seeding again rewinds the generator; without it the second build would draw later numbers
    // and could differ.
    eng::Random::instance().seed(21);
    EXPECT_EQ(build(5, 2, 1)->amt_Common, first);
}

}  // namespace
