#include <gtest/gtest.h>

#include <string>

#include "engine/Sprite.h"
#include "state/save/SaveByteCode.h"
#include "state/screens/SaveLayer.h"
#include "tests/state/StateTestUtil.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

// A progress screen on stage with a stored fresh game: the additions save into the store.
class CardAdditionTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        storeSave();
        screen = SaveLayer::create();
        screen->loadGameData();
        scene->addChild(screen);
    }
    void ownCards(std::size_t count) {
        while (screen->myCardArray_MEM.size() > count) screen->myCardArray_MEM.erase(screen->myCardArray_MEM.size() - 1);
        while (screen->myCardArray_MEM.size() < count) screen->myCardArray_MEM.pushBack(makeCard(3, 1, 0));
    }
    // Loose items until the save has room for `cards` more cards and not one more.
    void leaveRoomForCards(std::size_t cards) {
        const auto left = [&] { return SaveByteCode::kWorkAreaBytes - SaveByteCode::writtenSize(*screen); };
        while (left() >= (cards + 1) * SaveByteCode::kCardBytes) screen->myItemArray_MEM.pushBack(makeItem(2, 7, 1, 0, 0));
        ASSERT_GE(left(), cards * SaveByteCode::kCardBytes);
    }
    bool backdropShown() const { return screen->getDrawCardBG()->isVisible(); }

    SaveLayer* screen = nullptr;
};

