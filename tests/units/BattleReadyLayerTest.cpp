/*
 * These tests open the battle preparation screen in its campaign, infinite, duel and versus forms
 * and inspect the nodes it builds. Each test passes a function that edits the PlayerState used for
 * the screen, then reads the resulting buttons, labels, icons and positions. Paging is exercised
 * by pressing the real arrow buttons, and layout is checked at two window sizes. The last test
 * skips that helper and stores a damaged save, to show that the build stops at the warning.
 */
#include <gtest/gtest.h>

#include "app/CurrentScreen.h"
#include "app/DialogWindow.h"
#include "campaign/StageSprite.h"
#include "engine/LabelAtlas.h"
#include "engine/Menu.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/screens/CheatWarnLayer.h"
#include "tests/units/UnitsFixture.h"

namespace {

using BattleReadyLayerTest = UnitsFixture;

// A null pointer counts as not shown, so a variant may either hide a button or not create it at
// all.
bool shown(const eng::Node* node) { return node && node->isVisible(); }
// Only the node's position point is tested, with the edges included; its size and visibility flag
// play no part. Unlike shown(), this needs a non-null node.
bool onScreen(const eng::Node* node, eng::Size size) {
    const eng::Vec2 p = node->getPosition();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

// The four variants: what each shows of its own buttons, the tabs and the selling.
TEST_F(BattleReadyLayerTest, EachVariantShowsItsButtonsTabsAndPanels) {
    struct Case {
        const char* name;
        bool vs, infinite;
        int32_t btType;
        bool start, versusButtons, record, tabs, shop, trash, pages, infinitePanel;
    };
    // The variant follows from three values together. A duel is the infinite form with battle type
    // 2, and a party versus is the versus form with type 3, which loses the battle and record
    // buttons but keeps the ranking and achievement ones.
    const Case cases[] = {
        {"campaign", false, false, 1, true, false, false, true, true, true, true, false},
        {"infinite", false, true, 1, true, false, false, false, false, true, true, true},
        {"duel", false, true, 2, true, false, false, false, false, false, true, true},
        {"versus", true, false, 1, false, true, true, false, false, false, false, false},
        {"party versus", true, false, 3, false, true, false, false, false, false, false, false},
    };
    const eng::Size size = director()->getVisibleSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleReadyLayer* screen = openReady(c.vs, c.infinite, [&](PlayerState& s) {
            s.curBtType = c.btType;
            s.myStageArray_A_MEM.at(7)->prog = 1;  // selling is open
        });
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shown(screen->startBtn), c.start);
        EXPECT_EQ(shown(screen->rankBtn), c.versusButtons);
        EXPECT_EQ(shown(screen->achieveBtn), c.versusButtons);
        EXPECT_EQ(shown(screen->vsBtn), c.versusButtons && c.btType == 1);
        EXPECT_EQ(shown(screen->recordBtn), c.record);
        EXPECT_EQ(shown(screen->menuBtRed), c.tabs);
        EXPECT_EQ(shown(screen->menuStatus), c.tabs);
        EXPECT_EQ(shown(screen->menuFusion), c.tabs);
        EXPECT_EQ(shown(screen->menuShop) && onScreen(screen->menuShop, size), c.shop);
        // The trash can, page icons and equipment panel are judged by where they stand, not by
        // visibility. They must therefore exist in every variant, including versus, where they are
        // expected outside the visible area.
        EXPECT_EQ(onScreen(screen->trashCan, size), c.trash);
        EXPECT_EQ(onScreen(screen->curPage_SumIcon_Arr.at(0), size), c.pages);
        EXPECT_EQ(onScreen(screen->equipBG, size), c.pages);
        EXPECT_EQ(screen->infiniteRecordBG != nullptr, c.infinitePanel);
        EXPECT_EQ(CurrentScreen<BattleReadyLayer>::get(), screen);
    }
}

