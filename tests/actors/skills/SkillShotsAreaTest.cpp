#include <gtest/gtest.h>

#include <vector>

#include "app/ElementChart.h"
#include "engine/LogCapture.h"
#include "engine/Sprite.h"
#include "tests/actors/SkillFixture.h"

namespace {

class SkillShotsAreaTest : public SkillFixture {
protected:
    static float mul(EleType attacker, const UnitSprite* t) {
        return ElementChart::calc_DamageMul_Att_Def(attacker, t->eleType);
    }
    // Hits of the caster this use: the targets it struck last.
    static bool struck(const UnitSprite* t, const UnitSprite* by) { return t->lastAttacker == by; }
};

// Every shooting type launches its projectile kind from the caster's tile with its range; the
// three-row types also fire on the rows above and below. Without an opponent ahead, the arrows
// and the cannon ball fly their longest.
TEST_F(SkillShotsAreaTest, ShootingTypesLaunchTheirKindWithItsRange) {
    struct Case {
        UnitSkType type;
        BulletKind kind;
        int32_t range;
        std::size_t shots;
    };
    using T = UnitSkType;
    using K = BulletKind;
    const Case cases[] = {
        {T::ShotDragonBreath, K::DragonBreath, 9, 1},   {T::ShotFlameCannon, K::FlameCannon, 9, 1},
        {T::ShotArrow, K::Arrow, 7, 1},                 {T::ShotBurningArrow, K::BurningArrow, 8, 1},
        {T::ShotAcid, K::AcidBomb, 5, 1},               {T::ShotBubble, K::SleepyBubble, 5, 1},
        {T::ShotKiss, K::CharmingKiss, 5, 1},           {T::ShotRequiem, K::Requiem, 8, 1},
        {T::ShotCannon, K::CannonBall, 10, 1},          {T::ShotRevolver, K::GunBullet, 8, 1},
        {T::ShotShotgun, K::GunBullet, 9, 3},           {T::ShotDragonSlave, K::DragonSlaveWave, 9, 1},
        {T::ShotSwordBlast, K::SwordBlast, 6, 1},       {T::ShotCircleOfLight, K::EnergyBall, 9, 1},
        {T::ShotCruelSlash, K::SwordBlast, 9, 3},       {T::ShotGigaSlash, K::GigaSlash, 9, 1},
        {T::ShotWindBreath, K::WindBreath, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        clearField();
        UnitSprite* u = caster(UnitKind::Cowboy, true, 2, 2);
        u->skType = c.type;
        u->runSkillEffect_Per_SkType();
        ASSERT_EQ(field.bullets.size(), c.shots);
        std::vector<int32_t> rows;
        for (std::size_t i = 0; i < field.bullets.size(); ++i) {
            const BulletSprite* b = field.bullets.at(i);
            EXPECT_EQ(b->bulletKind, c.kind);
            EXPECT_EQ(b->rangeX, c.range);
            EXPECT_TRUE(b->isParty);
            EXPECT_EQ(b->unitTier, u->unitTier);
            rows.push_back(b->row);
        }
        EXPECT_EQ(rows.front(), 2) << "the first from the caster's own row";
        if (c.shots == 3) {
            EXPECT_EQ(rows, (std::vector<int32_t>{2, 1, 3}));
        }
    }
    // On the top row the three-row types find no row above.
    clearField();
    UnitSprite* top = caster(UnitKind::Farrowmere, false, 6, 0);
    top->runSkillEffect_Per_SkType();
    EXPECT_EQ(field.bullets.size(), 2u);
}

// A pumpkin head throws its big bomb now and then, else the small one.
TEST_F(SkillShotsAreaTest, APumpkinHeadThrowsEitherBomb) {
    int big = 0;
    for (int i = 0; i < 200; ++i) {
        clearField();
        UnitSprite* u = caster(UnitKind::PumpkinHead, true, 1, 1);
        u->runSkillEffect_Per_SkType();
        ASSERT_EQ(field.bullets.size(), 1u);
        const BulletKind k = field.bullets.at(0)->bulletKind;
        ASSERT_TRUE(k == BulletKind::PumpkinBomb || k == BulletKind::BigPumpkinBomb);
        EXPECT_EQ(field.bullets.at(0)->rangeX, 5);
        big += k == BulletKind::BigPumpkinBomb;
    }
    EXPECT_GT(big, 25);
    EXPECT_LT(big, 80);
}

// An arrow ends on the nearest opponent from 2 columns ahead on; one only a column ahead does not
// shorten it; an enemy looks leftward.
TEST_F(SkillShotsAreaTest, ArrowsEndOnTheNearestOpponentAhead) {
    struct Case {
        bool isParty;
        int32_t from;
        std::vector<int32_t> opponents;  // columns on the caster's row
        int32_t range;
    };
    const Case cases[] = {
        {true, 1, {5}, 4}, {true, 1, {}, 7}, {true, 1, {2}, 7}, {true, 1, {2, 4, 6}, 3}, {false, 7, {3}, 4},
        {false, 7, {8, 1}, 6},
    };
    for (const Case& c : cases) {
        clearField();
        UnitSprite* u = caster(UnitKind::ElfArcher, c.isParty, c.from, 3);
        for (int32_t column : c.opponents) dummy(UnitKind::Soldier, !c.isParty, column, 3);
        dummy(UnitKind::Soldier, !c.isParty, c.from + (c.isParty ? 3 : -3), 1);  // another row
        u->runSkillEffect_Per_SkType();
        ASSERT_EQ(field.bullets.size(), 1u);
        EXPECT_EQ(field.bullets.at(0)->rangeX, c.range) << c.isParty << " " << c.opponents.size();
    }
}

// With 250 projectiles in flight a skill-only shooter's use launches nothing more.
TEST_F(SkillShotsAreaTest, NoShotBeyondTheProjectileCap) {
    for (int i = 0; i < 250; ++i) shoot(BulletKind::Arrow, true, 0, 0, 9);
    UnitSprite* u = caster(UnitKind::Gabriel, true, 2, 2);
    u->isSkillOnly = true;
    ASSERT_TRUE(u->isAbleSkill(false));
    u->runSkillEffect_Per_SkType();
    EXPECT_EQ(field.bullets.size(), 250u);
}

// The three beams strike every damageable opponent ahead on the caster's row with the element of
// None plus 1.2, nobody behind or on another row.
TEST_F(SkillShotsAreaTest, ABeamHitsEveryOpponentAheadOnItsRow) {
    for (const UnitKind kind : {UnitKind::CyborgGirl, UnitKind::Thundergon, UnitKind::SpaceSquid}) {
        for (const bool isParty : {true, false}) {
            SCOPED_TRACE(static_cast<int>(kind) * 10 + isParty);
            clearField();
            UnitSprite* u = caster(kind, isParty, 4, 2);
            const int32_t ahead = isParty ? 1 : -1;
            UnitSprite* near = dummy(UnitKind::Zombie, !isParty, 4, 2);
            UnitSprite* far = dummy(UnitKind::Soldier, !isParty, 4 + 3 * ahead, 2);
            UnitSprite* behind = dummy(UnitKind::Soldier, !isParty, 4 - 2 * ahead, 2);
            UnitSprite* otherRow = dummy(UnitKind::Soldier, !isParty, 4 + ahead, 3);
            UnitSprite* ally = dummy(UnitKind::Soldier, isParty, 4 + ahead, 2);
            u->runSkillEffect_Per_SkType();
            for (UnitSprite* t : {near, far}) {
                EXPECT_TRUE(struck(t, u));
                EXPECT_FLOAT_EQ(t->lastDamMul, mul(EleType::None, t) + 1.2f);
            }
            for (UnitSprite* t : {behind, otherRow, ally}) EXPECT_FALSE(struck(t, u));
        }
    }
}

// The beam sprite starts with the skill animation, at the attack's hit frame, on the caster's
// battle, stretching toward the opponents, and removes itself; the lightning only on the lane.
TEST_F(SkillShotsAreaTest, TheBeamSpriteComesWithTheSkillAnimation) {
    UnitSprite* u = caster(UnitKind::CyborgGirl, false, 6, 2);
    const std::size_t before = field.layer->getChildrenCount();
    u->run_SpMo_skill_1();
    seconds(static_cast<float>(u->fr_AttImp) / kFrames + 0.02f);
    ASSERT_EQ(field.layer->getChildrenCount(), before + 1);
    const eng::Node* beam = field.layer->getChildren().back();
    EXPECT_EQ(beam->getAnchorPoint(), eng::Vec2(1.0f, 0.5f)) << "an enemy's beam reaches left";
    EXPECT_LT(beam->getPositionX(), u->getPositionX());
    EXPECT_EQ(field.sounds.back(), "Sound/eff_laser.mp3");
    seconds(0.5f);
    EXPECT_EQ(field.layer->getChildrenCount(), before);

    FakeDuelField duel;
    scene->addChild(duel.layer);
    for (const UnitKind kind : {UnitKind::Thundergon, UnitKind::SpaceSquid}) {
        UnitSprite* d = unit(kind, BtType::Duel, &duel);
        duel.layer->addChild(d);
        const std::size_t inDuel = duel.layer->getChildrenCount();
        d->run_SpMo_skill_1();
        seconds(static_cast<float>(d->fr_AttImp) / kFrames + 0.02f);
        EXPECT_EQ(duel.layer->getChildrenCount(), inDuel + (kind == UnitKind::SpaceSquid ? 1 : 0));
    }
}

// The earthquake shakes the battle and strikes in reach (4 steps), on either side: opponents on
// about 75 rolls of 100, allies on about 25 at half the multiplier, never the caster, a flyer or
// a unit out of reach.
TEST_F(SkillShotsAreaTest, TheEarthquakeHitsBothSidesInReachButNotFlyers) {
    UnitSprite* u = caster(UnitKind::Minotauros, true, 4, 2);
    std::vector<UnitSprite*> foes, allies;
    for (const auto& [c, r] : {std::pair{4, 2}, {5, 2}, {6, 3}, {4, 0}, {8, 2}}) foes.push_back(dummy(UnitKind::Soldier, false, c, r));
    for (const auto& [c, r] : {std::pair{3, 2}, {2, 1}, {4, 4}, {1, 3}}) allies.push_back(dummy(UnitKind::Soldier, true, c, r));
    UnitSprite* flyer = dummy(UnitKind::Griffon, false, 5, 3);
    flyer->isFlying = true;
    UnitSprite* outOfReach = dummy(UnitKind::Soldier, false, 8, 4);
    int foeHits = 0, allyHits = 0;
    const int uses = 40;
    for (int i = 0; i < uses; ++i) {
        for (UnitSprite* t : field.mine) t->lastAttacker = nullptr;
        for (UnitSprite* t : field.enemies) t->lastAttacker = nullptr;
        u->runSkillEffect_Per_SkType();
        for (UnitSprite* t : foes) {
            if (!struck(t, u)) continue;
            ++foeHits;
            EXPECT_FLOAT_EQ(t->lastDamMul, mul(EleType::Muscular, t) + 1.5f);
        }
        for (UnitSprite* t : allies) {
            if (!struck(t, u)) continue;
            ++allyHits;
            EXPECT_FLOAT_EQ(t->lastDamMul, (mul(EleType::Muscular, t) + 1.5f) * 0.5f);
        }
        EXPECT_FALSE(struck(flyer, u));
        EXPECT_FALSE(struck(outOfReach, u));
        EXPECT_FALSE(struck(u, u));
    }
    EXPECT_EQ(field.earthquakes, uses);
    EXPECT_NEAR(foeHits / (5.0 * uses), 0.75, 0.1);
    EXPECT_NEAR(allyHits / (4.0 * uses), 0.25, 0.1);
}

// A bomber blasts the opponents on its row within one column (two for the wide blast), killing
// them outright when nothing resists, and explodes at its tile with the bomb's sound.
TEST_F(SkillShotsAreaTest, BlastsKillOnTheRowWithinTheirReach) {
    struct Case {
        UnitKind kind;
        int32_t lowest;
        int32_t highest;
        bool isLarge;
    };
    for (const Case& c : {Case{UnitKind::LittleBomber, 3, 5, false}, Case{UnitKind::OldBomber, 2, 6, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        clearField();
        UnitSprite* u = caster(c.kind, true, 4, 2);
        std::vector<UnitSprite*> row;
        for (int32_t column = 1; column <= 7; ++column) row.push_back(dummy(UnitKind::Soldier, false, column, 2, 1000));
        UnitSprite* otherRow = dummy(UnitKind::Soldier, false, 4, 3, 1000);
        u->runSkillEffect_Per_SkType();
        for (UnitSprite* t : row) {
            const int32_t column = t->curTile->pX;
            EXPECT_EQ(t->curHP == 0, column >= c.lowest && column <= c.highest) << column;
        }
        EXPECT_EQ(otherRow->curHP, 1000);
        ASSERT_EQ(field.booms.size(), 1u);
        EXPECT_EQ(field.booms[0].large, c.isLarge);
        EXPECT_EQ(field.booms[0].pos, tile(4, 2)->getPosition());
        EXPECT_EQ(field.sounds.back(), "Sound/eff_bomb.mp3");
    }
}

// A Cosmic target often survives a low bomber's blast: its own resist, then the tier gap.
TEST_F(SkillShotsAreaTest, HighTiersResistABlastsKill) {
    int killed = 0;
    const int blasts = 100;
    for (int i = 0; i < blasts; ++i) {
        clearField();
        UnitSprite* u = caster(UnitKind::LittleBomber, true, 4, 2);
        UnitSprite* t = dummy(UnitKind::Soldier, false, 4, 2);
        t->unitTier = UnitTier::Cosmic;
        u->runSkillEffect_Per_SkType();
        killed += t->curHP == 0;
    }
    // 45 % pass the resist, half of those the tier gap of five.
    EXPECT_GT(killed, 10);
    EXPECT_LT(killed, 38);
}

}  // namespace
