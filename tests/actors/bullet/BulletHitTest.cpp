#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ElementChart.h"
#include "engine/LogCapture.h"
#include "engine/Sprite.h"
#include "tests/actors/FieldFixture.h"

namespace {

class BulletHitTest : public FieldFixture {
protected:
    // Flies the projectile to its end, noting its damage after every hit it makes.
    std::vector<int32_t> damageAfterEachHit(BulletSprite* b) {
        const eng::RefPtr<BulletSprite> keep(b);
        std::vector<int32_t> after;
        std::size_t hits = 0;
        for (int i = 0; i < 600 && field.bullets.contains(b); ++i) {
            battleFrame();
            if (b->hitUnitArr.size() != hits) {
                hits = b->hitUnitArr.size();
                after.push_back(b->damage);
            }
        }
        return after;
    }
    int count(const eng::LogCapture& log, const std::string& fragment) {
        int n = 0;
        for (const std::string& line : log.lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
};

// A weakening pierce keeps 80 % of its damage after each hit (100, 80, 64, 51 dealt); a full
// pierce keeps all of it; both fly on to their destination.
TEST_F(BulletHitTest, PiercingKeepsFlying) {
    for (int32_t column : {2, 3, 4, 5}) place(UnitKind::Soldier, false, column, 1);
    BulletSprite* wave = shoot(BulletKind::DragonSlaveWave, true, 0, 1, 9);
    wave->damage = 100;
    EXPECT_EQ(damageAfterEachHit(wave), (std::vector<int32_t>{80, 64, 51, 40}));
    EXPECT_EQ(field.sparks.size(), 8u) << "the projectile's spark and the hit's own";

    for (int32_t column : {2, 3, 4}) place(UnitKind::Soldier, false, column, 3);
    BulletSprite* slash = shoot(BulletKind::GigaSlash, true, 0, 3, 9);
    slash->damage = 100;
    EXPECT_EQ(damageAfterEachHit(slash), (std::vector<int32_t>{100, 100, 100}));
}

// A piercing projectile still over a unit it has hit that comes first in the list strikes no
// other unit during those frames, but keeps flying.
TEST_F(BulletHitTest, AlreadyHitUnitFirstInTheListShieldsTheNext) {
    UnitSprite* first = place(UnitKind::Soldier, false, 3, 2);
    UnitSprite* second = place(UnitKind::Soldier, false, 3, 2);
    const int32_t hp = second->curHP;
    BulletSprite* b = shoot(BulletKind::SwordBlast, true, 0, 2, 9);
    const eng::RefPtr<BulletSprite> keep(b);
    EXPECT_TRUE(flyUntilGone(b));
    EXPECT_LT(first->curHP, first->maxHP);
    EXPECT_EQ(second->curHP, hp);
    EXPECT_EQ(b->getPosition(), b->pos_Dst);
}

// The magic-port bolt kills every unit of its lane that it passes before its destination, more
// than the 20 its hit list starts with; the other lanes are untouched.
TEST_F(BulletHitTest, PortBoltKillsItsWholeLane) {
    std::vector<UnitSprite*> lane;
    for (int i = 0; i < 25; ++i) {
        UnitSprite* u = place(UnitKind::Soldier, false, 2, 2);
        u->setPositionX(100.0f + 12.0f * static_cast<float>(i));
        lane.push_back(u);
    }
    UnitSprite* other = place(UnitKind::Soldier, false, 4, 1);
    BulletSprite* bolt = shoot(BulletKind::PortBolt, true, 0, 2, 9, UnitTier::Cosmic);
    const eng::RefPtr<BulletSprite> keep(bolt);
    std::size_t most = 0;
    while (field.bullets.contains(bolt)) {
        battleFrame();
        most = std::max(most, bolt->hitUnitArr.size());
    }
    EXPECT_EQ(most, 25u);
    for (UnitSprite* u : lane) EXPECT_EQ(u->curHP, 0);
    EXPECT_EQ(other->curHP, other->maxHP);
}

// A blast strikes the struck tile and its neighbours in the row, with the wide fire, and stops
// the projectile; tiles off the grid are skipped.
TEST_F(BulletHitTest, BlastStrikesThePatternAroundTheStruckTile) {
    UnitSprite* struck = place(UnitKind::Soldier, false, 3, 1);
    UnitSprite* beside = place(UnitKind::Soldier, false, 4, 1);
    UnitSprite* twoAway = place(UnitKind::Soldier, false, 5, 1);
    UnitSprite* otherRow = place(UnitKind::Soldier, false, 4, 2);
    BulletSprite* b = shoot(BulletKind::FlameCannon, true, 0, 1, 9);
    EXPECT_TRUE(flyUntilGone(b));
    EXPECT_LT(struck->curHP, struck->maxHP);
    EXPECT_LT(beside->curHP, beside->maxHP);
    EXPECT_EQ(twoAway->curHP, twoAway->maxHP);
    EXPECT_EQ(otherRow->curHP, otherRow->maxHP);
    EXPECT_EQ(field.sounds, std::vector<std::string>{"Sound/eff_trap_01.mp3"});

    eng::LogCapture log;
    UnitSprite* atEdge = place(UnitKind::Soldier, true, 0, 4);
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::FlameCannon, false, 3, 4, 9)));
    EXPECT_LT(atEdge->curHP, atEdge->maxHP);
    EXPECT_TRUE(log.contains("폭파 타일 - pX:  -1,   pY:  4"));
}

