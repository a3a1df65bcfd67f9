/*
 * Runs the stage timer in its three roles: a versus clock counting down to a judgement, an
 * infinite run counting up and refreshing its stage, and a shop clock counting down to new offers.
 * addTimer() picks the role through its arguments and puts the timer into the scene, after which
 * seconds() drives its ticks. What the timer reports is read from the battle's judged and
 * refreshes, from FakeShop and from the messages sent over the link.
 */
#include "battle/hud/StageTimerUI.h"
#include "engine/Clock.h"
#include "engine/LabelAtlas.h"
#include "engine/Random.h"
#include "tests/battle/BattleFixture.h"

namespace {

// The store's side of the timer, recorded.
class FakeShop final : public ShopTimerOwner {
public:
    void refreshShopItemList() override { ++refreshes; }
    int refreshes = 0;
};

class StageTimerTest : public BattleFixture {
protected:
    void TearDown() override {
        // The set clock is global and would otherwise reach into later tests.
        eng::Clock::clear();
        BattleFixture::TearDown();
    }
    // A shop timer has no battle, so it hangs from the scene instead; either way it needs a parent
    // to be ticked.
    StageTimerUI* addTimer(FieldBattle* battle, ShopTimerOwner* shop = nullptr) {
        StageTimerUI* timer = StageTimerUI::create(battle, shop);
        (battle ? static_cast<eng::Node*>(battle) : scene)->addChild(timer);
        return timer;
    }
    static std::string shown(const StageTimerUI* t) {
        return t->getMinutesLabel()->getString() + ":" + t->getSecondsLabel()->getString();
    }
    // Keeps the order of sending, so a test can compare the whole run of synced values.
    static std::vector<int32_t> syncs(const FakeReadyScreen& ready) {
        std::vector<int32_t> values;
        for (const FakeReadyScreen::Sent& s : ready.sent) {
            if (s.type == NetMsgType::K_NETMSG_TIMESYNC) values.push_back(s.value);
        }
        return values;
    }
};

TEST_F(StageTimerTest, VersusCountsDownFrom630AndIsJudgedAtZero) {
    FakeReadyScreen ready;
    FieldBattle* battle = startedBattle({.vs = true, .link = &ready});
    StageTimerUI* timer = addTimer(battle);
    EXPECT_EQ(timer->leftSec, 390);
    EXPECT_EQ(shown(timer), " : ");  // blank until the first tick
    seconds(1.0f);
    EXPECT_EQ(shown(timer), "06:29");
    EXPECT_EQ(timer->getMinutesLabel()->getColor(), eng::Color3B(255, 255, 255));
    // 389 - 270 = 119 s, shown as 01:59 in yellow; 90 s later 29 s are left and the digits are
    // red.
    seconds(270.0f);
    EXPECT_EQ(timer->leftSec, 119);
    EXPECT_EQ(shown(timer), "01:59");
    EXPECT_EQ(timer->getSecondsLabel()->getColor(), eng::Color3B(255, 209, 52));
    seconds(90.0f);
    EXPECT_EQ(shown(timer), "00:29");
    EXPECT_EQ(timer->getSecondsLabel()->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_TRUE(battle->judged.empty());
    seconds(29.0f);
    EXPECT_EQ(timer->leftSec, 0);
    EXPECT_EQ(battle->judged, std::vector<VsResultType>{VsResultType::ByScore});
    std::vector<int32_t> every5;
    // A sync goes out when a tick lands on a multiple of five. The opening 390 is missing because
    // no tick produced it; the closing 0 is included.
    for (int32_t v = 385; v >= 0; v -= 5) every5.push_back(v);
    EXPECT_EQ(syncs(ready), every5);
    // The judgement ends the battle; the clock stops with it.
    battle->isBattleEnded = true;
    seconds(5.0f);
    EXPECT_EQ(timer->leftSec, 0);
    EXPECT_EQ(battle->judged.size(), 1u);
}

TEST_F(StageTimerTest, VersusClockWaitsForTheStartAndStandsStillWhilePaused) {
    FakeReadyScreen ready;
    FieldBattle* battle = openBattle({.vs = true, .link = &ready});
    StageTimerUI* timer = addTimer(battle);
    seconds(10.0f);
    EXPECT_EQ(timer->leftSec, 390);
    EXPECT_TRUE(syncs(ready).empty());
    battle->startReadyEnd();
    battle->curBatSpdMulti = 0.25f;  // the battle speed does not change the clock
    seconds(5.0f);
    EXPECT_EQ(timer->leftSec, 385);
    director()->pause();
    seconds(5.0f);
    // The five paused seconds are lost to the clock and not caught up after the resume.
    director()->resume();
    EXPECT_EQ(timer->leftSec, 385);
}

// A peer's clock can only lower ours and never below 0; a clock that a sync brought to 0 is
// judged at the next tick, so a synced value cannot step past the end of the match.
TEST_F(StageTimerTest, ASyncedVersusClockStillEndsTheMatch) {
    FakeReadyScreen ready;
    FieldBattle* battle = startedBattle({.vs = true, .link = &ready});
    StageTimerUI* timer = addTimer(battle);
    timer->syncLeftSec(12);
    EXPECT_EQ(timer->leftSec, 12);
    timer->syncLeftSec(40);
    EXPECT_EQ(timer->leftSec, 12);
    timer->syncLeftSec(-7);
    EXPECT_EQ(timer->leftSec, 0);
    // The tick at 0 does not go on to -1; it shows the zero, judges the match and sends the only
    // sync, since syncLeftSec() itself sends none.
    seconds(1.0f);
    EXPECT_EQ(timer->leftSec, 0);
    EXPECT_EQ(shown(timer), "00:00");
    EXPECT_EQ(battle->judged.size(), 1u);
    EXPECT_EQ(syncs(ready), std::vector<int32_t>{0});
}

TEST_F(StageTimerTest, InfiniteRunCountsItsRecordAndRefreshesTheStage) {
    eng::Random::instance().seed(21);
    FieldBattle* battle = startedBattle({.infinite = true});
    StageTimerUI* timer = addTimer(battle);
    EXPECT_EQ(timer->leftSec, 0);
    const int32_t first = timer->getRefreshPeriod();
    EXPECT_GE(first, 51);
    EXPECT_LE(first, 60);
    // One second short of the period nothing is refreshed, while the record already follows the
    // seconds survived.
    seconds(static_cast<float>(first - 1));
    EXPECT_EQ(battle->refreshes, 0);
    EXPECT_EQ(battle->lastRecord_Infinite, first - 1);
    seconds(1.0f);
    EXPECT_EQ(battle->refreshes, 1);
    // The refresh draws a new, shorter period, so it must be read after the first one has passed.
    const int32_t second = timer->getRefreshPeriod();
    EXPECT_GE(second, 30);
    EXPECT_LE(second, 41);
    // The period counts from the last refresh: with 55 and then 35 the second refresh would come
    // at 90 s.
    seconds(static_cast<float>(second));
    EXPECT_EQ(battle->refreshes, 2);
    EXPECT_EQ(timer->leftSec, first + second);
    EXPECT_EQ(battle->lastRecord_Infinite, timer->leftSec);
    EXPECT_TRUE(battle->judged.empty());
    battle->isGameOver = true;
    seconds(3.0f);
    EXPECT_EQ(timer->leftSec, first + second);
}

// Opened 4 min 56 s past a 10-minute boundary: 304 s to go, then the offers once.
TEST_F(StageTimerTest, ShopCountsDownToTheNextTenMinuteBoundary) {
    eng::Clock::set(1700000400 + 296);
    FakeShop shop;
    StageTimerUI* timer = addTimer(nullptr, &shop);
    EXPECT_EQ(timer->leftSec, 304);
    EXPECT_EQ(logLines("타이머 상점용 초기화에서 rawtime : 1700000696 - leftSec : 304"), 1u);
    seconds(303.0f);
    EXPECT_EQ(shop.refreshes, 0);
    seconds(1.0f);
    EXPECT_EQ(timer->leftSec, 0);
    EXPECT_EQ(shop.refreshes, 1);
    // The clock rests at 0 and does not ask for the offers again.
    seconds(10.0f);
    EXPECT_EQ(shop.refreshes, 1);
    EXPECT_EQ(shown(timer), "00:00");
    // Exactly on a boundary the wait is a full 600 s, not 0.
    eng::Clock::set(1700001000);
    timer->resetLeftSec_Shop();
    EXPECT_EQ(timer->leftSec, 600);
}

}  // namespace
