#include <gtest/gtest.h>

#include <set>

#include "battle/field/DummyAIRules.h"
#include "battle/hud/StageScoreUI.h"
#include "battle/hud/StageTimerUI.h"
#include "engine/LabelAtlas.h"
#include "engine/Random.h"
#include "tests/battle/lane/LaneCoreFixture.h"

namespace {

// A versus lane battle over a recorded battle-ready screen: its score panel, its result, the
// peer's messages as the link hands them over, and the dummy versus AI.
class VersusBattleTest : public LaneCoreFixture {
protected:
    BattleLayer* versus(bool dummy = false) {
        return startedLane({{UnitKind::Fox, UnitKind::Farmer}}, {true, dummy, false});
    }
};

TEST_F(VersusBattleTest, TheScorePanelCountsOnlyWhileTheBattleRunsWithinItsRange) {
    storeSave({{UnitKind::Fox}});
    BattleLayer* b = openLane({true, false, false});
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->stageScoreUI, nullptr);
    EXPECT_EQ(link.attached, static_cast<FieldVersus*>(b));
    EXPECT_EQ(b->stageScoreUI->lbScoreMine->getString(), " ");  // blank until the first score
    EXPECT_EQ(b->stageScoreUI->lbScoreRival->getString(), " ");
    b->addScoreTo(false, {100, 100}, 30);
    EXPECT_EQ(b->stageScoreUI->score_Mine, 0) << "before the start";
    b->isReady_Both = true;
    b->startReadyEnd();
    b->addScoreTo(false, {100, 100}, 99990);
    b->addScoreTo(false, {100, 100}, 99990);
    b->addScoreTo(true, {100, 100}, 150);
    EXPECT_EQ(b->stageScoreUI->score_Mine, StageScoreUI::kScoreMax);
    EXPECT_EQ(b->stageScoreUI->lbScoreMine->getString(), "99999");
    EXPECT_EQ(b->stageScoreUI->lbScoreRival->getString(), "150");
    b->judgeResult_VSMode(VsResultType::ByScore);
    b->addScoreTo(true, {100, 100}, 150);
    EXPECT_EQ(b->stageScoreUI->score_Rival, 150) << "after the result";
    // A campaign battle has no panel.
    storeSave({{UnitKind::Fox}});
    EXPECT_EQ(openLane()->stageScoreUI, nullptr);
}

TEST_F(VersusBattleTest, TheResultIsJudgedOnceByScoreOrByItsCause) {
    struct Case {
        int32_t mine, rival;
        VsResultType asked, judged;
    };
    const Case cases[] = {
        {300, 100, VsResultType::ByScore, VsResultType::Win},
        {100, 100, VsResultType::ByScore, VsResultType::Draw},
        {0, 0, VsResultType::ByScore, VsResultType::Draw},
        {100, 300, VsResultType::ByScore, VsResultType::Lose},
        {0, 900, VsResultType::Win, VsResultType::Win},
        {900, 0, VsResultType::Lose, VsResultType::Lose},
    };
    for (const Case& c : cases) {
        BattleLayer* b = versus();
        ASSERT_NE(b, nullptr);
        b->stageScoreUI->addScoreToMe(c.mine, c.rival);
        b->judgeResult_VSMode(c.asked);
        EXPECT_EQ(b->vsResult, c.judged) << c.mine << " " << c.rival;
        EXPECT_TRUE(b->isBattleEnded);
        EXPECT_EQ(link.attached, nullptr);
        // A later decision (a late wall message, the clock) changes nothing.
        b->judgeResult_VSMode(VsResultType::Lose);
        b->winByRivalWallDown();
        EXPECT_EQ(b->vsResult, c.judged);
        b->removeFromParent();
    }
}

