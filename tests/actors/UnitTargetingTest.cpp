#include <gtest/gtest.h>

#include "app/ElementChart.h"
#include "engine/LogCapture.h"
#include "engine/RefPtr.h"
#include "tests/actors/LaneFixture.h"

namespace {

class UnitTargetingTest : public LaneFixture {
protected:
    // A unit that stands where it is put and never strikes or is thrown back by a hit.
    UnitSprite* dummy(bool isParty, int32_t column, int32_t row) {
        UnitSprite* u = enter(UnitKind::Soldier, isParty, column, row);
        u->isSkillOnly = true;
        u->spd_Walk = 0.0f;
        u->maxHP = u->curHP = 1000000;
        return u;
    }
};

// The first opponent to have entered the field wins, even when another stands closer.
TEST_F(UnitTargetingTest, TheFirstOpponentToEnterIsAttackedNotTheNearest) {
    UnitSprite* far = dummy(false, 4, 2);
    UnitSprite* near = dummy(false, 3, 2);
    UnitSprite* hunter = enter(UnitKind::Soldier, true, 2, 2);
    hunter->range_Att = 50;
    ASSERT_TRUE(hunter->isAbleAttackTarget(hunter, far));
    EXPECT_TRUE(hunter->isSuccess_SearchTargetEnemy());
    EXPECT_EQ(hunter->targetEnemy, far);
    EXPECT_NE(hunter->targetEnemy, near);
    EXPECT_EQ(hunter->curActState, UnitActState::Attack);
}

// The lane search never finds an opponent on another row or one behind the searcher.
TEST_F(UnitTargetingTest, OpponentsOnOtherRowsOrBehindAreNeverFound) {
    struct Case {
        const char* what;
        bool isParty;
        int32_t column;
        int32_t opponentColumn;
        int32_t opponentRow;
    };
    const Case cases[] = {
        {"neighbouring row", true, 3, 3, 3},
        {"behind a player's unit", true, 4, 3, 2},
        {"behind an enemy", false, 3, 4, 2},
    };
    for (const Case& c : cases) {
        field.mine.clear();
        field.enemies.clear();
        UnitSprite* searcher = enter(UnitKind::Soldier, c.isParty, c.column, 2);
        searcher->range_Att = 50;
        dummy(!c.isParty, c.opponentColumn, c.opponentRow);
        EXPECT_FALSE(searcher->isSuccess_SearchTargetEnemy()) << c.what;
        EXPECT_EQ(searcher->targetEnemy, nullptr) << c.what;
    }
}

// The reach is (reach + 15) x 4 x s between the facing edges of the bodies; bodies that overlap
// and bodies at the same x are in reach; each side hits only ahead of itself.
TEST_F(UnitTargetingTest, ReachIsMeasuredBetweenTheFacingEdgesOfTheBodies) {
    UnitSprite* a = enter(UnitKind::Soldier, true, 0, 0);
    UnitSprite* t = enter(UnitKind::Soldier, false, 0, 0);
    const float edges = static_cast<float>(a->halfWidth + t->halfWidth);
    struct Case {
        int32_t reach;
        float gap;  // between the facing edges; negative when the bodies overlap
        bool inReach;
    };
    const Case cases[] = {{0, 30.0f, true},   {0, 31.0f, false}, {50, 130.0f, true},
                          {50, 131.0f, false}, {0, -20.0f, true}, {0, -edges, true}};
    for (const bool attackerIsParty : {true, false}) {
        UnitSprite* attacker = attackerIsParty ? a : t;
        UnitSprite* target = attackerIsParty ? t : a;
        const float ahead = attackerIsParty ? 1.0f : -1.0f;
        attacker->setPositionX(400.0f);
        for (const Case& c : cases) {
            attacker->range_Att = c.reach;
            target->setPositionX(400.0f + ahead * (c.gap + edges));
            EXPECT_EQ(attacker->isAbleAttackTarget(attacker, target), c.inReach) << c.reach << " " << c.gap;
        }
        target->setPositionX(400.0f - ahead);
        EXPECT_FALSE(attacker->isAbleAttackTarget(attacker, target)) << "just behind, overlapping";
    }
    EXPECT_FALSE(a->isAbleAttackTarget(a, nullptr));
    UnitSprite* duel = unit(UnitKind::Soldier, BtType::Duel, &field);
    EXPECT_TRUE(duel->isAbleAttackTarget(duel, t)) << "outside lane battles every opponent is in reach";
}

// A jail finds targets up to 400 x s away on its row, either way, though it never strikes.
TEST_F(UnitTargetingTest, AJailReaches400PointsEitherWay) {
    UnitSprite* jail = enter(UnitKind::SpaceJail, false, 4, 1);
    ASSERT_TRUE(jail->isSkillOnly);
    UnitSprite* behind = dummy(true, 8, 1);
    behind->setPositionX(jail->getPositionX() + 200.0f);
    EXPECT_TRUE(jail->isSuccess_SearchTargetEnemy());
    EXPECT_EQ(jail->targetEnemy, behind);
    EXPECT_EQ(jail->curActState, UnitActState::Ready) << "a skill-only unit does not attack";
    behind->setPositionX(jail->getPositionX() + 201.0f);
    EXPECT_FALSE(jail->isAbleAttackTarget(jail, behind));
    behind->setPositionX(jail->getPositionX() - 200.0f);
    EXPECT_TRUE(jail->isAbleAttackTarget(jail, behind));

    // Other skill-only units find nothing.
    UnitSprite* farmer = enter(UnitKind::Farmer, false, 5, 1);
    farmer->targetEnemy = nullptr;
    EXPECT_FALSE(farmer->isSuccess_SearchTargetEnemy());
}

// The strike lands fr_AttImp / 30 s after the attack motion starts, with the element multiplier
// times the attack multiplier, which it uses up; the lock holds until the motion's end.
TEST_F(UnitTargetingTest, TheStrikeLandsAtTheImpactFrameWithTheElementMultiplier) {
    struct Case {
        UnitKind attackerKind;
        UnitKind targetKind;
        float attackMultiplier;
    };
    // The Werewolf is Muscular, the Soldier has no element.
    const Case cases[] = {{UnitKind::Werewolf, UnitKind::Soldier, 1.0f},
                          {UnitKind::Soldier, UnitKind::Werewolf, 1.0f},
                          {UnitKind::Soldier, UnitKind::Soldier, 3.0f}};
    for (const Case& c : cases) {
        field.mine.clear();
        field.enemies.clear();
        field.sparks.clear();
        UnitSprite* hunter = enter(c.attackerKind, true, 2, 4);
        hunter->skType = UnitSkType::None;  // no skill takes the place of the swing
        hunter->curMulAtt = c.attackMultiplier;
        UnitSprite* prey = dummy(false, 3, 4);
        prey->unitKind = toInt(c.targetKind);
        prey->eleType = c.targetKind == UnitKind::Werewolf ? EleType::Muscular : EleType::None;
        const float expected = ElementChart::calc_DamageMul_Att_Def(hunter->eleType, prey->eleType) * c.attackMultiplier;
        laneFrame();
        ASSERT_EQ(hunter->curMotion, UnitMotion::Attack);
        EXPECT_TRUE(hunter->isAttackAnimating);
        const int impact = hunter->fr_AttImp * 2;  // frames at 60 a second
        laneFrames(impact - 2);
        EXPECT_EQ(prey->curHP, prey->maxHP) << "not before the impact frame";
        laneFrames(2);
        EXPECT_LT(prey->curHP, prey->maxHP);
        EXPECT_FLOAT_EQ(prey->lastDamMul, expected);
        EXPECT_EQ(prey->lastAttacker, hunter);
        EXPECT_FLOAT_EQ(hunter->curMulAtt, 1.0f) << "one strike uses it up";
        EXPECT_TRUE(hunter->isAttackAnimating);
        frames(static_cast<unsigned>(hunter->fr_AttTot - hunter->fr_AttImp) * 2);
        EXPECT_FALSE(hunter->isAttackAnimating);
        laneFrame();
        EXPECT_TRUE(hunter->isAttackAnimating) << "the next motion starts on the first frame after";
    }
    EXPECT_FLOAT_EQ(ElementChart::calc_DamageMul_Att_Def(EleType::Muscular, EleType::None), 2.0f);
    EXPECT_FLOAT_EQ(ElementChart::calc_DamageMul_Att_Def(EleType::None, EleType::Muscular), 0.5f);
}

// A strike without a target only logs; a skill-only unit's motion strikes nothing, yet uses up
// the multiplier; a strike on a unit that can no longer be hit does nothing.
TEST_F(UnitTargetingTest, StrikesThatCannotLand) {
    UnitSprite* hunter = enter(UnitKind::Soldier, true, 2, 0);
    eng::LogCapture log;
    hunter->attackTarget();
    EXPECT_TRUE(log.contains("UnitSprite::attackTarget 에서 targetEnemy 이 없어서 리턴"));

    UnitSprite* prey = dummy(false, 3, 0);
    hunter->targetEnemy = prey;
    hunter->isSkillOnly = true;
    hunter->curMulAtt = 2.0f;
    hunter->attackTarget();
    EXPECT_EQ(prey->curHP, prey->maxHP);
    EXPECT_FLOAT_EQ(hunter->curMulAtt, 1.0f);

    hunter->isSkillOnly = false;
    prey->curActState = UnitActState::Leaving;
    hunter->attackTarget();
    EXPECT_EQ(prey->curHP, prey->maxHP);
}

// A unit that falls or leaves is let go by every opponent, as target and as attacker.
TEST_F(UnitTargetingTest, ReleasingLinksClearsTargetsAndAttackers) {
    UnitSprite* me = dummy(true, 2, 1);
    UnitSprite* a = dummy(false, 3, 1);
    UnitSprite* b = dummy(false, 4, 1);
    a->targetEnemy = me;
    b->lastAttacker = me;
    me->targetEnemy = a;
    me->lastAttacker = b;
    me->releaseTargetingToMe();
    EXPECT_EQ(a->targetEnemy, nullptr);
    EXPECT_EQ(b->lastAttacker, nullptr);
    EXPECT_EQ(me->targetEnemy, a) << "its own links stay";
    me->releaseTargetingOfMine();
    EXPECT_EQ(me->targetEnemy, nullptr);
    EXPECT_EQ(me->lastAttacker, nullptr);

    eng::LogCapture log;
    unit(UnitKind::Soldier, BtType::Lane)->releaseTargetingToMe();
    EXPECT_TRUE(log.contains("releaseTargetingToMe 호출 - battleBaseLayer 가 없어서 그냥 리턴!"));
}

// Duels: an avoider at least half its avoid distance from home dodges; a dodge grows its attack
// multiplier and readies its next turn (and the player's attack button), a failed one resets it.
TEST_F(UnitTargetingTest, ADuelAvoidIsJudgedByTheDistanceFromHome) {
    FakeDuelField duel;
    UnitSprite* u = unit(UnitKind::Soldier, BtType::Duel, &duel);
    u->fadeToFull(0);
    duel.controlUnit = u;
    u->curActState = UnitActState::Avoid;
    u->dis_MaxAvoid = 100.0f;
    u->pos_Home = eng::Vec2(0, 0);
    u->curTurn = 3.0f;
    u->setPosition(eng::Vec2(49.0f, 0));
    EXPECT_FALSE(u->isSuccessAvoid_Distance(true, u->pos_Home));
    u->curMulAtt = 4.0f;
    EXPECT_TRUE(u->isAbleDamage(true)) << "caught";
    EXPECT_FLOAT_EQ(u->curMulAtt, 1.0f);
    EXPECT_TRUE(u->avoidBadSpr->isVisible());

    u->setPosition(eng::Vec2(50.0f, 0));
    EXPECT_TRUE(u->isSuccessAvoid_Distance(false, u->pos_Home));
    EXPECT_FLOAT_EQ(u->curMulAtt, 1.0f) << "asking changes nothing";
    EXPECT_FALSE(u->isAbleDamage(true)) << "dodged";
    EXPECT_FLOAT_EQ(u->curMulAtt, u->mul_AttGrowth);
    EXPECT_FLOAT_EQ(u->curTurn, 0.0f);
    EXPECT_EQ(duel.attackButtonReadies, 1);
    EXPECT_GE(duel.statusRefreshes, 2) << "the widget shows each change of the controlled unit's multiplier";
    EXPECT_TRUE(u->avoidOkSpr->isVisible());

    // A duel strike needs no reach and adds half a second to the striker's turn delay.
    UnitSprite* foe = unit(UnitKind::Soldier, BtType::Duel, &duel, false);
    foe->fadeToFull(0);
    foe->pos_Home = foe->getPosition();
    u->curActState = UnitActState::Ready;
    u->targetEnemy = foe;
    u->attackTarget();
    EXPECT_FLOAT_EQ(u->cnt_DuelAtt, 0.5f);
    EXPECT_LT(foe->curHP, foe->maxHP);
}

}  // namespace
