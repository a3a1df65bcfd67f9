#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "actors/bullet/BulletRules.h"
#include "tests/actors/FieldFixture.h"

namespace {

// Whether the projectile may strike the unit now, as the search first asked it of every unit
// of the opposing list: the unit can be hit, stands on the projectile's row and is touched by it.
bool mayStrike(BulletSprite* b, UnitSprite* u) {
    const float s = b->screenScale;
    if (!u->is_Created || !u->isAbleDamage(false) || u->lineY != b->row) return false;
    const eng::Vec2 at = u->getPosition();
    if (b->classData.isStraight()) {
        if (std::fabs(at.x - b->getPosition().x) > 80.0f * s) return false;
        return b->btType != BtType::Duel || !u->isSuccessAvoid_Distance(true, b->getPosition());
    }
    const eng::Vec2 p = b->getPosition() + b->imagePosition();
    return std::fabs(at.x - p.x) <= static_cast<float>(b->classData.hitW / 4 + 20) * 4.0f * s &&
           std::fabs(at.y - p.y) <= static_cast<float>(b->classData.hitH / 4 + 20) * 4.0f * s;
}

// The search as a plain scan of the whole opposing list, in its order.
UnitSprite* plainScan(BulletSprite* b) {
    for (UnitSprite* u : b->targetUnits()) {
        if (mayStrike(b, u)) return u;
    }
    return nullptr;
}

class BulletSearchTest : public FieldFixture {
protected:
    std::mt19937 rng{2024};

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    float spread(float half) { return std::uniform_real_distribution<float>(-half, half)(rng); }

    // A unit somewhere on its tile, or at the very place of another unit of the field.
    UnitSprite* addUnit() {
        UnitSprite* u = place(UnitKind::Soldier, pick(2) == 0, pick(9), pick(5));
        std::vector<UnitSprite*> others;
        for (UnitSprite* o : field.mine) others.push_back(o);
        for (UnitSprite* o : field.enemies) others.push_back(o);
        if (others.size() > 1 && pick(4) == 0) {
            const UnitSprite* twin = others[static_cast<std::size_t>(pick(static_cast<int>(others.size())))];
            u->setPositionX(twin->getPositionX());
        } else {
            u->setPosition(u->getPosition() + eng::Vec2(spread(120.0f * kScale), spread(60.0f * kScale)));
        }
        u->curHP = u->maxHP = 1 + pick(300);
        return u;
    }

    // Puts the unit into one of the states a search must pass over (or one it must not).
    void upset(UnitSprite* u) {
        switch (pick(8)) {
            case 0: u->is_Died = true; break;
            case 1: u->curHP = 0; break;
            case 2: u->curActState = UnitActState::Stone; break;
            case 3: u->curActState = UnitActState::Leaving; break;
            case 4:
                // Dodging: out of reach when far enough from home, and of a duel shot when far
                // enough from it.
                u->curActState = UnitActState::Avoid;
                u->dis_MaxAvoid = 20.0f + static_cast<float>(pick(60));
                u->pos_Home = u->getPosition() + eng::Vec2(spread(30.0f), 0);
                break;
            case 5:
                u->curActState = UnitActState::Skill;
                u->isGuardOnSkill = pick(2) == 0;
                break;
            case 6: u->is_Created = false; break;
            default: u->setPositionX(u->getPositionX() + spread(80.0f * kScale)); break;
        }
    }

