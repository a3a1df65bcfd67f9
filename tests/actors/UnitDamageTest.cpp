#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/LogCapture.h"
#include "tests/actors/LaneFixture.h"

namespace {

class UnitDamageTest : public LaneFixture {
protected:
    // A unit that takes many hits and never strikes back: plenty of HP, no defence.
    UnitSprite* target(UnitKind kind, bool isParty, int32_t column, int32_t row) {
        UnitSprite* u = enter(kind, isParty, column, row);
        u->maxHP = u->curHP = 100000000;
        u->def = 0;
        return u;
    }
    // One hit of `att` with no attacker of the hit unit's own tier.
    static void hit(UnitSprite* u, int32_t att, UnitSprite* attacker = nullptr) {
        u->damageJudge(u->getPosition(), att, 1.0f, attacker, u->unitTier, StainNormal, false, DamMotion::Normal);
    }
};

// Hits on a unit that has not appeared, is dead, leaving or without HP are refused with a log
// line, as are hits from others while it uses a guarded skill; its own hit still lands.
TEST_F(UnitDamageTest, HitsThatCannotLandAreRefused) {
    struct Case {
        const char* what;
        std::function<void(UnitSprite*)> make;
        const char* logged;
    };
    const char* first = "damageJudge 에서 데미지를 받을 상황이 1차 아니므로 리턴한다!!!!!!";
    const char* guard = "damageJudge 에서 스킬 발동중 데미지 보호법에 의해 리턴한다!!!!!!";
    const Case cases[] = {
        {"not appeared", [](UnitSprite* u) { u->is_Created = false; }, first},
        {"dead", [](UnitSprite* u) { u->is_Died = true; }, first},
        {"leaving", [](UnitSprite* u) { u->curActState = UnitActState::Leaving; }, first},
        {"no HP", [](UnitSprite* u) { u->curHP = 0; }, first},
        {"guarded skill",
         [](UnitSprite* u) {
             u->curActState = UnitActState::Skill;
             u->isGuardOnSkill = true;
         },
         guard},
    };
    for (const Case& c : cases) {
        UnitSprite* u = target(UnitKind::Soldier, false, 4, 0);
        c.make(u);
        const int32_t hp = u->curHP;
        eng::LogCapture log;
        field.sparks.clear();
        hit(u, 50);
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
        EXPECT_EQ(u->curHP, hp) << c.what;
        EXPECT_TRUE(field.sparks.empty()) << c.what;
    }
    UnitSprite* guarded = target(UnitKind::Soldier, false, 4, 1);
    guarded->curActState = UnitActState::Skill;
    guarded->isGuardOnSkill = true;
    hit(guarded, 50, guarded);
    EXPECT_LT(guarded->curHP, guarded->maxHP) << "its own hit is no other's";
}

// ATT 30 against DEF 40 deals 0, yet the hit shows and its reaction runs.
TEST_F(UnitDamageTest, DefenceCanLeaveNothingYetTheHitStillShows) {
    UnitSprite* u = target(UnitKind::Soldier, false, 4, 2);
    u->def = 40;
    eng::LogCapture log;
    hit(u, 30);
    EXPECT_EQ(u->curHP, u->maxHP);
    EXPECT_EQ(field.damageNumbers, std::vector<int32_t>{0});
    EXPECT_EQ(field.sparks.size(), 1u);
    laneSeconds(1.2f);
    EXPECT_TRUE(log.contains("damageCompleteHandler 호출 - isParty:0"));
    EXPECT_EQ(u->damagedWithAttPow(30, 1.0f), 0);
}

// In a lane battle 4 of 100 hits are critical and exactly double the damage after defence.
TEST_F(UnitDamageTest, ALaneCriticalDoublesTheDamageOn4In100Hits) {
    UnitSprite* u = target(UnitKind::Soldier, false, 4, 3);
    u->def = 20;
    const int hits = 5000;
    for (int i = 0; i < hits; ++i) hit(u, 120);
    ASSERT_EQ(field.damageNumbers.size(), static_cast<std::size_t>(hits));
    int doubled = 0;
    for (int32_t d : field.damageNumbers) {
        EXPECT_TRUE(d == 100 || d == 200) << d;
        doubled += d == 200;
    }
    EXPECT_EQ(static_cast<std::size_t>(doubled), field.criticals.size());
    EXPECT_NEAR(doubled, hits * 0.04, hits * 0.01);

    // Only lane battles and duels know criticals.
    UnitSprite* party = unit(UnitKind::Soldier, BtType::Party, &field);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(party->damagedWithAttPow(120, 1.0f), 120 - party->def);
}

// A Galactaus takes 0.2 more for each living opponent on its row; it deals as any other unit.
TEST_F(UnitDamageTest, AGalactausTakesMoreForEachOpponentOnItsRow) {
    UnitSprite* g = target(UnitKind::Galactaus, false, 6, 1);
    g->def = 0;
    for (int32_t column : {1, 2, 3}) enter(UnitKind::Soldier, true, column, 1);
    enter(UnitKind::Soldier, true, 1, 2);                           // another row
    enter(UnitKind::Soldier, true, 4, 1)->is_Died = true;            // dead
    enter(UnitKind::Soldier, true, 5, 1)->curHP = 0;                 // no HP
    for (int i = 0; i < 50; ++i) {
        const int32_t d = g->damagedWithAttPow(100, 1.0f);
        EXPECT_TRUE(d == 160 || d == 320) << d;
    }
    UnitSprite* soldier = target(UnitKind::Soldier, false, 7, 1);
    for (int i = 0; i < 50; ++i) {
        const int32_t d = soldier->damagedWithAttPow(100, 1.0f);
        EXPECT_TRUE(d == 100 || d == 200) << d;
    }
}

// A walking attacker adds 0 to 14 percent against a fixed unit; a fixed attacker adds nothing.
TEST_F(UnitDamageTest, AWalkerAddsUpToFourteenPercentAgainstAFixedUnit) {
    UnitSprite* wall = target(UnitKind::Farmer, false, 6, 4);
    wall->def = 0;
    UnitSprite* walkerAttacker = enter(UnitKind::Soldier, true, 5, 4);
    UnitSprite* fixedAttacker = enter(UnitKind::Farmer, true, 4, 4);
    for (UnitSprite* a : {walkerAttacker, fixedAttacker}) a->unitTier = wall->unitTier;
    std::set<int32_t> seen;
    for (int i = 0; i < 400; ++i) hit(wall, 100, walkerAttacker);
    for (int32_t d : field.damageNumbers) {
        if (d < 200) seen.insert(d);
    }
    EXPECT_EQ(*seen.begin(), 100);
    EXPECT_EQ(*seen.rbegin(), 114);
    EXPECT_GE(seen.size(), 12u);
    field.damageNumbers.clear();
    for (int i = 0; i < 100; ++i) hit(wall, 100, fixedAttacker);
    for (int32_t d : field.damageNumbers) EXPECT_TRUE(d == 100 || d == 200) << d;
}

// An instant kill empties a lane unit whatever its HP; in a duel it takes a quarter to a half.
TEST_F(UnitDamageTest, InstantKillsEmptyALaneUnitAndHurtADuelUnit) {
    UnitSprite* lane = target(UnitKind::Soldier, false, 6, 0);
    lane->damageJudge(lane->getPosition(), 1, 1.0f, nullptr, UnitTier::Normal, StainNormal, true, DamMotion::Normal);
    EXPECT_EQ(lane->curHP, 0);

    FakeDuelField duel;
    for (int i = 0; i < 50; ++i) {
        UnitSprite* u = unit(UnitKind::Soldier, BtType::Duel, &duel, false);
        u->fadeToFull(0);
        u->maxHP = u->curHP = 1000;
        u->def = 1000000;  // only the instant kill hurts
        u->pos_Home = u->getPosition();
        u->damageJudge(u->getPosition(), 1, 1.0f, nullptr, u->unitTier, StainNormal, true, DamMotion::Normal);
        EXPECT_GE(u->curHP, 500);
        EXPECT_LE(u->curHP, 750);
        EXPECT_EQ(u->curActState, UnitActState::Hit) << "every duel hit stops the unit";
    }
}

// A status that the tier roll keeps tints the unit and always makes it flinch; a lost one leaves
// the flinch to the poise. Five tiers up the status is kept 91 times in 100.
TEST_F(UnitDamageTest, AKeptStatusTintsAndAlwaysFlinches) {
    int kept = 0;
    const int hits = 400;
    for (int i = 0; i < hits; ++i) {
        UnitSprite* u = target(UnitKind::Soldier, false, 7, i % 5);
        u->per_Poise = 1000;  // a hit without its status never flinches
        u->damageJudge(u->getPosition(), 10, 1.0f, nullptr, UnitTier::Cosmic, StainStone, false, DamMotion::Normal);
        if (u->curStain == StainStone) {
            ++kept;
            EXPECT_EQ(u->curActState, UnitActState::Hit);
        } else {
            EXPECT_EQ(u->curStain, StainNormal);
            EXPECT_EQ(u->curActState, UnitActState::Ready);
        }
        field.enemies.clear();
    }
    EXPECT_NEAR(kept, hits * 0.91, hits * 0.05);
}

// A player's unit that falls to a rival unit in a versus battle sends the rival its score by
// tier; a fall to a projectile, an enemy's fall or a stage battle send nothing.
TEST_F(UnitDamageTest, AFallenPlayersUnitScoresForTheRival) {
    struct Case {
        const char* what;
        bool versus;
        bool isParty;
        bool byUnit;
        bool link;
        bool sent;
    };
    const Case cases[] = {
        {"versus, by a unit", true, true, true, true, true},   {"versus, by a projectile", true, true, false, true, false},
        {"an enemy falls", true, false, true, true, false},    {"stage battle", false, true, true, true, false},
        {"no link to the peer", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        field.vs = c.versus;
        field.hasReadyLink = c.link;
        field.fallenScores.clear();
        UnitSprite* u = enter(UnitKind::OldBarbarian, c.isParty, 3, 2);
        UnitSprite* rival = enter(UnitKind::Soldier, !c.isParty, 4, 2);
        eng::LogCapture log;
        u->damageJudge(u->getPosition(), 1, 1.0f, c.byUnit ? rival : nullptr, UnitTier::Normal, StainNormal, true,
                       DamMotion::Normal);
        ASSERT_EQ(u->curHP, 0);
        ASSERT_EQ(field.fallenScores.size(), c.sent ? 1u : 0u) << c.what;
        if (c.sent) {
            EXPECT_EQ(field.fallenScores[0].score, 250) << "tier 3";
            EXPECT_EQ(field.fallenScores[0].attacker, rival);
            EXPECT_EQ(field.fallenScores[0].position, u->getPosition());
            EXPECT_TRUE(log.contains("상대방의 플러스 스코어 호출.. amt:250"));
        }
        EXPECT_EQ(log.contains("심각! batRedLayer 가 없대!"), !c.link) << c.what;
    }
}

}  // namespace
