#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "actors/bullet/BulletRules.h"
#include "engine/LogCapture.h"
#include "engine/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/FieldFixture.h"

namespace {

class BulletCreationTest : public FieldFixture {};

constexpr float s = 0.5f;  // the fixture's screen scale; columns stand 50 apart from x = 50

// Where a projectile is heading: at least one range tile (160 s) ahead, at most half a range tile
// past the far edge column, on its own row.
TEST_F(BulletCreationTest, DestinationByRangeAndSide) {
    struct Case {
        bool isParty;
        int32_t column, range;
        float x;
    };
    const Case cases[] = {
        {true, 0, 0, 50 + 160 * s},       // a range ending before the next tile still flies one tile
        {true, 0, 2, 50 + 2 * 160 * s},
        {true, 3, 9, 450 + 80 * s},        // from column 3 a range of 9 ends half a tile past column 8
        {false, 8, 0, 450 - 160 * s},
        {false, 8, 2, 450 - 2 * 160 * s},
        {false, 5, 9, 50 - 80 * s},
    };
    for (const Case& c : cases) {
        BulletSprite* b = shoot(BulletKind::GunBullet, c.isParty, c.column, 2, c.range);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->pos_Dst.x, c.x) << c.column << " " << c.range;
        EXPECT_FLOAT_EQ(b->pos_Dst.y, tile(c.column, 2)->getPosition().y);
        // It starts 80 s ahead of the launch point, in its lane.
        EXPECT_FLOAT_EQ(b->getPosition().x, tile(c.column, 2)->getPosition().x + (c.isParty ? 40.0f : -40.0f));
        EXPECT_EQ(b->row, 2);
    }
}

// An arrow or cannon ball in a lane battle falls short by a random amount and aims 45 s low.
TEST_F(BulletCreationTest, ArrowsFallShortAndAimLow) {
    for (int seed = 1; seed <= 20; ++seed) {
        eng::Random::instance().seed(static_cast<uint64_t>(seed));
        BulletSprite* b = shoot(BulletKind::Arrow, true, 0, 1, 5);
        const float full = 50 + 5 * 160 * s;
        EXPECT_LE(b->pos_Dst.x, full);
        EXPECT_GE(b->pos_Dst.x, 50 + 160 * s);
        EXPECT_FLOAT_EQ(b->pos_Dst.y, tile(0, 1)->getPosition().y - 45 * s);
    }
}

// The random part of the shortfall grows with the battle speed; half the draws leave only the
// small part of up to 20 s.
TEST(BulletShortfallTest, SpeedLengthensTheRandomPart) {
    using bullet_rules::shortfall;
    const float s1 = 1.0f;
    for (uint32_t draw : {0u, 1u}) {
        const auto x1 = shortfall(0.5f, 0.25f, draw, 0.7f, 1.0f, s1);
        const auto x4 = shortfall(0.5f, 0.25f, draw, 0.7f, 0.25f, s1);
        EXPECT_NEAR(static_cast<float>(x4.speedPart), 4.0f * static_cast<float>(x1.speedPart), 4.0f) << draw;
        EXPECT_GT(x1.speedPart, 0);
    }
    // v = (40 x 0.25 + 80) x 4 = 360, halved by draw 1: e = 180 x 0.75.
    EXPECT_EQ(shortfall(0.0f, 0.25f, 1u, 0.75f, 1.0f, s1).speedPart, 135);
    for (uint32_t draw : {2u, 3u}) {
        const auto d = shortfall(0.99f, 0.9f, draw, 0.9f, 0.25f, s1);
        EXPECT_EQ(d.speedPart, 0);
        EXPECT_EQ(d.total, 19);
    }
    // A battle that has no speed yet counts as x1.
    EXPECT_EQ(shortfall(0.0f, 0.25f, 0u, 0.5f, 0.0f, s1).total, shortfall(0.0f, 0.25f, 0u, 0.5f, 1.0f, s1).total);
}