TEST_F(VersusBattleTest, ThePeersMessagesActOnTheField) {
    BattleLayer* b = versus();
    ASSERT_NE(b, nullptr);
    const std::size_t rivals = b->enemyUnitArray.size();
    // A placed unit: on the receiver's tile, kept id, never recycled; the rival scores 30 and
    // its deck learns the kind.
    vs_msg::UnitBlock placed{4711, toInt(UnitKind::Soldier), 6, 3, 300, 20, 300, 20, 40, 10, 5, {{1, 9, 1, 0, 0}}};
    b->engageRivalUnit(placed);
    ASSERT_EQ(b->enemyUnitArray.size(), rivals + 1);
    UnitSprite* unit = b->enemyUnitArray.back();
    EXPECT_EQ(unit->theID, 4711);
    EXPECT_EQ(unit->curTile->pX, 6);
    EXPECT_EQ(unit->curTile->pY, 3);
    EXPECT_TRUE(unit->isNoRecycle);
    EXPECT_EQ(unit->carriedItemArr_MEM.size(), 1u);
    EXPECT_EQ(b->stageScoreUI->score_Rival, 30);
    EXPECT_TRUE(b->isAlreadyContainAISummonIconArr(UnitKind::Soldier));
    // The picket's removal strikes the matching unit only.
    vs_msg::UnitBlock other = placed;
    other.pX = 5;
    seconds(1.0f);
    const eng::RefPtr<UnitSprite> held(unit);
    b->removeRivalUnit(other);
    EXPECT_GT(unit->curHP, 0);
    b->removeRivalUnit(placed);
    EXPECT_LE(unit->curHP, 0);

    // The clock follows a peer more than 2 s behind, never one ahead; the link is alive.
    ASSERT_NE(b->stageTimerUI, nullptr);
    b->stageTimerUI->leftSec = 300;
    struct Sync {
        int32_t peer, after;
    };
    for (const Sync& s : {Sync{298, 300}, Sync{305, 300}, Sync{297, 297}}) {
        b->isVSAlive = false;
        b->syncClock(s.peer);
        EXPECT_EQ(b->stageTimerUI->leftSec, s.after) << s.peer;
        EXPECT_TRUE(b->isVSAlive);
    }

    // A dropped item arrives mirrored and owned by the other side; the rival's pick-up takes
    // the first matching copy that is not the player's.
    const std::size_t drops = b->dropItemArray.size();
    b->dropItemFromPeer({0, 0, 321, 1, 1, 25, 0, 400, 300});
    ASSERT_EQ(b->dropItemArray.size(), drops + 1);
    EXPECT_EQ(b->dropItemArray.back()->ownType, OwnType::Enemy);
    EXPECT_EQ(b->dropItemArray.back()->getPosition(), eng::Vec2(400, 300));
    b->dropItemFromPeer({1, 0, 322, 1, 1, 25, 0, 400, 300});
    EXPECT_EQ(b->dropItemArray.back()->ownType, OwnType::Mine);
    b->takeItemByRival(322, 1);
    EXPECT_EQ(b->dropItemArray.size(), drops + 2) << "the player's own item stays";
    b->takeItemByRival(321, 2);
    EXPECT_EQ(b->dropItemArray.size(), drops + 2) << "another kind";
    b->takeItemByRival(321, 1);
    EXPECT_EQ(b->dropItemArray.size(), drops + 1);

    // The peer's fallen port falls here too, once, without a message back; its points go to
    // the side that brought it down.
    b->startReady();
    seconds(BattleBaseLayer::kReadySeconds + 2.0f);  // the ports are built after the banner
    const std::size_t ports = b->rivalMagicPortArray.size();
    ASSERT_GT(ports, 0u);
    const int32_t row = b->rivalMagicPortArray.at(0)->curTile->pY;
    const int32_t mineBefore = b->stageScoreUI->score_Mine;
    const std::size_t sentBefore = link.count(NetMsgType::K_NETMSG_PORTDESTROY);
    b->portDestroyedByPeer(true, row, 1000);
    EXPECT_EQ(b->stageScoreUI->score_Mine, mineBefore + 1000);
    EXPECT_EQ(link.count(NetMsgType::K_NETMSG_PORTDESTROY), sentBefore);
    b->portDestroyedByPeer(true, row, 1000);
    EXPECT_EQ(b->stageScoreUI->score_Mine, mineBefore + 1000) << "a spent port counts once";

    // The peer's wall: the player wins.
    b->winByRivalWallDown();
    EXPECT_EQ(b->vsResult, VsResultType::Win);
}