// The versus screen rolls its stage and labels its buttons; a party versus screen labels two.
TEST_F(BattleReadyLayerTest, VersusScreenRollsItsStageAndCaptionsItsButtons) {
    // Texts are collected in child order from one z layer, so the comparisons below fix the order
    // of the captions as well as their wording. Other nodes on that layer are skipped by the cast.
    auto captions = [](const BattleReadyLayer* screen) {
        std::vector<std::string> texts;
        for (eng::Node* node : childrenAtZ(screen, MenuLayer::kZIcon)) {
            if (auto* window = dynamic_cast<DialogWindow*>(node)) texts.push_back(window->getText());
        }
        return texts;
    };
    BattleReadyLayer* campaign = openReady(true, false);
    // The stage is rolled, so only its range can be checked: region 0 or 1, and zone 0 to 9
    // inclusive.
    EXPECT_TRUE(campaign->vs_Region == 0 || campaign->vs_Region == 1);
    EXPECT_GE(campaign->vs_ZoneNum, 0);
    EXPECT_LE(campaign->vs_ZoneNum, 9);
    EXPECT_EQ(captions(campaign),
              (std::vector<std::string>{"Infinite Record", "Best Record", "Achievements", "VS Battle"}));
    BattleReadyLayer* party = openReady(true, false, [](PlayerState& s) { s.curBtType = 3; });
    EXPECT_EQ(captions(party), (std::vector<std::string>{"Best Record", "Achievements"}));
}

TEST_F(BattleReadyLayerTest, InfiniteRecordShowsBestAndLastTimesAndTheNewRecordBadge) {
    struct Case {
        int32_t best, last;
        std::vector<std::string> numbers;  // best h, m, s, then last h, m, s
        bool badge;
    };
    // Times are in seconds: 3725 = 1 * 3600 + 2 * 60 + 5 reads 1, 02, 05, with minutes and seconds
    // padded to two digits and hours not. The badge appears when the last time equals the best,
    // but two zeros, meaning no recorded time, do not earn it.
    const Case cases[] = {
        {3725, 3725, {"1", "02", "05", "1", "02", "05"}, true},
        {0, 0, {"0", "00", "00", "0", "00", "00"}, false},
        {100, 59, {"0", "01", "40", "0", "00", "59"}, false},
    };
    for (const Case& c : cases) {
        BattleReadyLayer* screen = openReady(false, true, [&](PlayerState& s) {
            s.bestRecord_Infinite = c.best;
            s.lastRecord_Infinite = c.last;
        });
        std::vector<std::string> numbers;
        for (eng::Node* node : childrenAtZ(screen, MenuLayer::kZLabel)) {
            auto* label = dynamic_cast<eng::LabelAtlas*>(node);
            // Anchor and opacity pick the time digits out of the other labels on this layer. A
            // change to either in the screen would leave the list short even if the digits were
            // right.
            if (label && label->getAnchorPoint() == eng::Vec2(1, 0) && label->getOpacity() >= 200) {
                numbers.push_back(label->getString());
            }
        }
        EXPECT_EQ(numbers, c.numbers) << c.best;
        EXPECT_EQ(screen->newRecordBadge != nullptr, c.badge) << c.best;
    }
}