// In a duel every positive range becomes 9, the art is 1.5 times larger and the speed ratio lies
// in [1.3, 2.0).
TEST_F(BulletCreationTest, DuelRangeArtAndSpeed) {
    field.mode = BtType::Duel;
    float lo = 9.0f, hi = 0.0f;
    for (int i = 0; i < 200; ++i) {
        BulletSprite* b = shoot(BulletKind::GunBullet, true, 0, 2, 3);
        EXPECT_EQ(b->rangeX, 9);
        lo = std::min(lo, b->btTypeSpdRatio);
        hi = std::max(hi, b->btTypeSpdRatio);
        if (i == 0) {
            EXPECT_FLOAT_EQ(b->artScale, 1.5f);
            EXPECT_FLOAT_EQ(b->imgBul->getScale(), 2 * 0.35f * s * 1.5f);
        }
    }
    EXPECT_GE(lo, 1.3f);
    EXPECT_LT(hi, 2.0f);
    EXPECT_EQ(shoot(BulletKind::GunBullet, true, 0, 2, 0)->rangeX, 0);
    field.mode = BtType::Lane;
    BulletSprite* lane = shoot(BulletKind::GunBullet, true, 0, 2, 3);
    EXPECT_EQ(lane->rangeX, 3);
    EXPECT_FLOAT_EQ(lane->btTypeSpdRatio, 1.0f);
}

// Kinds 2, 5, 6, 7, 16 and 17 are drawn mirrored for the player's side; the others for the other side.
TEST_F(BulletCreationTest, ArtFacesTheSideItFliesFor) {
    const std::set<int32_t> mirroredForPlayer = {2, 5, 6, 7, 16, 17};
    for (int32_t k = 0; k < kBulletKindCount; ++k) {
        for (const bool isParty : {true, false}) {
            BulletSprite* b = shoot(static_cast<BulletKind>(k), isParty, 4, 2, 3);
            const bool mirrored = b->imgBul ? b->imgBul->isFlippedX() : b->spnBul->isFlipX();
            EXPECT_EQ(mirrored, mirroredForPlayer.count(k) ? isParty : !isParty) << k << " " << isParty;
        }
    }
}

// The launch sound goes to the battle, which plays it when sound effects are on; a kind without
// one plays nothing.
TEST_F(BulletCreationTest, LaunchSounds) {
    shoot(BulletKind::Arrow, true, 0, 0, 5);
    shoot(BulletKind::GunBullet, true, 0, 0, 5);
    shoot(BulletKind::DragonBreath, true, 0, 0, 5);
    EXPECT_EQ(field.sounds, (std::vector<std::string>{"Sound/eff_arrow.mp3", "Sound/eff_gun.mp3"}));
}

// Art of each shape: image, skeleton, shadow and trail, placed by the kind's height.
TEST_F(BulletCreationTest, PartsOfTheArt) {
    BulletSprite* gun = shoot(BulletKind::GunBullet, true, 0, 0, 5);
    ASSERT_NE(gun->shadow, nullptr);
    EXPECT_FLOAT_EQ(gun->shadow->getScale(), 2 * 0.35f * s);
    EXPECT_FLOAT_EQ(gun->imgBul->getPosition().y, 44 / 2 + 4 * 20 * s);
    EXPECT_EQ(gun->spnBul, nullptr);
    EXPECT_EQ(gun->ptcBul, nullptr);

    BulletSprite* wind = shoot(BulletKind::WindBreath, true, 0, 0, 5);
    ASSERT_NE(wind->spnBul, nullptr);
    EXPECT_EQ(wind->imgBul, nullptr);
    EXPECT_FLOAT_EQ(wind->spnBul->getPosition().y, 4 * -20 * s);
    // Without an image the hit box stands at the nominal place of one.
    EXPECT_FLOAT_EQ(wind->imagePosition().y, 187 / 2 + 4 * -20 * s);

    BulletSprite* cannon = shoot(BulletKind::FlameCannon, false, 8, 0, 5);
    ASSERT_NE(cannon->ptcBul, nullptr);
    EXPECT_FLOAT_EQ(cannon->ptcBul->getPosition().x, -16.0f);
    EXPECT_FLOAT_EQ(cannon->ptcBul->getDuration(), 0.3f);
}

// A projectile needs a start tile: without one nothing is made.
TEST_F(BulletCreationTest, NoTileNoProjectile) {
    eng::LogCapture log;
    EXPECT_EQ(BulletSprite::create(&field, BulletKind::Arrow, UnitTier::Normal, 0, true, nullptr, eng::Vec2(0, 0), 0, 5),
              nullptr);
    EXPECT_TRUE(log.contains("시작 타일이 NULL"));
}

}  // namespace