// Against the dummy versus AI the peer's wall message counts for nothing, and the next button
// leaves the host's room.
TEST_F(VersusBattleTest, TheDummyIgnoresAWallMessageAndTheNextButtonLeavesTheRoom) {
    BattleLayer* b = versus(true);
    ASSERT_NE(b, nullptr);
    b->winByRivalWallDown();
    EXPECT_FALSE(b->isBattleEnded);
    b->judgeResult_VSMode(VsResultType::Lose);
    b->closeScene_GoNEXT(nullptr);
    EXPECT_EQ(link.leaves, 1);
}

TEST_F(VersusBattleTest, TheDummyDeckIsSevenDistinctKindsWithOneProducer) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        eng::Random::instance().seed(seed);
        BattleLayer* b = versus(true);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->rivalSummonIconArray.size(), BattleBaseLayer::kDeckSize);
        std::set<int32_t> kinds;
        int producers = 0;
        for (const SummonIconSprite* icon : b->rivalSummonIconArray) {
            kinds.insert(icon->cardMEM->unitKind);
            producers += dummy_ai_rules::isProducer(icon->cardMEM->unitKind);
            EXPECT_NE(icon->cardMEM->unitKind, 49);
            EXPECT_FALSE(icon->isParty);
        }
        EXPECT_EQ(kinds.size(), BattleBaseLayer::kDeckSize) << seed;
        EXPECT_EQ(producers, 1) << seed;
        EXPECT_TRUE(dummy_ai_rules::isProducer(b->rivalSummonIconArray.at(0)->cardMEM->unitKind));
        EXPECT_GT(b->avgCost_AI, 0);
        EXPECT_GE(b->tick_AIBase, 15);
        EXPECT_LE(b->tick_AIBase, 35);
        // The rival's record is made up from the player's.
        EXPECT_LE(link.rival.wins, link.rival.matches);
        b->removeFromParent();
    }
}

// With the player's front walker far on a row the rival does not guard, the AI defends that
// row; a placement costs the rival twice the icon's cost and arrives as a peer's message would.
TEST_F(VersusBattleTest, TheDummyDefendsAnUnguardedFrontRow) {
    eng::Random::instance().seed(5);
    BattleLayer* b = versus(true);
    ASSERT_NE(b, nullptr);
    UnitSprite* walker = placeUnit(b, UnitKind::Fox, true, 6, 2);
    ASSERT_NE(walker, nullptr);
    b->rs_RivalBP = 5000;
    for (SummonIconSprite* icon : b->rivalSummonIconArray) {
        icon->isReady = true;
        icon->refreshCon_Per_CurBP();
    }
    b->cnt_AITick = b->tick_AIAct;
    link.fed.clear();
    // At most a few due ticks are postponed; each decision places on the front row.
    for (int tick = 0; tick < 200 && link.fed.empty(); ++tick) {
        b->runAI_DummyVS();
        b->cnt_AITick = b->tick_AIAct;
    }
    ASSERT_FALSE(link.fed.empty());
    const vs_msg::VsMsg& placed = link.fed.front();
    EXPECT_EQ(placed.type, NetMsgType::K_NETMSG_SUMMON);
    ASSERT_TRUE(placed.unit);
    EXPECT_EQ(placed.unit->pY, 2);
    EXPECT_GE(placed.unit->pX, 5);
    int32_t cost = -1;
    for (const SummonIconSprite* icon : b->rivalSummonIconArray) {
        if (icon->cardMEM->unitKind == placed.unit->unitKind) cost = icon->cost_BP;
    }
    ASSERT_GT(cost, 0);
    EXPECT_EQ(b->rs_RivalBP, 5000 - 2 * cost);
}

}  // namespace