// The burning arrow burns the one tile it strikes; the acid bomb slows what its blast strikes, for good.
TEST_F(BulletHitTest, BurningArrowAndAcidBomb) {
    UnitSprite* burnt = place(UnitKind::Soldier, false, 3, 0);
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::BurningArrow, true, 0, 0, 9)));
    EXPECT_LT(burnt->curHP, burnt->maxHP);
    EXPECT_EQ(field.sounds.back(), "Sound/eff_trap_02.mp3");

    // The bomb lands half a tile past column 8, so its blast reaches columns 7 and 8.
    UnitSprite* slowed = place(UnitKind::Soldier, false, 8, 3);
    const float speed = slowed->spd_Walk;
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::AcidBomb, true, 0, 3, 9)));
    EXPECT_LT(slowed->curHP, slowed->maxHP);
    EXPECT_FLOAT_EQ(slowed->spd_Walk, speed * 0.7f);
}

// The sleepy bubble slows a unit to 0.2 for good unless it resists; either way a sound tells which.
TEST_F(BulletHitTest, BubbleSlowsUnlessResisted) {
    int slowedCount = 0;
    int resisted = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        eng::Random::instance().seed(static_cast<uint64_t>(seed));
        field.sounds.clear();
        UnitSprite* u = place(UnitKind::Soldier, false, 3, seed % 5);
        const float speed = u->spd_Walk;
        EXPECT_TRUE(flyUntilGone(shoot(BulletKind::SleepyBubble, true, 0, seed % 5, 9)));
        ASSERT_EQ(field.sounds.size(), 1u);
        if (field.sounds[0] == "Sound/eff_itemget.mp3") {
            EXPECT_FLOAT_EQ(u->spd_Walk, 0.2f);
            ++slowedCount;
        } else {
            EXPECT_EQ(field.sounds[0], "Sound/eff_itemdrop.mp3");
            EXPECT_FLOAT_EQ(u->spd_Walk, speed);
            ++resisted;
        }
        field.enemies.eraseObject(u);
        u->removeFromParent();
    }
    EXPECT_GT(slowedCount, 0);
    EXPECT_GT(resisted, 0);
}

// The charming kiss takes a unit over to the shooter's side (lists, flag, cyan bar, walking to
// the far edge) unless it resists; a heart or a broken heart rises.
TEST_F(BulletHitTest, KissCharmsUnlessResisted) {
    int charmed = 0;
    int resisted = 0;
    for (int seed = 1; seed <= 16; ++seed) {
        eng::Random::instance().seed(static_cast<uint64_t>(seed));
        field.sounds.clear();
        UnitSprite* u = place(UnitKind::Soldier, false, 4, 2);
        EXPECT_TRUE(flyUntilGone(shoot(BulletKind::CharmingKiss, true, 0, 2, 9)));
        if (field.sounds.at(0) == "Sound/eff_itemget.mp3") {
            EXPECT_TRUE(u->isParty);
            EXPECT_TRUE(u->isCharmed);
            EXPECT_EQ(u->cnt_Charm, 3);
            EXPECT_TRUE(field.mine.contains(u));
            EXPECT_FALSE(field.enemies.contains(u));
            EXPECT_EQ(u->hpBar_Fill->getColor(), eng::Color3B(0, 255, 255));
            EXPECT_FLOAT_EQ(u->pos_Walk.x, 450 + 80 * kScale);
            field.mine.eraseObject(u);
            ++charmed;
        } else {
            EXPECT_FALSE(u->isParty);
            EXPECT_TRUE(field.enemies.contains(u));
            field.enemies.eraseObject(u);
            ++resisted;
        }
        u->removeFromParent();
    }
    EXPECT_GT(charmed, 0);
    EXPECT_GT(resisted, 0);

    // The charm's end brings the unit back with a white bar.
    UnitSprite* u = place(UnitKind::Soldier, false, 4, 2);
    u->runTemptation(false);
    u->runTemptation(true);
    EXPECT_FALSE(u->isParty);
    EXPECT_FALSE(u->isCharmed);
    EXPECT_TRUE(field.enemies.contains(u));
    EXPECT_EQ(u->hpBar_Fill->getColor(), eng::Color3B::WHITE);
}

