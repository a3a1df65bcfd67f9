#include <gtest/gtest.h>

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/units/UnitsFixture.h"

namespace {

using FormationDragTest = UnitsFixture;

// The kinds of the collection in order.
std::vector<int32_t> kindsOf(const PlayerState& s) {
    std::vector<int32_t> kinds;
    for (const CardData_MEM* card : s.myCardArray_MEM) kinds.push_back(card->unitKind);
    return kinds;
}

// Drops page icons into the formation column one by one, up to seven; an eighth does nothing.
TEST_F(FormationDragTest, PageIconsJoinTheFormationInTurnUpToSeven) {
    BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) { addCards(s, 8); });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->startBtn->getSkeleton()->getOpacity(), 100);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        drag(onIcon(pageIcon(screen, static_cast<std::size_t>(i))), slotPoint(screen, 2));
        EXPECT_EQ(screen->sel_SumIcon_Arr.size(), static_cast<std::size_t>(std::min(i + 1, 7)));
        EXPECT_EQ(screen->startBtn->getSkeleton()->getOpacity(), 255);
    }
    EXPECT_EQ(slotsOf(*screen), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -1, -1, -1}));
    // A formed card's page icon shows the steady selection frame.
    EXPECT_TRUE(pageIcon(screen, 0)->spr_Select->isVisible());
    EXPECT_FALSE(pageIcon(screen, 7)->spr_Select->isVisible());
    EXPECT_EQ(screen->myFaceKind, screen->myCardArray_MEM.at(0)->unitKind);
    // The new icons glide to their slots.
    seconds(1.0f);
    for (SummonIconSprite* icon : screen->sel_SumIcon_Arr) {
        EXPECT_EQ(icon->getPosition(), screen->sel_SumIcon_Pos + eng::Vec2(0, -152.0f * static_cast<float>(icon->cardMEM->idxFormed)));
    }
    // The second drop of a formed card only shows it.
    drag(onIcon(pageIcon(screen, 1)), slotPoint(screen, 0));
    EXPECT_EQ(screen->sel_SumIcon_Arr.size(), 7u);
    EXPECT_EQ(screen->activeCardMEM, screen->myCardArray_MEM.at(1));
}

// A touch becomes a drag at 14 s on an axis; below it on both it is a tap that shows the card.
TEST_F(FormationDragTest, DragThresholdIsFourteenScaledPointsOnEitherAxis) {
    struct Case {
        eng::Vec2 move;
        bool drags;
    };
    const Case cases[] = {{{13, 13}, false}, {{-13, -13}, false}, {{14, 0}, true}, {{0, -14}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.move.x, c.move.y}));
        BattleReadyLayer* screen = openReady(false, false);
        const eng::Vec2 from = onIcon(pageIcon(screen, 0));
        backend.touchDown(from);
        frames(1);
        backend.touchMove(from + c.move);
        frames(1);
        EXPECT_EQ(screen->isMoveMode, c.drags);
        // A drag carries the icon on; a tap ends where it is.
        const eng::Vec2 end = c.drags ? slotPoint(screen, 0) : from + c.move;
        if (c.drags) {
            backend.touchMove(end);
            frames(1);
        }
        backend.touchUp(end);
        frames(1);
        EXPECT_EQ(screen->sel_SumIcon_Arr.size(), c.drags ? 1u : 0u);
        EXPECT_EQ(screen->activeCardMEM, screen->myCardArray_MEM.at(0));
        EXPECT_TRUE(screen->moveIcon_1_Arr.empty());
        EXPECT_FALSE(screen->isMoveMode);
    }
    // A tap on a page icon shows its card; a tap on the shown card closes it.
    BattleReadyLayer* screen = openReady(false, false);
    tapAt(onIcon(pageIcon(screen, 1)));
    ASSERT_EQ(screen->activeCardMEM, screen->myCardArray_MEM.at(1));
    ASSERT_EQ(screen->activeCard_1_Arr.size(), 1u);
    EXPECT_TRUE(screen->buttonUnitInfo->isVisible());
    tapAt(screen->activeCard_1_Arr.at(0)->getPosition());
    EXPECT_EQ(screen->activeCardMEM, nullptr);
    EXPECT_TRUE(screen->activeCard_1_Arr.empty());
    EXPECT_FALSE(screen->buttonUnitInfo->isVisible());
}

