#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/RefPtr.h"
#include "tests/actors/SkillFixture.h"

namespace {

class UnitConditionsTest : public SkillFixture {
protected:
    static void expectInert(UnitSprite* u) {
        EXPECT_EQ(u->curActState, UnitActState::Stone);
        EXPECT_TRUE(u->isAttackAnimating);
        EXPECT_FALSE(u->isAbleDamage_Include_Down(false));
        EXPECT_FALSE(u->isAbleSkill(true));
    }
};

// Medusa's gaze turns to stone the opponents on her row from her column back toward her own
// side; those ahead of her and on other rows are left alone. A stone does nothing, cannot be
// hit and dies 6 s later, whatever stops its actions meanwhile.
TEST_F(UnitConditionsTest, TheStoneGazeReachesOnlyOpponentsBehindAndKillsThemLater) {
    UnitSprite* medusa = caster(UnitKind::Medusa, true, 5, 2);
    const eng::RefPtr<UnitSprite> behind(dummy(UnitKind::Soldier, false, 2, 2, 500));
    UnitSprite* ahead = dummy(UnitKind::Soldier, false, 7, 2, 500);
    UnitSprite* otherRow = dummy(UnitKind::Soldier, false, 3, 1, 500);
    eng::LogCapture log;
    medusa->runSkillEffect_Per_SkType();
    EXPECT_TRUE(log.contains("스톤 비전 실행"));
    expectInert(behind.get());
    EXPECT_EQ(behind->curStain, StainStone);
    for (UnitSprite* u : {ahead, otherRow}) EXPECT_EQ(u->curActState, UnitActState::Ready);

    const eng::Vec2 at = behind->getPosition();
    laneSeconds(3);
    behind->actionNode->stopAllActions();
    behind->stopAllActions();
    EXPECT_EQ(behind->getPosition(), at) << "a stone never walks";
    expectInert(behind.get());
    EXPECT_EQ(behind->curHP, 500);
    laneSeconds(3.1f);
    EXPECT_EQ(behind->curHP, 0);
    laneSeconds(4);
    EXPECT_TRUE(behind->is_Died);
}

// The freezing reaches no unit on the lane field (only the 25 % shake comes); in a duel it
// freezes or strikes the duel's opponents.
TEST_F(UnitConditionsTest, TheFreezingReachesNobodyOnTheLaneAndTheOpponentsInADuel) {
    UnitSprite* yeti = caster(UnitKind::Yeti, true, 4, 2);
    UnitSprite* close = dummy(UnitKind::Soldier, false, 4, 2);
    for (int i = 0; i < 40; ++i) yeti->runSkillEffect_Per_SkType();
    EXPECT_EQ(close->curActState, UnitActState::Ready);
    EXPECT_EQ(close->curHP, close->maxHP);
    EXPECT_GT(field.earthquakes, 3);
    EXPECT_LT(field.earthquakes, 20);

    FakeDuelField duel;
    scene->addChild(duel.layer);
    UnitSprite* duelYeti = unit(UnitKind::Yeti, BtType::Duel, &duel);
    duel.mine.pushBack(duelYeti);
    int frozen = 0, struck = 0;
    for (int i = 0; i < 30; ++i) {
        UnitSprite* foe = unit(UnitKind::Soldier, BtType::Duel, &duel, false);
        foe->fadeToFull(0);
        foe->maxHP = foe->curHP = 1000;
        duel.layer->addChild(foe);
        duel.enemies.clear();
        duel.enemies.pushBack(foe);
        duelYeti->runSkillEffect_Per_SkType();
        frozen += foe->curActState == UnitActState::Stone;
        struck += foe->lastAttacker == duelYeti;
    }
    EXPECT_EQ(duel.earthquakes, 0) << "the shake belongs to the lane field";
    EXPECT_GT(frozen, 10);
    EXPECT_GT(struck, 0);
    EXPECT_EQ(frozen + struck, 30);
}

// A frozen unit keeps half its HP and after 6 s dies or thaws, about half of the time each; a
// thawed one acts again.
TEST_F(UnitConditionsTest, AFrozenUnitDiesOrThawsAfterSixSeconds) {
    std::vector<eng::RefPtr<UnitSprite>> units;
    for (int i = 0; i < 40; ++i) {
        UnitSprite* u = dummy(UnitKind::Soldier, false, i % 9, i % 5, 101);
        u->runExtraCondition(UnitSkType::Freezing);
        units.emplace_back(u);
    }
    for (const auto& u : units) {
        EXPECT_EQ(u->curHP, 50);
        EXPECT_EQ(u->curStain, StainFrozen);
        expectInert(u.get());
    }
    seconds(5.9f);
    for (const auto& u : units) EXPECT_EQ(u->curActState, UnitActState::Stone);
    seconds(0.2f);
    int thawed = 0;
    for (const auto& u : units) {
        if (u->curHP == 0) continue;
        ++thawed;
        EXPECT_EQ(u->curActState, UnitActState::Ready);
        EXPECT_FALSE(u->isAttackAnimating);
        EXPECT_EQ(u->curStain, StainNormal);
        EXPECT_TRUE(u->isAbleDamage(false));
    }
    EXPECT_GT(thawed, 10);
    EXPECT_LT(thawed, 30);
}

// A unit the freeze would leave with no HP dies at once through the normal fall and leaves the
// field; it never stays behind frozen and unhittable.
TEST_F(UnitConditionsTest, AFreezeThatWouldEmptyTheHPKillsTheNormalWay) {
    const eng::RefPtr<UnitSprite> u(dummy(UnitKind::Soldier, false, 4, 2, 100));
    u->curHP = 1;
    u->runExtraCondition(UnitSkType::Freezing);
    EXPECT_EQ(u->curHP, 0);
    EXPECT_NE(u->curActState, UnitActState::Stone);
    laneSeconds(5);
    EXPECT_TRUE(u->is_Died);
    EXPECT_FALSE(field.enemies.contains(u.get()));
}

// A stone that falls another way (an eruption brings it down whatever it is) and comes back from
// the ready queue is a new unit: the old stone's end never reaches it.
TEST_F(UnitConditionsTest, TheEndOfAStoneNeverReachesAUnitThatCameBackNew) {
    UnitSprite* u = dummy(UnitKind::Soldier, false, 4, 2, 500);
    u->runExtraCondition(UnitSkType::StoneGaze);
    seconds(1);
    u->damageJudge(u->getPosition(), 1, 1.0f, nullptr, UnitTier::Cosmic, StainBlack, true, DamMotion::Normal);
    ASSERT_EQ(u->curHP, 0);
    seconds(3.5f);
    u->recoverStatFromDeath();
    ASSERT_GT(u->curHP, 0);
    seconds(2);
    EXPECT_GT(u->curHP, 0);
    EXPECT_EQ(u->curActState, UnitActState::Ready);
}

}  // namespace