// The requiem strikes its whole tile: an Undead unit dies outright, a Holy one takes a hit of 0.
TEST_F(BulletHitTest, RequiemKillsTheUndeadOfItsTile) {
    UnitSprite* zombie = place(UnitKind::Zombie, false, 3, 2);
    UnitSprite* panda = place(UnitKind::Panda, false, 3, 2);
    UnitSprite* nextTile = place(UnitKind::Zombie, false, 5, 2);
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::Requiem, true, 0, 2, 9)));
    EXPECT_EQ(zombie->curHP, 0);
    EXPECT_EQ(panda->curHP, panda->maxHP);
    EXPECT_EQ(nextTile->curHP, nextTile->maxHP);
    EXPECT_EQ(field.sparks.size(), 4u) << "the projectile's spark and the hit's own, on two units";
}

// A giga slash splits into the lanes above and below at each unit it hits that is not fixed;
// in row 0 only downward; a copy never splits again.
TEST_F(BulletHitTest, GigaSlashSplits) {
    struct Case {
        int32_t row;
        UnitKind kind;
        int up, down;
    };
    const Case cases[] = {
        {0, UnitKind::Soldier, 0, 3},
        {2, UnitKind::Soldier, 3, 3},
        {4, UnitKind::Soldier, 3, 0},
        {2, UnitKind::Farmer, 0, 0},  // fixed
    };
    for (const Case& c : cases) {
        field.mine.clear();
        field.enemies.clear();
        field.layer->removeAllChildren();
        for (int32_t column : {3, 5, 7}) place(c.kind, false, column, c.row);
        // Units in the copies' lanes, hit by copies only.
        if (c.row > 0) place(UnitKind::Soldier, false, 8, c.row - 1);
        if (c.row < 4) place(UnitKind::Soldier, false, 8, c.row + 1);
        eng::LogCapture log;
        BulletSprite* b = shoot(BulletKind::GigaSlash, true, 0, c.row, 9);
        EXPECT_TRUE(flyUntilGone(b));
        while (!field.bullets.empty()) battleFrame();
        EXPECT_EQ(count(log, "기가슬래시 증식 -위쪽"), c.up) << c.row;
        EXPECT_EQ(count(log, "기가슬래시 증식 -아래쪽"), c.down) << c.row;
    }
}

// Splits are subject to the cap of 250 projectiles.
TEST_F(BulletHitTest, SplitsStopAtTheCap) {
    place(UnitKind::Soldier, false, 2, 2);
    for (int i = 0; i < 248; ++i) shoot(BulletKind::GunBullet, false, 8, 0, 9);
    eng::LogCapture log;
    shoot(BulletKind::GigaSlash, true, 0, 2, 9);
    battleFrames(10);
    EXPECT_EQ(count(log, "기가슬래시 증식"), 2);  // the judgement and one copy
    EXPECT_EQ(field.bullets.size(), FieldShots::kMaxBullets);
}

// Wind breath doubles its multiplier against fixed units, and the hit effect shows the doubled one.
TEST_F(BulletHitTest, WindBreathDoublesAgainstFixedUnits) {
    place(UnitKind::Farmer, false, 3, 1);
    place(UnitKind::Soldier, false, 3, 3);
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::WindBreath, true, 0, 1, 9)));
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::WindBreath, true, 0, 3, 9)));
    const float chart = ElementChart::calc_DamageMul_Att_Def(EleType::Muscular, EleType::None);
    // Each hit shows the projectile's spark and the hit's own, with the same multiplier.
    EXPECT_EQ(field.sparks, (std::vector<float>{2 * chart, 2 * chart, chart, chart}));
}

// A unit that falls is let go: no opponent targets it and no projectile keeps it as hit.
TEST_F(BulletHitTest, FallenUnitIsForgotten) {
    UnitSprite* target = place(UnitKind::Soldier, false, 3, 2);
    UnitSprite* hunter = place(UnitKind::Soldier, true, 1, 2);
    hunter->targetEnemy = target;
    BulletSprite* b = shoot(BulletKind::SwordBlast, true, 0, 2, 9);
    const eng::RefPtr<BulletSprite> keep(b);
    while (b->hitUnitArr.empty()) battleFrame();
    target->releaseTargetingToMe();
    EXPECT_EQ(hunter->targetEnemy, nullptr);
    EXPECT_TRUE(b->hitUnitArr.empty());
}

