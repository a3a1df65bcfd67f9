#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "actors/bullet/BulletRules.h"
#include "engine/LogCapture.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/FieldFixture.h"

namespace {

class BulletFlightTest : public FieldFixture {};

constexpr float s = 0.5f;

// A straight step never passes its target, so a flight arrives at any frame rate.
TEST(BulletStepTest, StraightFlightArrivesAtAnyFrameRate) {
    const eng::Vec2 target(437.0f, 210.0f);
    for (const float dt : {1.0f / 120, 1.0f / 60, 1.0f / 20, 0.5f, 3.0f}) {
        eng::Vec2 p(90.0f, 200.0f);
        int steps = 0;
        while (p != target && steps < 10000) {
            const eng::Vec2 next = bullet_rules::straightStep(p, target, 2.5f * 4 * s, dt);
            EXPECT_LE(std::fabs(target.x - next.x), std::fabs(target.x - p.x)) << dt;
            EXPECT_LE(std::fabs(target.y - next.y), std::fabs(target.y - p.y)) << dt;
            p = next;
            ++steps;
        }
        EXPECT_EQ(p, target) << dt;
    }
    // Each axis moves by the same amount; x snaps within two steps' base, y within one.
    EXPECT_EQ(bullet_rules::straightStep({0, 0}, {100, 100}, 1.0f, 0.1f), eng::Vec2(5, 5));
    EXPECT_EQ(bullet_rules::straightStep({98, 0}, {100, 100}, 1.0f, 0.01f), eng::Vec2(100, 0.5f));
}

// At 60 frames a second a straight projectile of speed 2.5 covers 500 x s points a second; it
// vanishes where it arrives and the battle removes it.
TEST_F(BulletFlightTest, StraightProjectileFliesAndVanishesOnArrival) {
    BulletSprite* b = shoot(BulletKind::GunBullet, true, 0, 2, 9);
    const float start = b->getPosition().x;
    battleFrames(60);
    EXPECT_NEAR(b->getPosition().x - start, 500 * s, 2 * 2.5f * 4 * s);
    EXPECT_TRUE(flyUntilGone(b));
}

// The projectile tracks the tile under it; each tile crossed spends one tile of range.
TEST_F(BulletFlightTest, TracksTilesAndSpendsRange) {
    BulletSprite* b = shoot(BulletKind::GunBullet, true, 0, 3, 9);
    const eng::RefPtr<BulletSprite> keep(b);
    while (!b->is_Dying) battleFrame();
    EXPECT_EQ(b->curTile, tile(8, 3));
    EXPECT_EQ(b->rangeX, 1);

    BulletSprite* back = shoot(BulletKind::GunBullet, false, 6, 1, 9);
    const eng::RefPtr<BulletSprite> keepBack(back);
    while (!back->is_Dying) battleFrame();
    EXPECT_EQ(back->curTile, tile(0, 1));
    EXPECT_EQ(back->rangeX, 3);
}

// The image fades over the last 20 quarter units; a skeleton starts its closing fade once.
TEST_F(BulletFlightTest, ClosingFadeNearTheTarget) {
    EXPECT_FALSE(bullet_rules::closingOpacity(0, 80 * s, s));
    EXPECT_EQ(*bullet_rules::closingOpacity(0, 0, s), 15);
    EXPECT_EQ(*bullet_rules::closingOpacity(0, 10 * 4 * s, s), 135);
    BulletSprite* slash = shoot(BulletKind::EnergyBall, true, 0, 2, 1);
    const eng::RefPtr<BulletSprite> keep(slash);
    while (!slash->is_Dying) battleFrame();
    EXPECT_TRUE(slash->isSpnFading);
    EXPECT_TRUE(slash->spnBul->isOpacityModifiesColor());
}

// An arrow flies its arc in 1.45 s, lands at its destination and vanishes at once.
TEST_F(BulletFlightTest, ArrowArrivesAlongItsArc) {
    BulletSprite* b = shoot(BulletKind::Arrow, true, 0, 2, 5);
    const eng::RefPtr<BulletSprite> keep(b);
    battleFrames(30);
    EXPECT_GT(b->imgBul->getPosition().y, 0.0f);  // the image is up in its arc
    EXPECT_NE(b->shadow, nullptr);                // the way shadow comes after 30 % of the flight
    battleFrames(62);
    EXPECT_EQ(b->getPosition(), b->pos_Dst);
    EXPECT_TRUE(b->is_Dying);
    EXPECT_TRUE(flyUntilGone(b, 5));
}

// A lobbed bomb touches nothing in flight, lies pulsing where it lands, and then blasts: on an
// empty tile the explosion and its sound still come.
TEST_F(BulletFlightTest, LobbedBombBlastsWhereItLands) {
    UnitSprite* passed = place(UnitKind::Soldier, false, 2, 2);
    const int32_t hp = passed->curHP;
    BulletSprite* b = shoot(BulletKind::PumpkinBomb, true, 0, 2, 9);
    const eng::RefPtr<BulletSprite> keep(b);
    battleFrames(61);
    EXPECT_EQ(b->getPosition(), b->pos_Dst);
    EXPECT_FALSE(b->is_Dying);  // pulsing for 0.8 s
    battleFrames(50);
    EXPECT_TRUE(b->is_Dying);
    EXPECT_EQ(passed->curHP, hp);
    EXPECT_EQ(field.sounds.back(), "Sound/eff_trap_01.mp3");
    const auto& shown = field.layer->getChildren();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](eng::Node* n) { return dynamic_cast<eng::SkeletonNode*>(n) != nullptr; }));
    EXPECT_TRUE(flyUntilGone(b, 5));
}

}  // namespace