    UnitSprite* anyUnit() {
        eng::RefVector<UnitSprite>& list = pick(2) == 0 ? field.mine : field.enemies;
        return list.empty() ? nullptr : list.at(static_cast<std::size_t>(pick(static_cast<int>(list.size()))));
    }
};

// Over many random fields, frame after frame, the search by row finds the very unit a scan of
// the whole list finds: with units at one x, in every state that cannot be hit, entering and
// leaving their rows between two searches of a frame, and falling to the projectiles' hits.
TEST_F(BulletSearchTest, FindsWhatAScanOfTheWholeListFinds) {
    constexpr BulletKind kKinds[] = {BulletKind::SwordBlast, BulletKind::DragonSlaveWave, BulletKind::EnergyBall,
                                     BulletKind::GunBullet,  BulletKind::Arrow,           BulletKind::CannonBall};
    int found = 0;
    int ties = 0;
    int empty = 0;
    for (int fieldNo = 0; fieldNo < 30; ++fieldNo) {
        for (int i = 0, n = pick(30); i < n; ++i) addUnit();
        for (int i = 0; i < 12; ++i) {
            BulletSprite* b = shoot(kKinds[pick(6)], pick(2) == 0, pick(9), pick(5), 9);
            ASSERT_NE(b, nullptr);
            b->damage = pick(120);
            if (pick(3) == 0) b->btType = BtType::Duel;
        }
        auto compareAll = [&] {
            for (BulletSprite* b : field.bullets) {
                if (b->is_Dead || b->is_Dying) continue;
                UnitSprite* expected = plainScan(b);
                ASSERT_EQ(b->unitInReach(), expected) << "field " << fieldNo << ", row " << b->row;
                if (!expected) {
                    ++empty;
                    continue;
                }
                ++found;
                int inReach = 0;
                for (UnitSprite* u : b->targetUnits()) inReach += mayStrike(b, u);
                ties += inReach > 1;
            }
        };
        for (int frame = 0; frame < 80; ++frame) {
            compareAll();
            if (HasFatalFailure()) return;
            // Between two searches of one frame the lists and the units change.
            switch (pick(4)) {
                case 0: addUnit(); break;
                case 1:
                    if (UnitSprite* u = anyUnit()) {
                        (u->isParty ? field.mine : field.enemies).eraseObject(u);
                        u->removeFromParent();
                    }
                    break;
                case 2:
                    if (UnitSprite* u = anyUnit()) upset(u);
                    break;
                default: break;
            }
            compareAll();
            if (HasFatalFailure()) return;
            battleFrame();
        }
        for (BulletSprite* b : field.bullets) b->removeFromParent();
        field.bullets.clear();
        for (UnitSprite* u : field.mine) u->removeFromParent();
        for (UnitSprite* u : field.enemies) u->removeFromParent();
        field.mine.clear();
        field.enemies.clear();
    }
    EXPECT_GT(found, 200);
    EXPECT_GT(ties, 20) << "searches with more than one unit the projectile could strike";
    EXPECT_GT(empty, 200);
}

// The band of a straight flight and the box of an arched one, at their edges (s = 0.5).
TEST(BulletHitBoxTest, EdgesOfTheBandAndTheBox) {
    const bullet_rules::HitBand band = bullet_rules::straightHitBand(100.0f, 0.5f);
    // hitW 30 and hitH 10 reach (7 + 20) x 2 = 54 across and (2 + 20) x 2 = 44 up and down.
    const bullet_rules::ArcHitBox box = bullet_rules::arcHitBox({100.0f, 200.0f}, 30, 10, 0.5f);
    struct Case {
        eng::Vec2 unit;
        bool inBand;
        bool inBox;
    };
    const Case cases[] = {
        {{100.0f, 200.0f}, true, true},  {{140.0f, 900.0f}, true, false},  {{60.0f, 200.0f}, true, true},
        {{140.5f, 200.0f}, false, true}, {{154.0f, 244.0f}, false, true},  {{46.0f, 156.0f}, false, true},
        {{154.5f, 200.0f}, false, false}, {{100.0f, 244.5f}, true, false}, {{100.0f, 155.5f}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(band.touches(c.unit), c.inBand) << c.unit.x << ", " << c.unit.y;
        EXPECT_EQ(box.touches(c.unit), c.inBox) << c.unit.x << ", " << c.unit.y;
    }
}

}  // namespace