// Units that have not appeared, or cannot be damaged, are neither hit nor block the search.
TEST_F(BulletHitTest, UnitsThatCannotBeHitAreFlownThrough) {
    UnitSprite* appearing = place(UnitKind::Soldier, false, 2, 2);
    appearing->is_Created = false;
    UnitSprite* leaving = place(UnitKind::Soldier, false, 3, 2);
    leaving->curActState = UnitActState::Leaving;
    UnitSprite* behind = place(UnitKind::Soldier, false, 5, 2);
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::GunBullet, true, 0, 2, 9)));
    EXPECT_EQ(appearing->curHP, appearing->maxHP);
    EXPECT_EQ(leaving->curHP, leaving->maxHP);
    EXPECT_LT(behind->curHP, behind->maxHP);
}

// The row search sees the opposing list as it is at each shot: a unit that joined the row
// since the last shot is hit, one taken out of the list is flown past, and one in another row
// never blocks.
TEST_F(BulletHitTest, TheRowSearchSeesTheListAsItIsAtEachShot) {
    UnitSprite* far = place(UnitKind::Soldier, false, 6, 2);
    UnitSprite* otherRow = place(UnitKind::Soldier, false, 3, 1);
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::GunBullet, true, 0, 2, 9)));
    EXPECT_LT(far->curHP, far->maxHP);
    const int32_t farHp = far->curHP;

    UnitSprite* near = place(UnitKind::Soldier, false, 3, 2);  // joins the row after the first shot
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::GunBullet, true, 0, 2, 9)));
    EXPECT_LT(near->curHP, near->maxHP);
    EXPECT_EQ(far->curHP, farHp);

    const eng::RefPtr<UnitSprite> keep(near);
    const int32_t nearHp = near->curHP;
    field.enemies.eraseObject(near);  // no longer an opponent
    EXPECT_TRUE(flyUntilGone(shoot(BulletKind::GunBullet, true, 0, 2, 9)));
    EXPECT_EQ(near->curHP, nearHp);
    EXPECT_LT(far->curHP, farHp);
    EXPECT_EQ(otherRow->curHP, otherRow->maxHP);
}

// A projectile hits a unit of its row that stands within its reach across, and one just
// beyond it is passed: a straight shot reaches 80 x s either side of itself, an arched one
// its hit box's half width either side of its picture.
TEST_F(BulletHitTest, HitsReachAsFarAcrossAsTheKindsHitBand) {
    struct Case {
        BulletKind kind;
        float side;    // which side of the projectile the unit stands
        float beyond;  // how far past the edge of the reach; negative inside it
        bool hit;
    };
    const Case cases[] = {
        {BulletKind::GunBullet, 1, -1, true},  {BulletKind::GunBullet, 1, 1, false},
        {BulletKind::GunBullet, -1, -1, true}, {BulletKind::GunBullet, -1, 1, false},
        {BulletKind::Arrow, 1, -1, true},      {BulletKind::Arrow, 1, 1, false},
        {BulletKind::Arrow, -1, -1, true},     {BulletKind::Arrow, -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind == BulletKind::Arrow ? "arrow" : "gun") + (c.side > 0 ? " ahead" : " behind") +
                     (c.hit ? " inside" : " outside"));
        UnitSprite* target = place(UnitKind::Soldier, false, 4, 2);
        BulletSprite* b = shoot(c.kind, true, 3, 2, 9);
        ASSERT_NE(b, nullptr);
        const eng::RefPtr<BulletSprite> keep(b);
        b->damage = 100;
        const bool straight = b->classData.isStraight();
        // Where the reach is measured from: the projectile, or its picture up on the arc.
        const eng::Vec2 centre = straight ? b->getPosition() : b->getPosition() + b->imagePosition();
        const float half = straight ? 80.0f * b->screenScale : (b->classData.hitW / 4 + 20) * 4.0f * b->screenScale;
        target->setPosition(centre.x + c.side * (half + c.beyond), centre.y);
        b->doAction(0.0f, b->pos_Dst);
        EXPECT_EQ(target->curHP < target->maxHP, c.hit);
        field.enemies.eraseObject(target);
        b->removeFromParent();
        field.bullets.eraseObject(b);
    }
}

}  // namespace
