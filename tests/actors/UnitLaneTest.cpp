#include <gtest/gtest.h>

#include <cmath>

#include "actors/UnitLaneRules.h"
#include "engine/LogCapture.h"
#include "engine/RefPtr.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/LaneFixture.h"

namespace {

class UnitLaneTest : public LaneFixture {
protected:
    // A walker of pace 1.0 (walk factor 1.0, speed 1.0) that nothing blocks.
    UnitSprite* walker(bool isParty, int32_t column, int32_t row) {
        UnitSprite* u = enter(UnitKind::Soldier, isParty, column, row);
        u->spd_Walk = 1.0f;
        return u;
    }
    // Frames until the unit has reached its row end and locked itself; false after `limit`.
    bool walkToRowEnd(UnitSprite* u, int limit = 2000) {
        for (int i = 0; i < limit && !u->isExitingField; ++i) laneFrame();
        return u->isExitingField;
    }
};

// At 60 frames a second, screen scale s, walk factor 1 and speed 1, a step is 80 x s points a
// second divided by the battle's speed factor; in a versus battle the tier scales it.
TEST_F(UnitLaneTest, AWalkerStepsByItsPaceAtEachBattleSpeed) {
    struct Case {
        float speed;
        bool versus;
        UnitTier tier;
        float perFrame;
    };
    const float x1 = 80.0f * kScale / 60.0f;
    const Case cases[] = {
        {1.0f, false, UnitTier::Normal, x1},       {0.5f, false, UnitTier::Normal, 2 * x1},
        {0.25f, false, UnitTier::Normal, 4 * x1},  {1.0f, true, UnitTier::Normal, 0.55f * x1},
        {1.0f, true, UnitTier::Unique, x1},        {1.0f, true, UnitTier::Cosmic, 1.3f * x1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        field.speed = c.speed;
        field.vs = c.versus;
        UnitSprite* u = walker(true, 0, 2);
        u->unitTier = c.tier;
        laneFrame();  // stands, finds nothing, walks
        ASSERT_EQ(u->curActState, UnitActState::Walk);
        ASSERT_EQ(u->curMotion, UnitMotion::Walk);
        const eng::Vec2 before = u->getPosition();
        laneFrames(10);
        EXPECT_NEAR(u->getPositionX() - before.x, 10 * c.perFrame, 1e-3);
        EXPECT_EQ(u->getPositionY(), before.y) << "the row end lies on the unit's own y";
        field.mine.eraseObject(u);
    }
}

// The step's geometry: toward the row end on each axis, landing on it within the snap distance;
// a battle whose speed factor is not set yet (0) walks at x1.
TEST(UnitLaneRulesTest, AStepLandsOnTheRowEndAndAnUnsetSpeedCountsAsOne) {
    const eng::Vec2 dst(100.0f, 50.0f);
    const float h = lane_rules::walkPace(1.0f, false, UnitTier::Normal);
    const eng::Vec2 far = lane_rules::walkStep(eng::Vec2(200.0f, 50.0f), dst, 1.0f, h, 1.0f, 1.0f / 60.0f, 1.0f);
    EXPECT_NEAR(far.x, 200.0f - 80.0f / 60.0f, 1e-4);
    EXPECT_EQ(far.y, 50.0f);
    EXPECT_EQ(lane_rules::walkStep(eng::Vec2(200.0f, 50.0f), dst, 1.0f, h, 1.0f, 1.0f / 60.0f, 0.0f), far);
    EXPECT_EQ(lane_rules::walkStep(eng::Vec2(103.2f, 50.0f), dst, 1.0f, h, 1.0f, 1.0f / 60.0f, 1.0f), dst)
        << "within 8 x h x speed x s";
    EXPECT_NE(lane_rules::walkStep(eng::Vec2(103.3f, 50.0f), dst, 1.0f, h, 1.0f, 1.0f / 60.0f, 1.0f).x, dst.x);
}

// The tile follows the walker along its row, changing 80 x s past a tile's centre; an enemy
// reaching the hold line fails the mission once; the player's units never do.
TEST_F(UnitLaneTest, TheTileFollowsTheWalkerAndEnemiesFailTheHoldLine) {
    field.heldLine = 4;
    field.speed = 0.25f;
    UnitSprite* mine = walker(true, 0, 3);
    for (int i = 0; i < 600 && mine->curTile->pX < 8; ++i) laneFrame();
    EXPECT_EQ(mine->curTile->pX, 8);
    EXPECT_EQ(field.holdLineFails, 0);

    UnitSprite* enemy = walker(false, 7, 1);
    for (int i = 0; i < 600 && enemy->curTile->pX > 4; ++i) {
        const float before = enemy->curTile->getPositionX();
        const int32_t column = enemy->curTile->pX;
        laneFrame();
        if (enemy->curTile->pX != column) {
            EXPECT_LT(enemy->getPositionX(), before - 40.0f * kScale);
        }
    }
    EXPECT_EQ(enemy->curTile->pX, 4);
    EXPECT_EQ(field.holdLineFails, 1);
    walker(false, 7, 2);
    laneFrames(300);
    EXPECT_EQ(field.holdLineFails, 1) << "a failed mission fails no more";
}

// An enemy at the left end spends its row's port, which kills it on the edge tile (and that
// counts as bringing it down); with no port the wall loses its point, never going below 0.
TEST_F(UnitLaneTest, AnEnemyAtItsRowEndSpendsThePortOrTheWall) {
    field.speed = 0.25f;
    field.myPorts = {2};
    const eng::RefPtr<UnitSprite> ported(walker(false, 0, 2));
    ASSERT_TRUE(walkToRowEnd(ported.get()));
    EXPECT_EQ(ported->getPosition(), ported->pos_Walk);
    EXPECT_EQ(ported->curTile->pX, 0) << "no tile beyond the grid";
    EXPECT_TRUE(field.myPorts.empty());
    EXPECT_EQ(field.wallHP, 1);
    EXPECT_EQ(ported->curHP, 0);
    EXPECT_EQ(field.wallHits.size(), 1u);
    laneSeconds(4.0f);
    EXPECT_TRUE(ported->is_Died);
    ASSERT_EQ(field.missions.size(), 1u);
    EXPECT_EQ(field.missions[0].kind, UnitKind::Soldier);
    EXPECT_EQ(field.exited.size(), 1u);

    for (int n = 0; n < 2; ++n) {
        eng::LogCapture log;
        const eng::RefPtr<UnitSprite> through(walker(false, 0, 2));
        ASSERT_TRUE(walkToRowEnd(through.get()));
        EXPECT_TRUE(log.contains("벽 대미지"));
        EXPECT_EQ(field.wallHP, 0) << "never below 0";
        EXPECT_EQ(through->curActState, UnitActState::Leaving);
        EXPECT_FALSE(through->isAbleDamage(false));
        laneSeconds(1.9f);
        EXPECT_FALSE(through->is_Died);
        EXPECT_EQ(through->skell_Node->getOpacity(), 0) << "faded out over 1 s";
        laneSeconds(0.2f);
        EXPECT_TRUE(through->is_Died) << "it leaves 2 s after arriving";
    }
    EXPECT_EQ(field.missions.size(), 1u) << "an enemy that gets through is not brought down";
}

// The player's unit at the right end refunds twice its cost with "Double!"; in a versus battle
// only when a rival port stood on its row, and against the dummy versus AI an empty row wins.
TEST_F(UnitLaneTest, APlayersUnitAtItsRowEndRefundsDoubleItsCost) {
    struct Case {
        const char* what;
        bool versus;
        bool rivalPort;
        bool dummy;
        bool refund;
        int wins;
    };
    const Case cases[] = {
        {"stage battle", false, false, false, true, 0},
        {"versus, rival port", true, true, false, true, 0},
        {"versus, empty row", true, false, false, false, 0},
        {"dummy versus AI, empty row", true, false, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeField& f = field;
        f.vs = c.versus;
        f.dummyAI = c.dummy;
        f.rivalPorts = c.rivalPort ? std::set<int32_t>{3} : std::set<int32_t>{};
        f.bpItems.clear();
        f.messages.clear();
        f.wallHits.clear();
        f.versusWins = 0;
        f.speed = 0.25f;
        const eng::RefPtr<UnitSprite> u(walker(true, 7, 3));
        ASSERT_TRUE(walkToRowEnd(u.get()));
        EXPECT_EQ(u->curActState, UnitActState::Leaving);
        EXPECT_EQ(f.versusWins, c.wins);
        EXPECT_TRUE(f.rivalPorts.empty());
        ASSERT_EQ(f.wallHits.size(), c.versus ? 1u : 0u);
        if (c.versus) {
            EXPECT_EQ(f.wallHits[0].x, 960.0f) << "at the screen's right edge";
        }
        if (c.refund) {
            ASSERT_EQ(f.bpItems.size(), 1u);
            EXPECT_TRUE(f.bpItems[0].isMine);
            EXPECT_EQ(f.bpItems[0].amount, 2 * u->cost_BP);
            ASSERT_EQ(f.messages.size(), 1u);
            EXPECT_EQ(f.messages[0].text, "Double!");
            EXPECT_EQ(f.messages[0].anchor, eng::Vec2(1.0f, 0.5f));
            EXPECT_EQ(f.messages[0].colour, eng::Color3B::WHITE);
            EXPECT_EQ(f.pickUps.back(), 2);
        } else {
            EXPECT_TRUE(f.bpItems.empty());
            EXPECT_TRUE(f.messages.empty());
        }
        laneSeconds(2.1f);
        EXPECT_TRUE(u->is_Died);
        laneFrame();
    }
}

// An enemy that spent a port but outlived it (here it stands on no tile the port watches) fades
// out hittable; a hit then neither stops nor turns it back, and a lethal one makes it fall once.
TEST_F(UnitLaneTest, AHitDuringTheExitFadeNeverTurnsTheUnitBack) {
    for (const bool lethal : {false, true}) {
        SCOPED_TRACE(lethal);
        field.myPorts = {1};
        field.exited.clear();
        field.missions.clear();
        field.speed = 0.25f;
        const eng::RefPtr<UnitSprite> u(walker(false, 0, 1));
        const eng::Vec2 end = u->pos_Walk;
        laneFrames(5);
        u->curTile = nullptr;
        ASSERT_TRUE(walkToRowEnd(u.get()));
        ASSERT_GT(u->curHP, 0);
        EXPECT_EQ(u->curActState, UnitActState::Ready);
        laneSeconds(0.5f);
        u->per_Poise = -1;  // every plain hit would flinch
        u->damageJudge(u->getPosition(), lethal ? 100000 : 1, 1.0f, nullptr, UnitTier::Normal, StainNormal, false,
                       DamMotion::KickedDown);
        laneSeconds(4.0f);
        EXPECT_TRUE(u->is_Died);
        EXPECT_NEAR(u->getPositionX(), end.x, 0.01f) << "never walks again";
        EXPECT_EQ(field.exited.size(), 1u) << "it leaves once";
        EXPECT_EQ(field.missions.size(), lethal ? 1u : 0u);
        EXPECT_EQ(field.wallHP, 1);
    }
}

// Before it has appeared, once dead and while stone or frozen a unit does nothing at all in a
// frame, not even its skill cooldown.
TEST_F(UnitLaneTest, AUnitThatMayNotActDoesNothingNotEvenItsCooldown) {
    const char* whats[] = {"not appeared", "dead", "stone"};
    for (int i = 0; i < 3; ++i) {
        UnitSprite* u = walker(true, 1, i);
        if (i == 0) u->is_Created = false;
        if (i == 1) u->is_Died = true;
        if (i == 2) u->curActState = UnitActState::Stone;
        const UnitActState state = u->curActState;
        const float cooldown = u->curCtSkl;
        const eng::Vec2 at = u->getPosition();
        for (int n = 0; n < 30; ++n) u->doAction(kDt, u->pos_Walk);
        EXPECT_EQ(u->curActState, state) << whats[i];
        EXPECT_FLOAT_EQ(u->curCtSkl, cooldown) << whats[i];
        EXPECT_EQ(u->getPosition(), at) << whats[i];
    }
}

// The skill cooldown runs by the battle speed's factor; when it has run out the try restarts it.
TEST_F(UnitLaneTest, TheSkillCooldownRunsFasterAtHigherBattleSpeeds) {
    UnitSprite* u = enter(UnitKind::Farmer, true, 0, 0);
    u->btSpdMulti = 0.5f;
    const float start = u->curCtSkl;
    ASSERT_GT(start, 1.0f);
    laneFrames(30);
    EXPECT_NEAR(u->curCtSkl, start - 1.0f, 1e-3);
    u->curCtSkl = 0;
    field.started = false;  // before the start every try is refused
    laneFrame();
    EXPECT_FLOAT_EQ(u->curCtSkl, u->skillDelayTime) << "a refused try waits a whole interval";
}

// A fixed unit with nothing in reach waits and never walks; a walker whose target is lost waits
// for one frame and walks from the next.
TEST_F(UnitLaneTest, FixedUnitsWaitAndAWalkerThatLosesItsTargetWaitsOneFrame) {
    UnitSprite* farmer = enter(UnitKind::Farmer, true, 0, 0);
    const eng::Vec2 at = farmer->getPosition();
    laneFrames(60);
    EXPECT_EQ(farmer->curActState, UnitActState::Ready);
    EXPECT_EQ(farmer->curMotion, UnitMotion::Wait);
    EXPECT_EQ(farmer->getPosition(), at);

    UnitSprite* hunter = walker(true, 3, 2);
    UnitSprite* prey = enter(UnitKind::Soldier, false, 4, 2);
    prey->spd_Walk = 0.0f;
    prey->isSkillOnly = true;  // it stands and takes the strikes
    prey->maxHP = prey->curHP = 100000;
    laneFrame();
    ASSERT_EQ(hunter->curActState, UnitActState::Attack);
    ASSERT_EQ(hunter->targetEnemy, prey);
    laneSeconds(1.5f);  // between two strikes the lock is off again
    while (hunter->isAttackAnimating) laneFrame();
    prey->curActState = UnitActState::Leaving;
    hunter->doAction(kDt, hunter->pos_Walk);
    EXPECT_EQ(hunter->targetEnemy, nullptr);
    EXPECT_EQ(hunter->curMotion, UnitMotion::Wait);
    EXPECT_EQ(hunter->skell_Node->getAnimationName(), "wait");
    const float x = hunter->getPositionX();
    hunter->doAction(kDt, hunter->pos_Walk);
    EXPECT_EQ(hunter->curMotion, UnitMotion::Walk);
    EXPECT_GT(hunter->getPositionX(), x);
}

// Infinite-run buffs: n rounds of eight outcomes, the poise and skill chance at most 95 and the
// skill interval at least 2 s; the base attack stays, and a huge attack stays an int32.
TEST_F(UnitLaneTest, RandomBuffsAreBounded) {
    UnitSprite* none = enter(UnitKind::Soldier, false, 8, 0);
    const int32_t hp = none->maxHP;
    none->adjRandomBuff(0);
    EXPECT_EQ(none->maxHP, hp);

    UnitSprite* u = enter(UnitKind::Soldier, false, 8, 1);
    u->per_Poise = 100;
    u->per_Skill = 100;
    const int32_t base = u->baseAtt;
    u->adjRandomBuff(2000);
    EXPECT_LE(u->per_Poise, 95);
    EXPECT_LE(u->per_Skill, 95);
    EXPECT_GE(u->skillDelayTime, 2.0f);
    EXPECT_EQ(u->curHP, u->maxHP);
    EXPECT_EQ(u->att, INT32_MAX) << "2000 rounds grow the attack past any int32";
    EXPECT_EQ(u->baseAtt, base);
}

// A unit's exit: the battle frees its tile and marks it dead; in a duel a fallen enemy that was
// neither charmed nor summoned by a skill brings a random level-1 enemy in.
TEST_F(UnitLaneTest, LeavingTheFieldGoesThroughTheBattle) {
    UnitSprite* alone = unit(UnitKind::Soldier, BtType::Lane);
    alone->exitFromField(true);
    EXPECT_FALSE(alone->is_Died) << "no battle, nothing to leave";

    FakeDuelField duel;
    struct Case {
        bool isParty;
        bool charmed;
        bool summoned;
        bool replaced;
    };
    const Case cases[] = {{false, false, false, true}, {true, false, false, false},
                          {false, true, false, false}, {false, false, true, false}};
    for (const Case& c : cases) {
        UnitSprite* u = unit(UnitKind::Soldier, BtType::Duel, &duel, c.isParty, c.summoned);
        u->isCharmed = c.charmed;
        duel.turnQueue = {u};
        duel.added.clear();
        u->exitFromField(true);
        EXPECT_TRUE(u->is_Died);
        EXPECT_TRUE(duel.turnQueue.empty());
        ASSERT_EQ(duel.added.size(), c.replaced ? 1u : 0u);
        if (c.replaced) {
            EXPECT_FALSE(duel.added[0].isMine);
            EXPECT_EQ(duel.added[0].level, 1);
            EXPECT_GE(toInt(duel.added[0].kind), 0);
            EXPECT_LE(toInt(duel.added[0].kind), 67);
        }
    }
}

}  // namespace