// Pages of 16: the labels, the icons of each page and the wrapping arrows.
TEST_F(BattleReadyLayerTest, PagesOfSixteenWithWrappingArrows) {
    struct Case {
        int cards;      // owned cards
        int32_t pages;  // page count shown
        std::vector<std::size_t> iconsPerPage;
    };
    // The page count is rounded up and is at least 1, so no cards still give one empty page. With
    // 17 cards the last one moves to a second page, and 40 split into 16, 16 and 8.
    const Case cases[] = {
        {0, 1, {0}}, {16, 1, {16}}, {17, 2, {16, 1}}, {40, 3, {16, 16, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        BattleReadyLayer* screen = openReady(false, false, [&](PlayerState& s) {
            // Cards already in the state are removed so that the count is exactly the case's.
            s.myCardArray_MEM.clear();
            addCards(s, c.cards);
        });
        EXPECT_EQ(screen->maxCardPage, c.pages);
        EXPECT_EQ(screen->maxCardPage_Label->getString(), std::to_string(c.pages));
        EXPECT_EQ(screen->curCardPage_Label->getString(), "1");
        const uint8_t arrows = c.pages > 1 ? 255 : 100;
        EXPECT_EQ(screen->buttonRight->getSkeleton()->getOpacity(), arrows);
        // The loop below reads the first icon of each page, which does not exist when there are no
        // cards, so single-page cases end here.
        if (c.pages == 1) {
            EXPECT_EQ(screen->curPage_SumIcon_Arr.size(), c.iconsPerPage[0]);
            continue;
        }
        // Right through every page and back to 1, then left from 1 to the last.
        for (int32_t page = 1; page <= c.pages; ++page) {
            EXPECT_EQ(screen->curCardPage, page);
            EXPECT_EQ(screen->curPage_SumIcon_Arr.size(), c.iconsPerPage[static_cast<std::size_t>(page - 1)]);
            // Pages count from 1 but cards from 0: page 3 begins at card (3 - 1) * 16 = 32.
            // Matching the first icon to that card catches a page that has the right size but the
            // wrong cards.
            const std::size_t first = static_cast<std::size_t>(page - 1) * 16;
            EXPECT_EQ(screen->curPage_SumIcon_Arr.at(0)->cardMEM.get(), screen->myCardArray_MEM.at(first));
            press(screen->buttonRight);
        }
        EXPECT_EQ(screen->curCardPage, 1);
        press(screen->buttonLeft);
        EXPECT_EQ(screen->curCardPage, c.pages);
        EXPECT_EQ(screen->curCardPage_Label->getString(), std::to_string(c.pages));
    }
}

// Page cells 242 s apart in rows 152 s apart; formation slots 152 s apart from the top.
TEST_F(BattleReadyLayerTest, IconsStandOnTheirCellsAndSlotsAtEveryScale) {
    for (eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        start(size);
        log = &backend.captureLog();
        BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) {
            addCards(s, 8);
            form(s, {3, 0});
        });
        // Offsets are written for a width of 1920 and scaled by this factor, which is 2/3 at 1280.
        // The 242-point column step becomes about 161.3 there.
        const float s = size.width / 1920;
        EXPECT_EQ(screen->curPage_SumIcon_Pos, eng::Vec2(size.width / 2 + 26 * s, size.height / 2 + 70 * s));
        // Icon 5 is the sixth card. Standing one column right and one row down from the first icon
        // means that a row holds four.
        EXPECT_EQ(pageIcon(screen, 5)->getPosition(), screen->curPage_SumIcon_Pos + eng::Vec2(242 * s, -152 * s));
        ASSERT_EQ(screen->sel_SumIcon_Arr.size(), 2u);
        // Card 0 was put second in the formation, after card 3, so its icon belongs one slot below
        // the top.
        EXPECT_EQ(screen->formationIconOf(screen->myCardArray_MEM.at(0))->getPosition(),
                  screen->sel_SumIcon_Pos + eng::Vec2(0, -152 * s));
        // The tab step is a whole number of points: 146 at 1280 wide.
        EXPECT_EQ(screen->menuStatus->getPosition().x - screen->menuBtRed->getPosition().x,
                  static_cast<float>(static_cast<int>(220 * s)));
    }
}

TEST_F(BattleReadyLayerTest, CampaignScreenShowsTheCurrentStageBackground) {
    BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) {
        s.curRegion = 2;
        s.curStageNo = 3;
    });
    ASSERT_NE(screen->curStageSpr, nullptr);
    EXPECT_EQ(screen->curStageSpr->stageData->region, 2);
    EXPECT_EQ(screen->curStageSpr->stageData->stageNo, 3);
    // The stage background is built with the screen but starts hidden.
    EXPECT_FALSE(screen->curStageSpr->isVisible());
    // A stage that does not exist falls back to the first one.
    BattleReadyLayer* fallback = openReady(false, false, [](PlayerState& s) { s.myStageArray_A_MEM.erase(23); });
    ASSERT_NE(fallback->curStageSpr, nullptr);
    EXPECT_EQ(fallback->curStageSpr->stageData->region, 0);
    EXPECT_EQ(fallback->curStageSpr->stageData->stageNo, 0);
}

// A save that fails its check stops the build under the warning; the screen takes no touch.
TEST_F(BattleReadyLayerTest, FailedSaveCheckBuildsNothingButTheWarning) {
    // The damaged save must be in place before the scene is created, since the check happens while
    // the screen is being built.
    storeTamperedSave();
    director()->replaceScene(BattleReadyLayer::createScene(false, false));
    frames(1);
    BattleReadyLayer* screen = running<BattleReadyLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getCheatWarning(), nullptr);
    EXPECT_EQ(screen->startBtn, nullptr);
    // The null start button and the empty icon list show that building stopped early, not that
    // finished parts were covered by the warning.
    EXPECT_TRUE(screen->curPage_SumIcon_Arr.empty());
    tapAt({960, 540});
    back();
    // Neither the tap in the middle nor the back key may lead to another scene while the warning
    // is up.
    EXPECT_TRUE(RecordedScenes::calls.empty());
}

}  // namespace
