#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/RefPtr.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/LaneFixture.h"

namespace {

// Seconds of a motion's frames at 30 a second.
float motionSeconds(int32_t frames) { return static_cast<float>(frames) / 30.0f; }

class UnitReactionTest : public LaneFixture {
protected:
    // A hit that keeps its reaction whatever the tier roll: the attacker's tier lies 7 above.
    static void strike(UnitSprite* u, int32_t att, UnitSprite* attacker, DamMotion motion = DamMotion::Normal,
                       bool isInstantKill = false) {
        u->damageJudge(u->getPosition(), att, 1.0f, attacker, static_cast<UnitTier>(static_cast<int32_t>(u->unitTier) + 7),
                       StainNormal, isInstantKill, motion);
    }
    // A unit that stands where it is put and takes strikes.
    UnitSprite* stander(bool isParty, int32_t column, int32_t row) {
        UnitSprite* u = enter(UnitKind::Soldier, isParty, column, row);
        u->isSkillOnly = true;
        u->spd_Walk = 0.0f;
        return u;
    }
};

// A flinch holds the unit in state 3 for its damage motion; then it turns on its attacker when
// that one is an opponent on its row in reach, else it walks on (a fixed unit waits).
TEST_F(UnitReactionTest, AFlinchHoldsTheUnitThenItTurnsOnItsAttacker) {
    struct Case {
        const char* what;
        UnitKind kind;
        int32_t attackerColumn;
        UnitActState after;
    };
    const Case cases[] = {
        {"attacker in reach", UnitKind::Soldier, 3, UnitActState::Attack},
        {"attacker out of reach", UnitKind::Soldier, 8, UnitActState::Walk},
        {"fixed unit", UnitKind::Farmer, 8, UnitActState::Ready},
    };
    for (const Case& c : cases) {
        field.mine.clear();
        field.enemies.clear();
        UnitSprite* u = enter(c.kind, true, 2, 1);
        u->isSkillOnly = false;
        u->per_Poise = -10;  // every hit flinches
        UnitSprite* attacker = stander(false, c.attackerColumn, 1);
        strike(u, 1, attacker);
        EXPECT_EQ(u->curActState, UnitActState::Hit) << c.what;
        EXPECT_EQ(u->curMotion, UnitMotion::Damage) << c.what;
        EXPECT_EQ(u->skell_Node->getAnimationName(), "damage") << c.what;
        frames(static_cast<unsigned>(u->fr_DamTot * 2) - 2);
        EXPECT_EQ(u->curActState, UnitActState::Hit) << c.what;
        frames(3);
        EXPECT_EQ(u->curActState, c.after) << c.what;
        EXPECT_EQ(u->targetEnemy, attacker) << c.what;
        EXPECT_EQ(u->lastAttacker, nullptr) << c.what;
        EXPECT_FALSE(u->isAttackAnimating);
        EXPECT_TRUE(u->hpBar_Fill->isVisible());
    }
}

// Without a flinch the unit keeps its state and its motion through the hit.
TEST_F(UnitReactionTest, WithoutAFlinchTheUnitKeepsItsStateAndMotion) {
    UnitSprite* u = enter(UnitKind::Soldier, true, 0, 2);
    laneFrame();
    ASSERT_EQ(u->curActState, UnitActState::Walk);
    u->per_Poise = 1000;
    strike(u, 1, nullptr);
    EXPECT_EQ(u->curActState, UnitActState::Walk);
    EXPECT_EQ(u->curMotion, UnitMotion::Walk);
    const float x = u->getPositionX();
    laneFrames(5);
    EXPECT_GT(u->getPositionX(), x) << "it walks on during the hit";
}

// A fallen unit is locked down and can no longer be hit; it leaves 2 s after its down motion,
// freeing a fixed unit's tile; a fallen enemy counts for the unit achievements.
TEST_F(UnitReactionTest, AFallenUnitGoesDownAndLeaves) {
    for (const bool isParty : {false, true}) {
        field.missions.clear();
        field.exited.clear();
        UnitSprite* farmer = enter(UnitKind::Farmer, isParty, isParty ? 1 : 7, 3);
        farmer->curTile->isFilled = true;
        const eng::RefPtr<UnitSprite> keep(farmer);
        strike(farmer, 1, nullptr, DamMotion::Normal, true);
        EXPECT_EQ(farmer->curHP, 0);
        EXPECT_TRUE(farmer->isAttackAnimating);
        EXPECT_EQ(farmer->curActState, UnitActState::Leaving);
        EXPECT_EQ(farmer->curMotion, UnitMotion::Down);
        EXPECT_EQ(farmer->skell_Node->getAnimationName(), "down");
        EXPECT_FALSE(farmer->hpBar_Base->isVisible());
        EXPECT_FALSE(farmer->curTile->isFilled);
        EXPECT_FALSE(farmer->isAbleDamage(false));
        EXPECT_FALSE(farmer->isAbleDamage_Include_Down(false));
        eng::LogCapture log;
        laneSeconds(motionSeconds(farmer->fr_DownTot) + 0.05f);
        EXPECT_TRUE(log.contains("유닛스프라이트::데미지컴플리트 핸들러에서 에너지 없어서 파괴 수순으로."));
        EXPECT_FALSE(farmer->is_Died);
        laneSeconds(2.0f);
        EXPECT_TRUE(farmer->is_Died);
        EXPECT_EQ(field.exited.size(), 1u);
        ASSERT_EQ(field.missions.size(), isParty ? 0u : 1u);
        if (!isParty) {
            EXPECT_EQ(field.missions[0].type, Ach_MiType::BroughtDown);
        }
    }
}

// Eaten: the body jumps to the eater, spins, shrinks and fades with its shadow hidden.
// Kicked down: a survivor is thrown and immune for the whole throw, then fights on.
// Foot-pressed: the skeleton flattens to a fifth of its height.
TEST_F(UnitReactionTest, EatenKickedDownAndFootPressed) {
    UnitSprite* eaten = stander(false, 5, 0);
    const eng::Vec2 mouth = eaten->getPosition() + eng::Vec2(-60.0f, 10.0f);
    eng::LogCapture log;
    eaten->damageJudge(mouth, 1, 1.0f, nullptr, static_cast<UnitTier>(7), StainNormal, true, DamMotion::Eaten);
    EXPECT_TRUE(log.contains("eatedFunc 호출"));
    EXPECT_EQ(eaten->curActState, UnitActState::Leaving);
    EXPECT_FALSE(eaten->shadowSpr->isVisible());
    EXPECT_FALSE(eaten->hpBar_Fill->isVisible());
    frames(static_cast<unsigned>(eaten->fr_DamTot * 2) + 1);
    EXPECT_EQ(eaten->getPosition(), mouth);
    EXPECT_NEAR(eaten->getScale(), 0.2f, 1e-4);
    frames(60);
    EXPECT_EQ(eaten->skell_Node->getOpacity(), 0);

    UnitSprite* kicked = stander(false, 6, 2);
    kicked->maxHP = kicked->curHP = 1000;
    strike(kicked, 1, nullptr, DamMotion::KickedDown);
    EXPECT_GT(kicked->curHP, 0);
    EXPECT_EQ(kicked->curActState, UnitActState::Leaving);
    EXPECT_TRUE(kicked->isAttackAnimating);
    frames(20);
    EXPECT_GT(kicked->getPositionY(), kicked->curTile->getPositionY()) << "in the air";
    const int32_t hp = kicked->curHP;
    strike(kicked, 100, nullptr);
    EXPECT_EQ(kicked->curHP, hp) << "immune while thrown";
    frames(static_cast<unsigned>(kicked->fr_DownTot * 2));
    EXPECT_EQ(kicked->curActState, UnitActState::Ready) << "a skill-only unit returns to ready";
    EXPECT_FALSE(kicked->isAttackAnimating);
    EXPECT_NEAR(kicked->getPositionY(), kicked->curTile->getPositionY(), 0.01f);

    UnitSprite* pressed = stander(false, 7, 3);
    pressed->curHP = 0;
    pressed->footPressFunc(pressed->getPosition());
    frames(10);
    const float s = kScale * pressed->spineScale;
    EXPECT_NEAR(pressed->skell_Node->getScaleX(), s, 1e-4);
    EXPECT_NEAR(pressed->skell_Node->getScaleY(), 0.2f * s, 1e-4);
}

// A rebirth unit with a use left comes back with full HP from a normal fall; eaten, killed
// outright or without uses it stays down.
TEST_F(UnitReactionTest, ARebirthUnitComesBackOnceFromANormalFall) {
    struct Case {
        const char* what;
        DamMotion motion;
        bool isInstantKill;
        int32_t uses;
        bool reborn;
    };
    const Case cases[] = {
        {"normal fall", DamMotion::Normal, false, 1, true},
        {"eaten", DamMotion::Eaten, false, 1, false},
        {"killed outright", DamMotion::Normal, true, 1, false},
        {"no use left", DamMotion::Normal, false, 0, false},
    };
    for (const Case& c : cases) {
        UnitSprite* phoenix = enter(UnitKind::Phoenix, false, 6, 4);
        ASSERT_EQ(phoenix->skType, UnitSkType::Rebirth);
        phoenix->cnt_SkillLeft = c.uses;
        const eng::RefPtr<UnitSprite> keep(phoenix);
        strike(phoenix, 100000000, nullptr, c.motion, c.isInstantKill);
        ASSERT_EQ(phoenix->curHP, 0) << c.what;
        laneSeconds(motionSeconds(phoenix->fr_DownTot) + 0.1f);
        EXPECT_EQ(phoenix->curHP, c.reborn ? phoenix->maxHP : 0) << c.what;
        if (c.reborn) {
            EXPECT_EQ(phoenix->cnt_SkillLeft, 0);
            EXPECT_FALSE(phoenix->isAttackAnimating);
            EXPECT_NE(phoenix->curActState, UnitActState::Leaving);
            laneSeconds(3.0f);
            EXPECT_FALSE(phoenix->is_Died);
            EXPECT_EQ(phoenix->skell_Node->getOpacity(), 255) << "it grows and fades back in";
        }
        field.enemies.clear();
    }
}

// A charmed unit survives its first three completed hits charmed for certain; after that each
// completed hit ends the charm in 40 of 100 cases.
TEST_F(UnitReactionTest, ACharmWearsOffAfterItsSureHits) {
    int freed = 0;
    const int units = 300;
    for (int i = 0; i < units; ++i) {
        UnitSprite* u = stander(false, 4, i % 5);
        u->runTemptation(false);
        ASSERT_TRUE(u->isCharmed);
        for (int n = 0; n < 3; ++n) u->damageCompleteHandler(false);
        EXPECT_TRUE(u->isCharmed);
        u->damageCompleteHandler(false);
        freed += u->isCharmed ? 0 : 1;
        field.mine.clear();
        field.enemies.clear();
    }
    EXPECT_NEAR(freed, units * 0.4, units * 0.08);
}

// A fallen jail lets its prisoners go to its opponents' side, at its x on their own rows; its
// self-destruction takes them along, each brought beside it and shrunk.
TEST_F(UnitReactionTest, AJailsPrisonersGoFreeOrFallWithIt) {
    UnitSprite* jail = enter(UnitKind::SpaceJail, false, 6, 2);
    UnitSprite* a = stander(true, 1, 1);
    UnitSprite* b = stander(true, 2, 3);
    for (UnitSprite* p : {a, b}) {
        field.mine.eraseObject(p);
        jail->prisonUnitArr.pushBack(p);
    }
    strike(jail, 1, nullptr, DamMotion::Normal, true);
    laneSeconds(motionSeconds(jail->fr_DownTot) + 0.1f);
    EXPECT_TRUE(jail->prisonUnitArr.empty());
    EXPECT_TRUE(field.mine.contains(a) && field.mine.contains(b));
    EXPECT_EQ(a->getPosition(), eng::Vec2(jail->getPositionX(), tile(1, 1)->getPositionY()));
    EXPECT_EQ(b->getPositionX(), jail->getPositionX());

    UnitSprite* other = enter(UnitKind::SpaceJail, false, 6, 0);
    UnitSprite* c = stander(true, 1, 0);
    field.mine.eraseObject(c);
    other->prisonUnitArr.pushBack(c);
    const float scale = c->getScale();
    other->suicideSelf();
    EXPECT_EQ(c->curHP, 0);
    EXPECT_EQ(other->curHP, 0);
    EXPECT_EQ(c->getPositionX(), other->getPositionX());
    EXPECT_NEAR(c->getScale(), scale * 0.25f, 1e-4);
}

// A jail hit while it holds a target turns to its attacker and is not held in its flinch.
TEST_F(UnitReactionTest, AJailHitWhileHoldingATargetActsAgain) {
    UnitSprite* jail = enter(UnitKind::SpaceJail, false, 6, 4);
    UnitSprite* held = stander(true, 5, 4);
    UnitSprite* attacker = stander(true, 4, 4);
    jail->targetEnemy = held;
    jail->per_Poise = -10;
    strike(jail, 1, attacker);
    EXPECT_EQ(jail->curActState, UnitActState::Hit);
    frames(static_cast<unsigned>(jail->fr_DamTot * 2) + 2);
    EXPECT_EQ(jail->targetEnemy, attacker);
    EXPECT_EQ(jail->curActState, UnitActState::Ready);
}

// A fallen enemy of a stage battle comes back at level 1 (or the infinite run's level) with the
// roster's values, its attack multiplier reset and its former base attack; released again, it
// can act and be hit only after its 1 s fade-in.
TEST_F(UnitReactionTest, ARevivedEnemyIsNewAgain) {
    for (const int32_t level : {1, 6}) {
        field.recycledLevel = level;
        UnitSprite* u = UnitSprite::create(false, nullptr, 9, LangType::English, BtType::Lane, &field, 0,
                                           UnitKind::Werewolf, 0, 0, false, false, false);
        u->fadeToFull(0);
        u->setPosition(tile(6, 2)->getPosition());
        field.enemies.pushBack(u);
        field.layer->addChild(u);
        const eng::RefPtr<UnitSprite> keep(u);
        const int32_t base = u->baseAtt;
        u->att += 30;
        u->curMulAtt = 4.0f;
        u->adjRandomBuff(20);
        strike(u, 1, nullptr, DamMotion::Normal, true);
        laneSeconds(motionSeconds(u->fr_DownTot) + 2.1f);
        ASSERT_TRUE(u->is_Died);
        laneFrame();
        ASSERT_FALSE(field.enemies.contains(u)) << "the battle takes the fallen enemy off";
        eng::LogCapture log;
        u->recoverStatFromDeath();
        // A roster read lives until the frame ends: read it within this frame.
        const UnitSprite* fresh = UnitSprite::create(true, nullptr, level, LangType::English, BtType::Lane, nullptr, 0,
                                                     UnitKind::Werewolf, 0, 0, false, false, false);
        EXPECT_TRUE(log.contains("죽었던 적을 세탁해서 다시 대기 상태로 복구 - 종류:19"));
        EXPECT_EQ(u->unitLevel, level);
        EXPECT_EQ(u->maxHP, fresh->maxHP);
        EXPECT_EQ(u->curHP, fresh->maxHP);
        EXPECT_EQ(u->att, fresh->att);
        EXPECT_FLOAT_EQ(u->spd_Walk, fresh->spd_Walk);
        EXPECT_EQ(u->per_Poise, fresh->per_Poise);
        EXPECT_EQ(u->cnt_SkillLeft, fresh->max_CtSkill);
        EXPECT_FLOAT_EQ(u->skillDelayTime, fresh->skillDelayTime);
        EXPECT_FLOAT_EQ(u->curMulAtt, 1.0f);
        EXPECT_EQ(u->baseAtt, base) << "its attack drifts back toward the former one";
        EXPECT_FALSE(u->is_Died);
        EXPECT_FALSE(u->isAttackAnimating);
        EXPECT_EQ(u->curActState, UnitActState::Ready);
        EXPECT_EQ(u->skell_Node->getAnimationName(), "wait") << "a new skeleton";
        EXPECT_TRUE(u->hpBar_Fill->isVisible());

        // Released again on a tile of the field.
        u->curTile = tile(7, 2);
        u->lineY = 2;
        u->setPosition(u->curTile->getPosition());
        u->pos_Walk = rowEnd(false, 2, u->getPositionY());
        field.enemies.pushBack(u);
        field.layer->addChild(u);
        u->rebootAppear();
        EXPECT_FALSE(u->isAbleDamage(false));
        laneSeconds(0.9f);
        EXPECT_FALSE(u->isAbleDamage(false));
        laneSeconds(0.2f);
        EXPECT_TRUE(u->isAbleDamage(false));
        EXPECT_EQ(u->skell_Node->getOpacity(), 255);
        field.enemies.clear();
    }
}

}  // namespace