// Every path of addCard: what it adds, what it charges, what it saves and whether it shows.
TEST_F(CardAdditionTest, AddCardAddsChargesAndSavesInOneGo) {
    struct Case {
        const char* name;
        std::size_t owned;
        bool isRandom;
        int32_t kind, count, resType, price;
        bool accepted;
        std::size_t ownedAfter;
        int32_t goldAfter, gemsAfter;  // from 800 gold and 30 gems
    };
    const Case cases[] = {
        {"a unit offer for gold", 2, false, 12, 1, 2, 500, true, 3, 300, 30},
        {"a unit offer for gems", 2, false, 12, 2, 3, 20, true, 4, 800, 10},
        {"an unknown currency charges nothing", 2, false, 12, 1, 1, 500, true, 3, 800, 30},
        {"a free card", 2, false, 12, 1, 0, 500, true, 3, 800, 30},
        {"a three-card draw", 2, true, 0, 3, 0, 0, true, 5, 800, 30},
        {"249 owned take a three-card draw", 249, true, 0, 3, 2, 100, true, 252, 700, 30},
        {"250 owned are refused", 250, true, 0, 1, 2, 100, false, 250, 800, 30},
        {"no card is neither added nor charged", 2, false, 12, 0, 2, 500, true, 2, 800, 30},
        {"a kind the save would drop is refused", 2, false, 68, 1, 2, 100, false, 2, 800, 30},
        {"so is no kind", 2, false, -1, 1, 2, 100, false, 2, 800, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownCards(c.owned);
        screen->rs_Gold = 800;
        screen->rs_Gem = 30;
        screen->saveGameData();
        screen->cardForShowArr_MEM.clear();

        EXPECT_EQ(screen->addCard(c.isRandom, false, c.kind, c.count, c.resType, c.price), c.accepted);
        EXPECT_EQ(screen->myCardArray_MEM.size(), c.ownedAfter);
        EXPECT_EQ(screen->rs_Gold, c.goldAfter);
        EXPECT_EQ(screen->rs_Gem, c.gemsAfter);
        EXPECT_EQ(screen->buyResType, 0);
        EXPECT_EQ(screen->buyPrice, 0);
        const PlayerState saved = stored();
        EXPECT_EQ(saved.myCardArray_MEM.size(), c.ownedAfter);
        EXPECT_EQ(saved.rs_Gold, c.goldAfter);
        EXPECT_EQ(saved.rs_Gem, c.gemsAfter);
        const std::size_t added = c.ownedAfter - c.owned;
        for (std::size_t i = c.owned; i < c.ownedAfter; ++i) {
            const CardData_MEM* card = screen->myCardArray_MEM.at(i);
            EXPECT_TRUE(card->isValueEmpty());  // the first unit built from it fills it
            if (!c.isRandom) {
                EXPECT_EQ(card->unitKind, c.kind);
            }
        }
        // The first card shows at once and leaves the queue; the rest wait their turn.
        EXPECT_EQ(screen->cardForShowArr_MEM.size(), added > 0 ? added - 1 : 0);
        EXPECT_EQ(screen->isDrawingCard != 0, added > 1);
        seconds(20.0f);
        EXPECT_TRUE(screen->cardForShowArr_MEM.empty());
        EXPECT_FALSE(screen->isDrawingCard);
        EXPECT_FALSE(backdropShown());
    }
}

// The work area bounds every list: an addition it cannot hold is refused whole, and what it
// holds reads back from the store.
TEST_F(CardAdditionTest, TheSavesWorkAreaBoundsTheAdditions) {
    leaveRoomForCards(2);
    screen->rs_Gold = 800;
    EXPECT_FALSE(screen->addCard(true, false, 0, 3, 2, 100));
    eng::RefVector<CardData_MEM> three;
    for (int i = 0; i < 3; ++i) three.pushBack(makeCard(4, i, 0));
    EXPECT_FALSE(screen->addCard_WithArrCardDataMEM(three));
    EXPECT_EQ(screen->myCardArray_MEM.size(), 2u);
    EXPECT_EQ(screen->rs_Gold, 800);
    EXPECT_TRUE(screen->cardForShowArr_MEM.empty());
    EXPECT_FALSE(screen->isDrawingCard);

    EXPECT_TRUE(screen->addCard(false, false, 9, 2, 2, 100));
    EXPECT_EQ(screen->rs_Gold, 700);
    const PlayerState saved = stored();
    ASSERT_EQ(saved.myCardArray_MEM.size(), 4u);
    EXPECT_EQ(saved.myCardArray_MEM.at(3)->unitKind, 9);
    EXPECT_EQ(saved.myItemArray_MEM.size(), screen->myItemArray_MEM.size());
    EXPECT_FALSE(screen->addCard(false, false, 9, 1, 0, 0));
}

// A caller that saves more in the same write gets the cards in its state, nothing stored, and
// starts the reveal after its own save.
TEST_F(CardAdditionTest, TheCallerCanTakeTheSaveAndStartTheShowItself) {
    screen->rs_Gold = 800;
    EXPECT_TRUE(screen->addCard(false, false, 12, 1, 2, 500, SaveLayer::CardSave::ByCaller));
    EXPECT_EQ(screen->myCardArray_MEM.size(), 3u);
    EXPECT_EQ(screen->rs_Gold, 300);
    EXPECT_EQ(stored().myCardArray_MEM.size(), 2u);
    EXPECT_EQ(stored().rs_Gold, 200);
    EXPECT_TRUE(screen->isDrawingCard);
    EXPECT_TRUE(backdropShown());
    ASSERT_EQ(screen->cardForShowArr_MEM.size(), 1u);

    screen->saveGameData();
    screen->runCardDramaEff_In_ArrForShow_All();
    EXPECT_TRUE(screen->cardForShowArr_MEM.empty());
    EXPECT_FALSE(screen->isDrawingCard);
    EXPECT_EQ(stored().myCardArray_MEM.size(), 3u);
}

// Copies of given cards: the limit counts the list, and the copies are the cards' own.
TEST_F(CardAdditionTest, GivenCardsAreCopiedWithinTheLimit) {
    const auto list = [](int n) {
        eng::RefVector<CardData_MEM> cards;
        for (int i = 0; i < n; ++i) cards.pushBack(makeCard(5 + i, i + 1, 2));
        return cards;
    };
    ownCards(240);
    EXPECT_FALSE(screen->addCard_WithArrCardDataMEM(list(10)));
    EXPECT_EQ(screen->myCardArray_MEM.size(), 240u);
    EXPECT_FALSE(screen->isDrawingCard);
    EXPECT_FALSE(screen->addCard_WithArrCardDataMEM(list(0)));
    ownCards(2);
    eng::RefVector<CardData_MEM> unknown = list(2);
    unknown.at(1)->unitKind = 68;
    EXPECT_FALSE(screen->addCard_WithArrCardDataMEM(unknown));
    EXPECT_EQ(screen->myCardArray_MEM.size(), 2u);

    ownCards(239);
    const eng::RefVector<CardData_MEM> given = list(10);
    EXPECT_TRUE(screen->addCard_WithArrCardDataMEM(given));
    ASSERT_EQ(screen->myCardArray_MEM.size(), 249u);
    const CardData_MEM* copy = screen->myCardArray_MEM.at(239);
    EXPECT_NE(copy, given.at(0));
    EXPECT_EQ(copy->unitKind, 5);
    EXPECT_EQ(copy->maxHP, given.at(0)->maxHP);
    ASSERT_EQ(copy->unitEqArr_MEM.size(), 2u);
    EXPECT_NE(copy->unitEqArr_MEM.at(0), given.at(0)->unitEqArr_MEM.at(0));
    EXPECT_EQ(stored().myCardArray_MEM.size(), 249u);
    EXPECT_EQ(screen->cardForShowArr_MEM.size(), 9u);
    EXPECT_TRUE(screen->isDrawingCard);
}

}  // namespace
