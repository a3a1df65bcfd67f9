#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DialogWindow.h"
#include "campaign/StageSelectLayer.h"
#include "content/roster/UnitRoster.h"
#include "engine/BlendFunc.h"
#include "tests/units/FusionFixture.h"

namespace {

using FusionScreenTest = FusionFixture;

constexpr const char* kFusionQuestion =
    "Are you sure to [g]fusion[/] these units? Units that has been used as [y]materials[/] will be [r]destroyed[/].";

// Twelve cards: the fresh game's kinds 0 and 40, then kinds 0..9 (so cards 0 and 2 are both kind 0).
void twelveCards(PlayerState& s) {
    for (int i = 0; i < 10; ++i) s.addToMyCardArray_SumIconDataByKind(i);
}

// The fusion tab of the battle-ready screen leads here: no formation column, the tray at the
// bottom left with its button dimmed, the tier panel at the left edge.
TEST_F(FusionScreenTest, TheFusionTabLeadsHere) {
    BattleReadyLayer* ready = openReady(false, false, [](PlayerState& s) { s.isOpenFusionMenu = 1; });
    ASSERT_NE(ready, nullptr);
    tap(ready->menuFusion);
    seconds(0.6f);
    finishTransition();
    FusionLayer* screen = running<FusionLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curMenuLType, MenuLType::Fusion);
    EXPECT_FALSE(screen->equipBG->isVisible());
    ASSERT_NE(screen->fusionSlot, nullptr);
    EXPECT_EQ(screen->fusionSlot->getPosition(), screen->curPage_SumIcon_Pos + eng::Vec2(-895.4f, -592.8f));
    EXPECT_TRUE(screen->fusionSlot->readyArr.empty());
    EXPECT_EQ(screen->fusionSlot->fusionBtn->getOpacity(), 100);
    EXPECT_EQ(screen->curPage_SumIcon_Arr.size(), 2u);
    ASSERT_NE(screen->dimPanelNode, nullptr);
    EXPECT_EQ(screen->dimPanelNode->getChildren().size(), 7u);  // the headline and six tiers
}

