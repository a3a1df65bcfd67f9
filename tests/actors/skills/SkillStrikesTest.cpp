#include <gtest/gtest.h>

#include "app/ElementChart.h"
#include "tests/actors/SkillFixture.h"

namespace {

class SkillStrikesTest : public SkillFixture {
protected:
    // A caster of the type with its target in front of it.
    UnitSprite* striker(UnitSkType type, UnitSprite*& target, UnitTier targetTier = UnitTier::Normal) {
        clearField();
        UnitSprite* u = caster(UnitKind::Golem, true, 3, 2);
        u->skType = type;
        target = dummy(UnitKind::Soldier, false, 4, 2, 1000);
        target->unitTier = targetTier;
        u->targetEnemy = target;
        return u;
    }
    static float mul(const UnitSprite* a, const UnitSprite* t) {
        return ElementChart::calc_DamageMul_Att_Def(a->eleType, t->eleType);
    }
    // Share of `n` uses of the type that kill a fresh target of the tier and level.
    float killShare(UnitSkType type, UnitTier tier, int32_t targetLevel, int n) {
        int kills = 0;
        for (int i = 0; i < n; ++i) {
            UnitSprite* t = nullptr;
            UnitSprite* u = striker(type, t, tier);
            t->unitLevel = targetLevel;
            u->bodyHeight = 4 * t->bodyHeight;
            u->runSkillEffect_Per_SkType();
            kills += t->curHP == 0;
        }
        return static_cast<float>(kills) / static_cast<float>(n);
    }
};

// The plain strikes add to the element multiplier; the drawn sword kills outright.
TEST_F(SkillStrikesTest, PlainStrikesByType) {
    struct Case {
        UnitSkType type;
        float bonus;  // added to the element multiplier; negative: the multiplier is 1.0
        bool kills;
    };
    for (const Case& c : {Case{UnitSkType::StrikeSlash, 2.5f, false}, Case{UnitSkType::StrikeSmash, 1.8f, false},
                          Case{UnitSkType::StrikeDraw, -1, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UnitSprite* t = nullptr;
        UnitSprite* u = striker(c.type, t);
        u->runSkillEffect_Per_SkType();
        if (!c.kills) {
            EXPECT_EQ(t->lastAttacker, u) << "a fallen unit forgets its attacker";
        }
        EXPECT_FLOAT_EQ(t->lastDamMul, c.bonus < 0 ? 1.0f : mul(u, t) + c.bonus);
        EXPECT_EQ(t->curHP == 0, c.kills);
    }
}

// A target gone or no longer damageable at the hit frame takes nothing.
TEST_F(SkillStrikesTest, NoStrikeWithoutADamageableTarget) {
    for (int type = 37; type <= 44; ++type) {
        SCOPED_TRACE(type);
        for (int variant = 0; variant < 2; ++variant) {
            UnitSprite* t = nullptr;
            UnitSprite* u = striker(static_cast<UnitSkType>(type), t);
            t->att = 100;
            if (variant == 0) {
                u->targetEnemy = nullptr;
            } else {
                t->curActState = UnitActState::Stone;
            }
            u->runSkillEffect_Per_SkType();
            EXPECT_EQ(t->curHP, 1000);
            EXPECT_EQ(t->att, 100);
            EXPECT_EQ(t->lastAttacker, nullptr);
        }
    }
}

// Xenox's strike kills every damageable opponent on the target's tile and nobody elsewhere.
TEST_F(SkillStrikesTest, XenosStrikeKillsEveryoneOnTheTargetsTile) {
    UnitSprite* t = nullptr;
    UnitSprite* u = striker(UnitSkType::StrikeXeno, t);
    UnitSprite* sharing = dummy(UnitKind::Zombie, false, 4, 2, 1000);
    UnitSprite* beside = dummy(UnitKind::Zombie, false, 5, 2, 1000);
    UnitSprite* ally = dummy(UnitKind::Zombie, true, 4, 2, 1000);
    u->runSkillEffect_Per_SkType();
    EXPECT_EQ(t->curHP, 0);
    EXPECT_EQ(sharing->curHP, 0);
    EXPECT_EQ(beside->curHP, 1000);
    EXPECT_EQ(ally->curHP, 1000);
}

// The Ogre eats its target whole, drawing it to its mouth; a higher level resists up to half the
// time, and a Legend or Cosmic half the time.
TEST_F(SkillStrikesTest, TheOgreEatsItsTarget) {
    UnitSprite* t = nullptr;
    UnitSprite* u = striker(UnitSkType::StrikeEat, t);
    u->runSkillEffect_Per_SkType();
    EXPECT_EQ(t->curHP, 0);
    EXPECT_FLOAT_EQ(t->lastDamMul, 1.0f);
    seconds(static_cast<float>(t->fr_DamTot) / kFrames + 0.05f);
    const eng::Vec2 mouth = u->getPosition() + eng::Vec2(0, 0.7f * static_cast<float>(u->halfHeight()));
    EXPECT_NEAR(t->getPositionX(), mouth.x, 0.01f);
    EXPECT_NEAR(t->getPositionY(), mouth.y, 0.01f);

    EXPECT_FLOAT_EQ(killShare(UnitSkType::StrikeEat, UnitTier::Normal, 1, 20), 1.0f);
    EXPECT_NEAR(killShare(UnitSkType::StrikeEat, UnitTier::Normal, 30, 200), 0.5f, 0.12f);
    EXPECT_NEAR(killShare(UnitSkType::StrikeEat, UnitTier::Cosmic, 1, 200), 0.5f, 0.12f);
}

// The kick throws a walker 480 to 800 x s toward its own side (when the hit's reaction roll keeps
// the throw) and never moves a fixed target.
TEST_F(SkillStrikesTest, TheKickThrowsAWalkerTowardItsOwnSide) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        int throws = 0;
        for (int i = 0; i < 12; ++i) {
            UnitSprite* t = nullptr;
            UnitSprite* u = striker(UnitSkType::StrikeKick, t);
            t->isFixed = fixed;
            const float x = t->getPositionX();
            u->runSkillEffect_Per_SkType();
            EXPECT_FLOAT_EQ(t->lastDamMul, mul(u, t) + 1.2f);
            seconds(static_cast<float>(t->fr_DownTot) / kFrames + 0.05f);
            const float moved = t->getPositionX() - x;
            if (moved == 0.0f) continue;
            ++throws;
            EXPECT_GE(moved, 480.0f * kScale);
            EXPECT_LT(moved, 800.0f * kScale) << "an enemy is thrown rightward";
        }
        EXPECT_EQ(throws > 0, !fixed);
    }
}

// The foot press crushes a target under 0.8 x the caster's height by its tier: a Normal one
// always, a Cosmic one never, nor any taller target.
TEST_F(SkillStrikesTest, TheFootPressCrushesShortTargets) {
    EXPECT_FLOAT_EQ(killShare(UnitSkType::StrikePress, UnitTier::Normal, 1, 20), 1.0f);
    EXPECT_FLOAT_EQ(killShare(UnitSkType::StrikePress, UnitTier::Cosmic, 1, 20), 0.0f);
    EXPECT_NEAR(killShare(UnitSkType::StrikePress, UnitTier::Unique, 1, 200), 0.5f, 0.12f);

    UnitSprite* t = nullptr;
    UnitSprite* u = striker(UnitSkType::StrikePress, t);
    u->bodyHeight = t->bodyHeight;
    u->runSkillEffect_Per_SkType();
    EXPECT_GT(t->curHP, 0) << "as tall as the caster";
    EXPECT_FLOAT_EQ(t->lastDamMul, mul(u, t) + 0.4f);
}

// Demona's claw halves the target's attack and says so at the target.
TEST_F(SkillStrikesTest, TheClawHalvesTheTargetsAttack) {
    UnitSprite* t = nullptr;
    UnitSprite* u = striker(UnitSkType::StrikeClaw, t);
    t->att = 91;
    u->runSkillEffect_Per_SkType();
    EXPECT_EQ(t->att, 45);
    EXPECT_EQ(t->curHP, 1000);
    ASSERT_EQ(field.strings.size(), 1u);
    EXPECT_EQ(field.strings[0].text, "Att -50%");
    EXPECT_EQ(field.strings[0].pos, t->getPosition());
}

}  // namespace