// Formation icons move to other slots and leave the column; the face unit follows slot 0.
TEST_F(FormationDragTest, FormationIconsReorderAndLeave) {
    struct Case {
        const char* name;
        int fromSlot;
        int toSlot;  // -1: dropped outside the column
        std::vector<int> slots;  // of collection cards 0..4 afterwards
    };
    const Case cases[] = {
        {"slot 3 onto slot 1", 3, 1, {0, 2, 3, 1, 4}},
        {"slot 1 onto slot 3", 1, 3, {0, 3, 1, 2, 4}},
        {"the leader out", 0, -1, {-1, 0, 1, 2, 3}},
        {"the last out", 4, -1, {0, 1, 2, 3, -1}},
        {"onto its own slot", 2, 2, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) {
            addCards(s, 3);
            form(s, {0, 1, 2, 3, 4});
        });
        const eng::Vec2 to = c.toSlot < 0 ? eng::Vec2(700, 300) : slotPoint(screen, c.toSlot);
        drag(slotPoint(screen, c.fromSlot), to, 8);
        EXPECT_EQ(slotsOf(*screen), c.slots);
        EXPECT_EQ(screen->sel_SumIcon_Arr.size(), c.toSlot < 0 ? 4u : 5u);
        for (const CardData_MEM* card : screen->myCardArray_MEM) {
            if (card->idxFormed == 0 && card->is_Formed) {
                EXPECT_EQ(screen->myFaceKind, card->unitKind);
            }
        }
        EXPECT_EQ(stored().myCardArray_MEM.size(), 5u);
        seconds(1.0f);
        for (SummonIconSprite* icon : screen->sel_SumIcon_Arr) {
            EXPECT_EQ(icon->getPosition().y, screen->sel_SumIcon_Pos.y - 152.0f * static_cast<float>(icon->cardMEM->idxFormed));
        }
    }
}

// The leader's kind is the face unit and is saved when it changes.
TEST_F(FormationDragTest, LeavingLeaderMakesTheNextCardTheSavedFaceUnit) {
    BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) { form(s, {0, 1}); });
    EXPECT_EQ(screen->myFaceKind, 0);  // the Farmer leads
    drag(slotPoint(screen, 0), {700, 300}, 8);
    EXPECT_EQ(screen->myFaceKind, 40);
    EXPECT_EQ(screen->activeCardMEM, nullptr);
}

// A drop on the page grid or a page button moves the card within the collection.
TEST_F(FormationDragTest, PageIconsReorderTheCollection) {
    struct Case {
        const char* name;
        int page;       // shown page when the card is lifted
        int lifted;     // index on that page
        int target;     // -1 left button, -2 right button, else the page icon index it is dropped right of
        int newIndex;   // collection index of the carried card afterwards
    };
    const Case cases[] = {
        {"left button on page 2", 2, 3, -1, 15},
        {"right button on page 2", 2, 3, -2, 32},
        {"left button on page 1", 1, 0, -1, 39},
        {"right button on the last page", 3, 0, -2, 0},
        {"right of the icon after it", 1, 2, 3, 3},
        {"right of its own icon", 1, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) {
            s.myCardArray_MEM.clear();
            for (int i = 0; i < 40; ++i) s.addToMyCardArray_SumIconDataByKind(i);  // kind = original index
        });
        for (int p = 1; p < c.page; ++p) press(screen->buttonRight);
        ASSERT_EQ(screen->curCardPage, c.page);
        const int32_t kind = pageIcon(screen, static_cast<std::size_t>(c.lifted))->cardMEM->unitKind;
        eng::Vec2 to;
        if (c.target == -1) {
            to = screen->buttonLeft->getPosition();
        } else if (c.target == -2) {
            to = screen->buttonRight->getPosition();
        } else {
            to = onIcon(pageIcon(screen, static_cast<std::size_t>(c.target))) + eng::Vec2(40, 0);
        }
        drag(onIcon(pageIcon(screen, static_cast<std::size_t>(c.lifted))), to, 8);
        const std::vector<int32_t> kinds = kindsOf(*screen);
        ASSERT_EQ(kinds.size(), 40u);
        EXPECT_EQ(kinds[static_cast<std::size_t>(c.newIndex)], kind);
        EXPECT_EQ(screen->curCardPage, c.page);
        EXPECT_FALSE(screen->moveSignal->isVisible());
    }
}

// The trash can: a drop asks in the common popup; Yes sells for the card's price, No keeps it.
TEST_F(FormationDragTest, TrashCanSellsAfterTheQuestion) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) {
            s.myStageArray_A_MEM.at(7)->prog = 1;
            form(s, {1, 0});  // the Fox leads, the Farmer follows
        });
        ASSERT_TRUE(screen->trashCan->isVisible());
        CardData_MEM* fox = screen->myCardArray_MEM.at(1);
        const int32_t price = screen->sellPriceOf(fox);
        EXPECT_GT(price, 0);
        drag(onIcon(pageIcon(screen, 1)), screen->trashCan->getPosition(), 8);
        ASSERT_EQ(screen->getCurPopUpType(), MenuLayer::kPopupSell);
        EXPECT_TRUE(screen->getPopupDim()->isVisible());
        EXPECT_EQ(screen->getPopupText()->getText(),
                  "The sale price of [g]\"Fox\"[/] is [y]" + std::to_string(price) + "Gold. Are you sure to sell it?");
        EXPECT_EQ(screen->moveIcon_1_Arr.size(), 1u);  // the carry waits for the answer
        // While the popup is open the screen takes no touch and no back key.
        tapAt(onIcon(pageIcon(screen, 0)));
        back();
        EXPECT_TRUE(RecordedScenes::calls.empty());
        EXPECT_EQ(screen->activeCardMEM, nullptr);
        if (yes) {
            screen->clickPopupYes(nullptr);
        } else {
            screen->clickPopupNo(nullptr);
        }
        EXPECT_FALSE(screen->getPopupDim()->isVisible());
        EXPECT_TRUE(screen->moveIcon_1_Arr.empty());
        const PlayerState saved = stored();
        if (yes) {
            EXPECT_EQ(screen->rs_Gold, 200 + price);
            EXPECT_EQ(saved.rs_Gold, 200 + price);
            ASSERT_EQ(screen->myCardArray_MEM.size(), 1u);
            EXPECT_EQ(slotsOf(*screen), std::vector<int>{0});  // the Farmer leads now
            EXPECT_EQ(screen->sel_SumIcon_Arr.size(), 1u);
            EXPECT_EQ(screen->curPage_SumIcon_Arr.size(), 1u);
            EXPECT_EQ(saved.myCardArray_MEM.size(), 1u);
        } else {
            EXPECT_EQ(screen->rs_Gold, 200);
            EXPECT_EQ(screen->myCardArray_MEM.size(), 2u);
            EXPECT_EQ(slotsOf(*screen), (std::vector<int>{1, 0}));
        }
    }
}