// Drops into the tray: what it takes, where the icons stand, the button and the page covers, and
// whether the button then asks the fusion question.
TEST_F(FusionScreenTest, TheTrayTakesTwoDifferentCards) {
    struct Case {
        const char* name;
        std::vector<std::size_t> drops;  // page icons carried into the tray, in turn
        std::vector<std::size_t> ready;  // the cards in the tray afterwards, by collection index
    };
    const Case cases[] = {
        {"one card: the button stays dimmed and asks nothing", {0}, {0}},
        {"the same card twice is taken once", {3, 3}, {3}},
        {"two cards", {1, 4}, {1, 4}},
        {"a third card is refused", {0, 1, 5}, {0, 1}},
        {"a second card of the same kind is taken", {0, 2}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FusionLayer* screen = openFusion(twelveCards);
        ASSERT_NE(screen, nullptr);
        for (std::size_t i : c.drops) dropIntoTray(screen, i);
        std::vector<const CardData_MEM*> expected;
        for (std::size_t i : c.ready) expected.push_back(screen->myCardArray_MEM.at(i));
        EXPECT_EQ(readyCards(screen), expected);
        const FusionSlotSprite* tray = screen->fusionSlot;
        EXPECT_EQ(tray->readyArr.at(0)->getPosition(), eng::Vec2(128, 12));
        if (tray->readyArr.size() == 2) {
            EXPECT_EQ(tray->readyArr.at(1)->getPosition(), eng::Vec2(360, 12));
        }
        EXPECT_EQ(tray->fusionBtn->getOpacity(), expected.size() == 2 ? 255 : 100);
        EXPECT_EQ(coveredIcons(screen), c.ready);
        // Each drop shows the dropped card; the drag leaves no lifted copy and an unlit tray.
        EXPECT_EQ(screen->activeCardMEM, screen->myCardArray_MEM.at(c.drops.back()));
        EXPECT_TRUE(screen->moveIcon_1_Arr.empty());
        EXPECT_EQ(tray->slotBg->getBlendFunc(), eng::BlendFunc::NORMAL);
        EXPECT_EQ(screen->myCardArray_MEM.size(), 12u);  // a tray drop moves nothing in the collection

        tapAt(fusionButtonPoint(screen));
        if (expected.size() == 2) {
            EXPECT_EQ(screen->getCurPopUpType(), MenuLayer::kPopupFusion);
            EXPECT_TRUE(screen->getPopupDim()->isVisible());
            EXPECT_EQ(screen->getPopupText()->getText(), kFusionQuestion);
            EXPECT_GT(tray->fusionBtnFlash->getOpacity(), 0);
        } else {
            EXPECT_EQ(screen->getCurPopUpType(), 0);
            EXPECT_EQ(tray->fusionBtnFlash->getOpacity(), 0);
        }
    }
}

// The tray glows while a card it would take is held over it, not while a card it refuses is.
TEST_F(FusionScreenTest, TheTrayGlowsOnlyForACardItWouldTake) {
    FusionLayer* screen = openFusion(twelveCards);
    dropIntoTray(screen, 0);
    for (std::size_t lifted : {std::size_t{1}, std::size_t{0}}) {
        SCOPED_TRACE(lifted);
        backend.touchDown(onIcon(pageIconAt(screen, lifted)));
        frames(1);
        backend.touchMove(trayPoint(screen));
        frames(1);
        EXPECT_EQ(screen->fusionSlot->slotBg->getBlendFunc(),
                  lifted == 1 ? eng::BlendFunc::ADDITIVE : eng::BlendFunc::NORMAL);
        backend.touchUp(trayPoint(screen));
        frames(1);
        EXPECT_EQ(screen->fusionSlot->slotBg->getBlendFunc(), eng::BlendFunc::NORMAL);
    }
}

// A touch on a ready icon takes it out: the other moves to the first place, the covers follow.
TEST_F(FusionScreenTest, ATouchOnAReadyIconTakesItOut) {
    for (std::size_t removed : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(removed);
        FusionLayer* screen = openFusion(twelveCards);
        dropIntoTray(screen, 3);
        dropIntoTray(screen, 6);
        tapAt(readyIconPoint(screen, removed));
        const std::size_t kept = removed == 0 ? 6 : 3;
        ASSERT_EQ(screen->fusionSlot->readyArr.size(), 1u);
        EXPECT_EQ(readyCards(screen).front(), screen->myCardArray_MEM.at(kept));
        EXPECT_EQ(screen->fusionSlot->readyArr.front()->getPosition(), eng::Vec2(128, 12));
        EXPECT_EQ(coveredIcons(screen), std::vector<std::size_t>{kept});
        EXPECT_EQ(screen->fusionSlot->fusionBtn->getOpacity(), 100);
    }
}

// Yes fuses the tray through the real screen: A and B gone (out of the formation first), their
// fused card last and unformed, the tray empty, the shown card closed, the page and the panel
// rebuilt, the save already final; No leaves everything as it was.
TEST_F(FusionScreenTest, YesFusesTheTraysCardsAndNoKeepsThem) {
    struct Case {
        const char* name;
        bool formed;  // cards 0, 1 and 2 in the formation, in that order
        bool yes;
    };
    for (const Case& c : {Case{"two cards", false, true}, Case{"two formed cards", true, true},
                          Case{"answered No", false, false}}) {
        SCOPED_TRACE(c.name);
        FusionLayer* screen = openFusion([&](PlayerState& s) {
            twelveCards(s);
            if (c.formed) form(s, {0, 1, 2});
        });
        const eng::RefPtr<CardData_MEM> a = screen->myCardArray_MEM.at(0), b = screen->myCardArray_MEM.at(1);
        dropIntoTray(screen, 0);
        dropIntoTray(screen, 1);
        tapAt(fusionButtonPoint(screen));
        ASSERT_EQ(screen->getCurPopUpType(), MenuLayer::kPopupFusion);
        if (!c.yes) {
            screen->clickPopupNo(nullptr);
            EXPECT_EQ(screen->myCardArray_MEM.size(), 12u);
            EXPECT_EQ(readyCards(screen), (std::vector<const CardData_MEM*>{a.get(), b.get()}));
            EXPECT_FALSE(screen->getPopupDim()->isVisible());
            continue;
        }
        screen->clickPopupYes(nullptr);
        EXPECT_FALSE(screen->getPopupDim()->isVisible());
        ASSERT_EQ(screen->myCardArray_MEM.size(), 11u);
        EXPECT_FALSE(screen->myCardArray_MEM.contains(a.get()));
        EXPECT_FALSE(screen->myCardArray_MEM.contains(b.get()));
        const CardData_MEM* fused = screen->myCardArray_MEM.back();
        EXPECT_EQ(fused->is_Formed, 0);
        EXPECT_EQ(a->is_Formed, 0);
        EXPECT_EQ(b->is_Formed, 0);
        if (c.formed) {
            // Card 2, once third, now leads alone.
            EXPECT_EQ(screen->myCardArray_MEM.at(0)->is_Formed, 1);
            EXPECT_EQ(screen->myCardArray_MEM.at(0)->idxFormed, 0);
        }
        EXPECT_TRUE(screen->fusionSlot->readyArr.empty());
        EXPECT_EQ(screen->fusionSlot->fusionBtn->getOpacity(), 100);
        EXPECT_EQ(screen->activeCardMEM, nullptr);
        EXPECT_EQ(screen->curPage_SumIcon_Arr.size(), 11u);
        EXPECT_EQ(screen->curPage_SumIcon_Arr.back()->cardMEM.get(), fused);
        EXPECT_TRUE(coveredIcons(screen).empty());
        const PlayerState saved = stored();
        ASSERT_EQ(saved.myCardArray_MEM.size(), 11u);
        EXPECT_EQ(saved.myCardArray_MEM.back()->unitKind, fused->unitKind);
        EXPECT_EQ(saved.myCardArray_MEM.at(0)->unitKind, 0);  // the kind-0 card that was third
    }
}

// The fusion show locks the screen until 9 s: a tap on a page icon shows nothing before, and its
// card after; the panel counts the new collection from the start.
TEST_F(FusionScreenTest, TheShowLocksTheScreenUntilNineSeconds) {
    FusionLayer* screen = openFusion([](PlayerState& s) {
        s.myCardArray_MEM.clear();
        for (int kind : {0, 0, 5}) s.addToMyCardArray_SumIconDataByKind(kind);  // equal kinds fuse into theirs
    });
    const int ownedBefore = screen->tierOwnedCount[static_cast<std::size_t>(rosterTierOf(UnitKind(0)))];
    dropIntoTray(screen, 0);
    dropIntoTray(screen, 1);
    tapAt(fusionButtonPoint(screen));
    screen->clickPopupYes(nullptr);
    EXPECT_EQ(screen->tierOwnedCount[static_cast<std::size_t>(rosterTierOf(UnitKind(0)))], ownedBefore);
    EXPECT_EQ(screen->myCardArray_MEM.size(), 2u);
    seconds(8.8f);
    tapAt(onIcon(pageIconAt(screen, 0)));
    EXPECT_EQ(screen->activeCardMEM, nullptr);
    seconds(0.4f);
    tapAt(onIcon(pageIconAt(screen, 0)));
    EXPECT_EQ(screen->activeCardMEM, screen->myCardArray_MEM.at(0));
}

// Selling a card that lies in the tray takes it out of the tray too.
TEST_F(FusionScreenTest, ASoldTrayCardLeavesTheTray) {
    FusionLayer* screen = openFusion([](PlayerState& s) {
        twelveCards(s);
        s.myStageArray_A_MEM.at(7)->prog = 1;
    });
    ASSERT_TRUE(screen->trashCan->isVisible());
    dropIntoTray(screen, 2);
    dropIntoTray(screen, 3);
    const eng::RefPtr<CardData_MEM> sold = screen->myCardArray_MEM.at(2);
    const int32_t price = screen->sellPriceOf(sold.get());
    drag(onIcon(pageIconAt(screen, 2)), screen->trashCan->getPosition(), 8);
    ASSERT_EQ(screen->getCurPopUpType(), MenuLayer::kPopupSell);
    screen->clickPopupYes(nullptr);
    EXPECT_EQ(screen->rs_Gold, 200 + price);
    EXPECT_FALSE(screen->myCardArray_MEM.contains(sold.get()));
    ASSERT_EQ(screen->fusionSlot->readyArr.size(), 1u);
    EXPECT_EQ(readyCards(screen).front()->unitKind, 1);
    EXPECT_EQ(screen->fusionSlot->readyArr.front()->getPosition(), eng::Vec2(128, 12));
}

// Under an open popup the page and the tray take no touch; the back key answers it with No.
TEST_F(FusionScreenTest, AnOpenPopupHoldsTheTrayAndTheBackKeyAnswersIt) {
    FusionLayer* screen = openFusion(twelveCards);
    dropIntoTray(screen, 0);
    dropIntoTray(screen, 1);
    tapAt(fusionButtonPoint(screen));
    ASSERT_TRUE(screen->getPopupDim()->isVisible());
    tapAt(readyIconPoint(screen, 0));
    dropIntoTray(screen, 4);
    EXPECT_EQ(screen->fusionSlot->readyArr.size(), 2u);
    back();
    EXPECT_FALSE(screen->getPopupDim()->isVisible());
    EXPECT_EQ(screen->fusionSlot->readyArr.size(), 2u);
    EXPECT_FALSE(screen->isChangingScene());
    // Without a popup the back key saves and leaves for the region map.
    back();
    EXPECT_TRUE(screen->isChangingScene());
    seconds(0.6f);
    finishTransition();
    EXPECT_NE(running<StageSelectLayer>(), nullptr);
}

// The fusion question stays whole in the popup while it waits for an answer, in each language and
// at both sizes: no part of it is paged away, however long the player reads.
TEST_F(FusionScreenTest, TheFusionQuestionStaysWholeUntilItIsAnswered) {
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        for (int32_t lang = 0; lang < 3; ++lang) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + " lang " + std::to_string(lang));
            start(size);
            FusionLayer* screen = openFusion([lang](PlayerState& s) {
                s.languageType = lang;
                twelveCards(s);
            });
            ASSERT_NE(screen, nullptr);
            dropIntoTray(screen, 0);
            dropIntoTray(screen, 3);
            tapAt(fusionButtonPoint(screen));
            ASSERT_EQ(screen->getCurPopUpType(), MenuLayer::kPopupFusion);
            const DialogWindow* question = screen->getPopupText();
            for (float wait : {0.5f, 4.5f, 4.5f}) {  // read at 0.5 s, 5 s and 9.5 s
                seconds(wait);
                const auto& glyphs = question->getGlyphs();
                ASSERT_FALSE(glyphs.empty());
                EXPECT_TRUE(std::all_of(glyphs.begin(), glyphs.end(), [](const eng::Node* glyph) {
                    return glyph->isVisible() && glyph->getOpacity() == 255;
                })) << "after " << wait << " s more";
            }
        }
    }
}

