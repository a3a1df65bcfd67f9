#include <gtest/gtest.h>

#include "content/roster/UnitRoster.h"
#include "state/records/CardData_MEM.h"
#include "tests/units/UnitsFixture.h"
#include "units/rules/UnitBookRules.h"
#include "units/screens/UnitBookLayer.h"
#include "units/widgets/CardSprite.h"

namespace {

class UnitBookTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        SceneRegistry::set<SceneTarget::MainMenu>([] { return RecordedScenes::made("MainMenu"); });
    }
    UnitBookLayer* openBook(const std::function<void(PlayerState&)>& change = {}) {
        storeSave(change);
        finishTransition();
        director()->replaceScene(UnitBookLayer::createScene());
        frames(1);
        return running<UnitBookLayer>();
    }
    std::vector<int32_t> pageKinds(const UnitBookLayer* book) {
        std::vector<int32_t> kinds;
        for (const SummonIconSprite* icon : book->curPage_SumIcon_Arr) kinds.push_back(icon->cardMEM->unitKind);
        return kinds;
    }
};

TEST(UnitBookRules, TierLinesKeepTheIntegerPart) {
    struct Case {
        int32_t owned, total;
        const char* line;
    } cases[] = {{0, 5, " : 0 / 5  ( 0% )"}, {1, 3, " : 1 / 3  ( 33% )"}, {2, 3, " : 2 / 3  ( 66% )"},
                 {1, 16, " : 1 / 16  ( 6% )"}, {5, 5, " : 5 / 5  ( 100% )"}, {0, 0, " : 0 / 0  ( 0% )"}};
    for (const Case& c : cases) EXPECT_EQ(unit_book::tierLine(c.owned, c.total), c.line) << c.owned << "/" << c.total;
}

// The pages follow the book order, page 5 holds the last four, and the arrows wrap and close the card.
TEST_F(UnitBookTest, PagesInBookOrderWrapAtBothEnds) {
    UnitBookLayer* book = openBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->maxCardPage, 5);
    EXPECT_EQ(pageKinds(book), std::vector<int32_t>(unit_book::kBookOrder.begin(), unit_book::kBookOrder.begin() + 16));
    tap(book->buttonLeft);
    EXPECT_EQ(book->curCardPage_Dic, 5);
    EXPECT_EQ(pageKinds(book), (std::vector<int32_t>{54, 49, 43, 50}));
    seconds(1.6f);
    tap(book->buttonRight);
    EXPECT_EQ(book->curCardPage_Dic, 1);
    seconds(1.6f);
    tap(book->buttonRight);
    EXPECT_EQ(book->curCardPage_Dic, 2);
    EXPECT_EQ(book->curPage_SumIcon_Arr.front()->cardMEM->unitKind, 9);
}

// Owned kinds show plain and open the first owned card of the kind; unowned kinds stay dark and
// open nothing; a tap on the shown card closes it; the tier panel counts owned kinds.
TEST_F(UnitBookTest, OwnedKindsShowTheirFirstCard) {
    UnitBookLayer* book = openBook([](PlayerState& s) {
        s.myCardArray_MEM.clear();
        s.addToMyCardArray_SumIconDataByKind(6);
        s.addToMyCardArray_SumIconDataByKind(6);
        s.myCardArray_MEM.at(0)->idxFormed = 3;  // marks the first of the two
        s.myCardArray_MEM.at(1)->idxFormed = 5;
    });
    ASSERT_NE(book, nullptr);
    SummonIconSprite* kind0 = book->curPage_SumIcon_Arr.at(0);
    SummonIconSprite* kind6 = book->curPage_SumIcon_Arr.at(1);
    EXPECT_TRUE(kind0->spr_CoolShade->isVisible());
    EXPECT_FALSE(kind6->spr_CoolShade->isVisible());

    tapAt(onIcon(kind0));
    EXPECT_EQ(book->activeCardMEM, nullptr);
    tapAt(onIcon(kind6));
    ASSERT_NE(book->activeCardMEM, nullptr);
    EXPECT_EQ(book->activeCardMEM->unitKind, 6);
    EXPECT_EQ(book->activeCardMEM->idxFormed, 3);
    EXPECT_EQ(book->dimPanelNode->getOpacity(), 100);
    tapAt(onIcon(kind0));  // an unowned kind leaves the shown card
    EXPECT_NE(book->activeCardMEM, nullptr);
    tapAt(book->activeCard_1_Arr.front()->getPosition());
    EXPECT_EQ(book->activeCardMEM, nullptr);
    EXPECT_EQ(book->dimPanelNode->getOpacity(), 255);

    const auto tier = static_cast<std::size_t>(rosterTierOf(UnitKind(6)));
    EXPECT_EQ(book->owned_TierUnit[tier], 1);
    int32_t total = 0;
    for (int32_t n : book->amt_TierUnit) total += n;
    EXPECT_EQ(total, 68);
}

// Back twice replaces the book by the main menu once; the book saves nothing.
TEST_F(UnitBookTest, BackLeadsToTheMenuOnce) {
    UnitBookLayer* book = openBook();
    ASSERT_NE(book, nullptr);
    back();
    back();
    EXPECT_TRUE(book->isLeaving);
    seconds(1.5f);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"MainMenu"});
}

}  // namespace