// A stored gold near the top of the range: the sale holds the gold at the largest amount.
TEST_F(FormationDragTest, SaleNeverWrapsTheGold) {
    BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) {
        s.myStageArray_A_MEM.at(7)->prog = 1;
        s.rs_Gold = 2147483000;
    });
    drag(onIcon(pageIcon(screen, 0)), screen->trashCan->getPosition(), 8);
    screen->clickPopupYes(nullptr);
    EXPECT_EQ(screen->rs_Gold, 2147483647);
}

// While the trash can is locked a drop there is just a drop outside the column.
TEST_F(FormationDragTest, LockedTrashCanSellsNothing) {
    BattleReadyLayer* screen = openReady(false, false);
    EXPECT_FALSE(screen->trashCan->isVisible());
    drag(onIcon(pageIcon(screen, 0)), screen->trashCan->getPosition(), 8);
    EXPECT_EQ(screen->getCurPopUpType(), 0);
    EXPECT_EQ(screen->myCardArray_MEM.size(), 2u);
}

// The drag hints: "SELECT" over the column, "FULL" once seven are formed, "REALEASE" outside it.
TEST_F(FormationDragTest, DragHintsFollowTheFinger) {
    BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) { addCards(s, 6); });
    const eng::Vec2 from = onIcon(pageIcon(screen, 0));
    backend.touchDown(from);
    frames(1);
    backend.touchMove(slotPoint(screen, 1));
    frames(1);
    EXPECT_TRUE(screen->selectDial->isVisible());
    EXPECT_EQ(screen->selectDial->getText(), "[k]SELECT[/]");
    EXPECT_EQ(screen->equipBG->getOpacity(), 250);
    backend.touchUp(slotPoint(screen, 1));
    frames(1);
    EXPECT_FALSE(screen->selectDial->isVisible());
    for (std::size_t i = 1; i < 7; ++i) drag(onIcon(pageIcon(screen, i)), slotPoint(screen, 1));
    backend.touchDown(onIcon(pageIcon(screen, 7)));
    frames(1);
    EXPECT_EQ(screen->selectDial->getText(), "[r]FULL[/]");
    backend.touchUp(onIcon(pageIcon(screen, 7)));
    frames(1);
    backend.touchDown(slotPoint(screen, 0));
    frames(1);
    backend.touchMove({800, 300});
    frames(1);
    EXPECT_TRUE(screen->releaseDial->isVisible());
    EXPECT_EQ(screen->releaseDial->getText(), "[v]REALEASE[/]");
    EXPECT_FALSE(screen->iconMoveSpn->isVisible());
    backend.touchUp(slotPoint(screen, 0));
    frames(1);
    EXPECT_EQ(screen->sel_SumIcon_Arr.size(), 7u);
}

}  // namespace

// A sold card's equipped items go back to the owned items, in the saved state too.
TEST_F(FormationDragTest, ASoldCardsItemsStayThePlayers) {
    BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) {
        s.myStageArray_A_MEM.at(7)->prog = 1;
        for (int32_t id : {11, 12}) {
            ItemData_MEM* it = ItemData_MEM::create();
            it->itemKind = 10001;
            it->uniqueID = id;
            it->amount = 1;
            s.myCardArray_MEM.at(0)->unitEqArr_MEM.pushBack(it);
        }
    });
    const std::size_t itemsBefore = screen->myItemArray_MEM.size();
    drag(onIcon(pageIcon(screen, 0)), screen->trashCan->getPosition(), 8);
    screen->clickPopupYes(nullptr);
    const PlayerState saved = stored();
    for (const PlayerState* s : {static_cast<const PlayerState*>(screen), &saved}) {
        ASSERT_EQ(s->myItemArray_MEM.size(), itemsBefore + 2);
        EXPECT_EQ(s->myItemArray_MEM.at(itemsBefore)->uniqueID, 11);
        EXPECT_EQ(s->myItemArray_MEM.at(itemsBefore + 1)->uniqueID, 12);
    }
}