// A touch becomes a drag at 12 s on an axis on this screen; below that it is a tap showing the card.
TEST_F(FusionScreenTest, DragThresholdIsTwelveScaledPoints) {
    struct Case {
        eng::Vec2 move;
        bool drags;
    };
    for (const Case& c : {Case{{11, 11}, false}, Case{{12, 0}, true}, Case{{0, -12}, true}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.move.x, c.move.y}));
        FusionLayer* screen = openFusion();
        const eng::Vec2 from = onIcon(pageIconAt(screen, 0));
        backend.touchDown(from);
        frames(1);
        backend.touchMove(from + c.move);
        frames(1);
        EXPECT_EQ(screen->isMoveMode, c.drags);
        backend.touchUp(from + c.move);
        frames(1);
        EXPECT_EQ(screen->activeCardMEM, c.drags ? nullptr : screen->myCardArray_MEM.at(0));
        EXPECT_TRUE(screen->moveIcon_1_Arr.empty());
    }
}

// The panel: a headline and one line per tier with owned and collectable kinds and the share,
// dimmed under a shown card. Seven of the ten Unique kinds read 70 %, as in the unit book.
TEST_F(FusionScreenTest, TheTierPanelCountsOwnedKindsAndDimsUnderACard) {
    std::vector<int32_t> special, unique;
    for (int32_t kind = 0; kind < 68; ++kind) {
        const UnitTier tier = rosterTierOf(static_cast<UnitKind>(kind));
        if (static_cast<int>(tier) == 1) special.push_back(kind);
        if (static_cast<int>(tier) == 3) unique.push_back(kind);
    }
    ASSERT_EQ(special.size(), 6u);
    ASSERT_EQ(unique.size(), 10u);
    FusionLayer* screen = openFusion([&](PlayerState& s) {
        s.myCardArray_MEM.clear();
        s.addToMyCardArray_SumIconDataByKind(special[0]);
        s.addToMyCardArray_SumIconDataByKind(special[0]);  // a kind counts once
        for (std::size_t i = 0; i < 7; ++i) s.addToMyCardArray_SumIconDataByKind(unique[i]);
    });
    std::vector<std::string> lines;
    for (const eng::Node* child : screen->dimPanelNode->getChildren()) {
        lines.push_back(dynamic_cast<const DialogWindow*>(child)->getText());
    }
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Tier Collection");
    EXPECT_EQ(lines[1], "Normal : 0 / 18  ( 0% )");
    EXPECT_EQ(lines[2], "Special : 1 / 6  ( 16% )");
    EXPECT_EQ(lines[4], "Unique : 7 / 10  ( 70% )");
    EXPECT_EQ(screen->dimPanelNode->getOpacity(), 255);
    tapAt(onIcon(pageIconAt(screen, 0)));
    EXPECT_EQ(screen->dimPanelNode->getOpacity(), 100);
    tapAt(screen->activeCard_1_Arr.at(0)->getPosition());
    EXPECT_EQ(screen->activeCardMEM, nullptr);
    EXPECT_EQ(screen->dimPanelNode->getOpacity(), 255);
}

// The tray is not part of the saved state: left by the formation tab and entered again by the
// fusion tab, the screen starts with an empty tray and the same collection.
TEST_F(FusionScreenTest, TheTrayStartsEmptyOnEachEntry) {
    FusionLayer* screen = openFusion(twelveCards);
    dropIntoTray(screen, 0);
    dropIntoTray(screen, 1);
    tap(screen->menuBtRed);
    seconds(0.6f);
    finishTransition();
    BattleReadyLayer* ready = running<BattleReadyLayer>();
    ASSERT_NE(ready, nullptr);
    tap(ready->menuFusion);
    seconds(0.6f);
    finishTransition();
    FusionLayer* again = running<FusionLayer>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->fusionSlot->readyArr.empty());
    EXPECT_TRUE(coveredIcons(again).empty());
    EXPECT_EQ(again->myCardArray_MEM.size(), 12u);
}

}  // namespace
