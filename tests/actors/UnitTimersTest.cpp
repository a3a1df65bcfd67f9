/*
 * Checks when a unit's repeating timers start, change and stop, and what the fatigue step and the
 * arrival roll do to it. Units are built against a fake battle field or none, and timers are armed
 * only once a unit is staged, so the timer tests stage first and then query the schedule or let
 * time pass. The fatigue and speech tests skip the stage and call the unit's methods directly,
 * reading its fields and head colour afterwards.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/UnitFixture.h"

namespace {

class UnitTimersTest : public UnitFixture {
protected:
    static bool armed(UnitSprite* u) {
        return u->isScheduled(&UnitSprite::runSche_Saying) && u->isScheduled(&UnitSprite::scheRecoverStat);
    }
    // Not the opposite of armed(): with just one of the two timers running, armed() is false and
    // this is true. Expecting false here therefore proves that none of the three is left.
    static bool anyArmed(UnitSprite* u) {
        return u->isScheduled(&UnitSprite::runSche_Saying) || u->isScheduled(&UnitSprite::scheRecoverStat) ||
               u->isScheduled(&UnitSprite::changeUnitStat);
    }
};

TEST_F(UnitTimersTest, AUnitArmsItsTimersWithTheBattlesSpeedWhenItComesOnStage) {
    FakeField field;
    field.speed = 0.5f;
    UnitSprite* u = unit(UnitKind::OldBarbarian, BtType::Lane, &field);
    EXPECT_FALSE(anyArmed(u));
    staged(u);
    EXPECT_TRUE(armed(u));
    EXPECT_FALSE(u->isScheduled(&UnitSprite::changeUnitStat)) << "no roster kind tires on the timer";
    EXPECT_FLOAT_EQ(u->btSpdMulti, 0.5f);

    // The attack recovery steps ATT back toward baseAtt every 3 x 0.5 s.
    u->att = u->baseAtt + 2;
    // The checks straddle each 1.5 s step: 1.45 s is just short of the first, 1.55 s just past it,
    // 3.05 s past the second. By 4.55 s a third step has come due, and ATT must not drop below
    // baseAtt.
    seconds(1.45f);
    EXPECT_EQ(u->att, u->baseAtt + 2);
    seconds(0.1f);
    EXPECT_EQ(u->att, u->baseAtt + 1);
    seconds(1.5f);
    EXPECT_EQ(u->att, u->baseAtt);
    seconds(1.5f);
    EXPECT_EQ(u->att, u->baseAtt);

    // Holds a reference so the unit can still be queried after its parent lets go of it; the
    // release below balances it.
    u->retain();
    u->removeFromParentAndCleanup(false);
    EXPECT_FALSE(anyArmed(u));
    u->release();
}

TEST_F(UnitTimersTest, UnitsOutsideARunningBattleArmNothing) {
    FakeField stopped;
    stopped.speed = 0.0f;
    EXPECT_FALSE(anyArmed(staged(unit(UnitKind::Soldier, BtType::Lane, &stopped))));
    EXPECT_FALSE(anyArmed(staged(unit(UnitKind::Soldier, BtType::DisplayOnly))));
}

// Fatigue comes with each skill use, never on a timer, whatever the flags say.
TEST_F(UnitTimersTest, ReschedulingReplacesTheTimersAndArmsNoFatigueTimer) {
    UnitSprite* u = staged(unit(UnitKind::Soldier, BtType::Lane));
    // Tired but not per use is the combination that would ask for a timer.
    u->isTired = true;
    u->isTiredPerUse = false;
    u->rescheduleByBtSpd(0.25f);
    EXPECT_TRUE(armed(u));
    EXPECT_FALSE(u->isScheduled(&UnitSprite::changeUnitStat));
    EXPECT_FLOAT_EQ(u->btSpdMulti, 0.25f);
    u->unscheduleAll();
    EXPECT_FALSE(anyArmed(u));
}

TEST_F(UnitTimersTest, FatigueTintsTheHeadRedderPerUseAndBlueWhenNoUseIsLeft) {
    UnitSprite* u = unit(UnitKind::Farmer, BtType::Lane);
    ASSERT_NE(u->skell_Node, nullptr);
    ASSERT_TRUE(u->isTired && u->isTiredPerUse);
    // Read before the call, because changeUnitStat adds sec_Tired onto the current delay.
    const float delay = u->skillDelayTime;
    u->cnt_SkillLeft = 3;
    u->changeUnitStat(0);
    EXPECT_FLOAT_EQ(u->skillDelayTime, delay + u->sec_Tired);
    EXPECT_FLOAT_EQ(u->co_FaceMul, 0.95f);
    const eng::Color4F tired = u->skell_Node->getSlotColor("head");
    EXPECT_FLOAT_EQ(tired.r, 1.0f);
    EXPECT_FLOAT_EQ(tired.g, 0.95f);
    EXPECT_FLOAT_EQ(tired.b, 0.95f);
    u->cnt_SkillLeft = 0;
    u->changeUnitStat(0);
    const eng::Color4F spent = u->skell_Node->getSlotColor("head");
    EXPECT_FLOAT_EQ(spent.r, 0.7f);
    EXPECT_FLOAT_EQ(spent.b, 1.0f);
    // Still 0.95 after the second call: the blue tint takes no further step off the multiplier.
    EXPECT_FLOAT_EQ(u->co_FaceMul, 0.95f);

    // Only the farmers show it on their face, and only producers tire.
    UnitSprite* tiredOther = unit(UnitKind::Soldier, BtType::Lane);
    tiredOther->isTired = tiredOther->isTiredPerUse = true;
    const float otherDelay = tiredOther->skillDelayTime;
    tiredOther->changeUnitStat(0);
    EXPECT_FLOAT_EQ(tiredOther->skillDelayTime, otherDelay + tiredOther->sec_Tired);
    EXPECT_EQ(tiredOther->skell_Node->getSlotColor("head"), eng::Color4F::WHITE);
    UnitSprite* fresh = unit(UnitKind::Soldier, BtType::Lane);
    const float freshDelay = fresh->skillDelayTime;
    fresh->changeUnitStat(0);
    EXPECT_FLOAT_EQ(fresh->skillDelayTime, freshDelay);
}

TEST_F(UnitTimersTest, OnlyArrivingEnemiesOfALaneBattleThatIsNotVersusMaySpeak) {
    FakeField lane;
    FakeField versus;
    versus.vs = true;
    struct Case {
        UnitKind kind;
        BtType mode;
        FakeField* field;
        bool isParty;
        bool maySpeak;
    };
    // The first row may speak; each later row changes one condition of it, so each condition is
    // shown to silence the unit by itself.
    const Case cases[] = {
        {UnitKind::OldBarbarian, BtType::Lane, &lane, false, true},
        {UnitKind::OldBarbarian, BtType::Lane, &lane, true, false},
        {UnitKind::Farmer, BtType::Lane, &lane, false, false},  // fixed
        {UnitKind::OldBarbarian, BtType::Lane, &versus, false, false},
        {UnitKind::OldBarbarian, BtType::Duel, &lane, false, false},
        {UnitKind::OldBarbarian, BtType::Lane, nullptr, false, false},
    };
    for (const Case& c : cases) {
        UnitSprite* u = unit(c.kind, c.mode, c.field, c.isParty, false, true);
        int said = 0;
        for (int i = 0; i < 400; ++i) said += u->rollSayingOnArrival();
        if (c.maySpeak) {
            // At even odds 400 rolls average 200 with a standard deviation of 10, so these bounds
            // lie five deviations out.
            EXPECT_GT(said, 150);
            EXPECT_LT(said, 250);
        } else {
            EXPECT_EQ(said, 0);
        }
    }
}

}  // namespace
