#include <gtest/gtest.h>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "tests/actors/SkillFixture.h"

namespace {

class UnitJailCharmTest : public SkillFixture {
protected:
    // A lane Space Jail of the player with its three uses.
    UnitSprite* jail(int32_t column = 2, int32_t row = 2) {
        UnitSprite* j = caster(UnitKind::SpaceJail, true, column, row);
        j->max_CtSkill = j->cnt_SkillLeft = 3;
        return j;
    }
    // A capture through a whole skill use.
    bool capture(UnitSprite* j, UnitSprite* t) {
        j->targetEnemy = t;
        if (!j->isAbleSkill(false)) return false;
        j->runSkill(0, false);
        seconds(motionSeconds(j) + 0.05f);
        return true;
    }
    // A prisoner: off both lists, off the screen to the left, held by the jail.
    void expectHeld(const UnitSprite* j, UnitSprite* p) {
        EXPECT_TRUE(j->prisonUnitArr.contains(p));
        EXPECT_FALSE(field.mine.contains(p));
        EXPECT_FALSE(field.enemies.contains(p));
        EXPECT_FLOAT_EQ(p->getPositionX(), -p->winSize.width);
    }
    // The duel: the fake duel screen on stage and a unit of a side on it.
    UnitSprite* duellist(FakeDuelField& duel, UnitKind kind, bool isParty, eng::Vec2 home) {
        UnitSprite* u = unit(kind, BtType::Duel, &duel, isParty);
        u->fadeToFull(0);
        u->pos_Home = u->pos_Dst = home;
        u->setPosition(home);
        duel.layer->addChild(u);
        (isParty ? duel.mine : duel.enemies).pushBack(u);
        return u;
    }
};

// A lane jail with three uses captures at most three units, one star under its HP bar for each,
// and never lets them go by itself; it never takes a fixed unit.
TEST_F(UnitJailCharmTest, ALaneJailHoldsUpToItsUsesWithAStarEach) {
    UnitSprite* j = jail();
    UnitSprite* fixedOne = dummy(UnitKind::Moai, false, 3, 2);
    fixedOne->isFixed = true;
    j->targetEnemy = fixedOne;
    EXPECT_FALSE(j->isAbleSkill(true));
    const std::size_t starsBefore = j->hpBar_Base->getChildrenCount();
    std::vector<UnitSprite*> held;
    for (int i = 0; i < 4; ++i) {
        UnitSprite* t = dummy(UnitKind::Zombie, false, 3, 2);
        t->isFixed = false;
        const bool taken = capture(j, t);
        EXPECT_EQ(taken, i < 3) << i;
        if (!taken) continue;
        held.push_back(t);
        EXPECT_EQ(j->targetEnemy, nullptr);
    }
    ASSERT_EQ(j->prisonUnitArr.size(), 3u);
    for (UnitSprite* p : held) expectHeld(j, p);
    ASSERT_EQ(j->hpBar_Base->getChildrenCount(), starsBefore + 3);
    const auto& stars = j->hpBar_Base->getChildren();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(stars.at(starsBefore + n - 1)->getPosition(), eng::Vec2((24.0f * n - 30.0f) * kScale, -20.0f * kScale));
    }
    laneSeconds(10);
    EXPECT_EQ(j->prisonUnitArr.size(), 3u);
    EXPECT_TRUE(field.mine.contains(j));
}

// A capture stops the captive's running skill and lets go of everyone who targeted it.
TEST_F(UnitJailCharmTest, ACaptureStopsTheCaptivesUseAndItsHunters) {
    UnitSprite* j = jail();
    UnitSprite* hunter = caster(UnitKind::Soldier, true, 3, 2);
    UnitSprite* captive = caster(UnitKind::Soldier, false, 3, 2);
    captive->targetEnemy = hunter;
    hunter->targetEnemy = captive;
    captive->runSkill(0, true);
    seconds(0.3f * hitSeconds(captive));
    ASSERT_TRUE(captive->isAttackAnimating);
    j->runPrison(captive, false);
    expectHeld(j, captive);
    EXPECT_EQ(hunter->targetEnemy, nullptr);
    EXPECT_EQ(captive->targetEnemy, nullptr);
    EXPECT_EQ(captive->curActState, UnitActState::Ready);
    EXPECT_FALSE(captive->isAttackAnimating);
    const int32_t hp = hunter->curHP;
    seconds(motionSeconds(captive));
    EXPECT_EQ(hunter->curHP, hp) << "the captive's strike never came";
    EXPECT_EQ(captive->curActState, UnitActState::Ready);
}

// A jail that falls to hits puts its prisoners back on their side at its x, on their own y, with
// the HP they had; one that destroys itself (here through the stone) takes them along.
TEST_F(UnitJailCharmTest, PrisonersComeBackWhenTheJailFallsAndDieWhenItDestroysItself) {
    for (const bool destroysItself : {false, true}) {
        SCOPED_TRACE(destroysItself);
        field.mine.clear();
        field.enemies.clear();
        const eng::RefPtr<UnitSprite> j(jail(4, 1));
        const eng::RefPtr<UnitSprite> p(dummy(UnitKind::Zombie, false, 5, 3, 500));
        p->curHP = 321;
        const float y = p->getPositionY();
        j->runPrison(p.get(), false);
        if (destroysItself) {
            j->runExtraCondition(UnitSkType::StoneGaze);
            seconds(6.1f);
        } else {
            j->damageJudge(j->getPosition(), 0, 1.0f, nullptr, UnitTier::Cosmic, StainNormal, true, DamMotion::Normal);
            seconds(static_cast<float>(j->fr_DownTot) / kFrames + 0.1f);
        }
        EXPECT_EQ(j->curHP, 0);
        EXPECT_TRUE(j->prisonUnitArr.empty());
        EXPECT_TRUE(field.enemies.contains(p.get()) || p->is_Died);
        EXPECT_FLOAT_EQ(p->getPositionY(), y);
        if (destroysItself) {
            EXPECT_EQ(p->curHP, 0);
            laneSeconds(4);
            EXPECT_TRUE(p->is_Died);
            EXPECT_FALSE(field.enemies.contains(p.get())) << "gone the way any fallen unit goes";
        } else {
            EXPECT_EQ(p->curHP, 321);
            EXPECT_FLOAT_EQ(p->getPositionX(), j->getPositionX());
            EXPECT_TRUE(field.enemies.contains(p.get()));
        }
    }
}

// Prisoners go back to their own side even when their jail has changed sides since.
TEST_F(UnitJailCharmTest, PrisonersOfACharmedJailReturnToTheirOwnSide) {
    UnitSprite* j = jail();
    UnitSprite* p = dummy(UnitKind::Zombie, false, 3, 2);
    j->runPrison(p, false);
    j->runTemptation(false);
    ASSERT_TRUE(field.enemies.contains(j));
    j->damageJudge(j->getPosition(), 0, 1.0f, nullptr, UnitTier::Cosmic, StainNormal, true, DamMotion::Normal);
    seconds(static_cast<float>(j->fr_DownTot) / kFrames + 0.1f);
    EXPECT_TRUE(field.enemies.contains(p));
    EXPECT_FALSE(field.mine.contains(p));
}

// In a duel a captured commanded unit is no longer commanded; the jail's release run glides to
// the prisoner's home, lets it out there at half its HP (never under 10) and glides back. The
// released player's unit takes command when nobody has it; an enemy never does.
TEST_F(UnitJailCharmTest, TheDuelJailReleasesItsPrisonerAtHome) {
    FakeDuelField duel;
    scene->addChild(duel.layer);
    UnitSprite* j = duellist(duel, UnitKind::SpaceJail, false, eng::Vec2(700, 270));
    UnitSprite* mine = duellist(duel, UnitKind::Soldier, true, eng::Vec2(150, 270));
    duel.controlUnit = mine;
    duel.turnQueue = {mine, j};
    mine->curHP = 60;
    j->runPrison(mine, false);
    EXPECT_EQ(duel.controlUnit, nullptr);
    EXPECT_EQ(duel.turnQueue, (std::vector<const UnitSprite*>{j}));
    EXPECT_FALSE(duel.mine.contains(mine));

    j->runPrison(mine, true);
    seconds(0.1f);
    EXPECT_EQ(j->pos_Dst, mine->pos_Home);
    EXPECT_TRUE(j->prisonUnitArr.contains(mine));
    seconds(0.25f);
    EXPECT_FALSE(j->prisonUnitArr.contains(mine));
    EXPECT_TRUE(duel.mine.contains(mine));
    EXPECT_EQ(mine->getPosition(), mine->pos_Home);
    EXPECT_EQ(mine->curHP, 30);
    EXPECT_EQ(duel.controlUnit, nullptr) << "the command ended with the capture";
    EXPECT_EQ(j->pos_Dst, j->pos_Home);

    // A weak prisoner comes back with 10 HP; a player's jail never hands its enemy prisoner command.
    UnitSprite* myJail = duellist(duel, UnitKind::SpaceJail, true, eng::Vec2(100, 100));
    UnitSprite* foe = duellist(duel, UnitKind::Soldier, false, eng::Vec2(800, 100));
    foe->curHP = 15;
    duel.controlUnit = nullptr;
    myJail->runPrison(foe, false);
    myJail->runPrison_Sub_Release(foe);
    EXPECT_EQ(foe->curHP, 10);
    EXPECT_TRUE(duel.enemies.contains(foe));
    EXPECT_EQ(duel.controlUnit, nullptr);
    myJail->runPrison_Sub_Release(foe);
    EXPECT_EQ(foe->curHP, 10) << "a unit no longer held is not released again";
}

// The charm takes a player's unit to the enemies: a red bar, a walk toward the player's edge,
// nobody targeting it and no target of its own; the restore brings it back with a white bar.
TEST_F(UnitJailCharmTest, TheCharmChangesSidesAndTheRestoreComesBack) {
    UnitSprite* u = caster(UnitKind::Soldier, true, 3, 2);
    UnitSprite* foe = dummy(UnitKind::Soldier, false, 4, 2);
    UnitSprite* friendly = dummy(UnitKind::Soldier, true, 2, 2);
    u->targetEnemy = foe;
    foe->targetEnemy = u;
    u->runTemptation(false);
    EXPECT_TRUE(u->isCharmed);
    EXPECT_EQ(u->cnt_Charm, 3);
    EXPECT_FALSE(u->isParty);
    EXPECT_TRUE(field.enemies.contains(u));
    EXPECT_FALSE(field.mine.contains(u));
    EXPECT_EQ(u->hpBar_Fill->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(foe->targetEnemy, nullptr);
    EXPECT_EQ(u->targetEnemy, nullptr);
    EXPECT_FLOAT_EQ(u->pos_Walk.x, static_cast<float>(static_cast<int32_t>(tile(0, 0)->getPositionX() - 80 * kScale)));
    EXPECT_FLOAT_EQ(u->pos_Walk.y, u->getPositionY());
    (void)friendly;

    u->runTemptation(true);
    EXPECT_FALSE(u->isCharmed);
    EXPECT_TRUE(u->isParty);
    EXPECT_TRUE(field.mine.contains(u));
    EXPECT_FALSE(field.enemies.contains(u));
    EXPECT_EQ(u->hpBar_Fill->getColor(), eng::Color3B::WHITE);
    EXPECT_FLOAT_EQ(u->pos_Walk.x, static_cast<float>(static_cast<int32_t>(tile(8, 0)->getPositionX() + 80 * kScale)));
}

// Charming a charmed unit only renews its charm; restoring a unit that is not charmed changes
// nothing; either way it stays on one list.
TEST_F(UnitJailCharmTest, TheCharmIsIdempotentAndTheRestoreOnlyUndoesACharm) {
    UnitSprite* u = caster(UnitKind::Soldier, false, 5, 1);
    u->runTemptation(false);
    u->cnt_Charm = 0;
    u->runTemptation(false);
    EXPECT_TRUE(u->isCharmed);
    EXPECT_TRUE(u->isParty);
    EXPECT_EQ(u->cnt_Charm, 3);
    EXPECT_TRUE(field.mine.contains(u));
    EXPECT_FALSE(field.enemies.contains(u));

    u->runTemptation(true);
    u->runTemptation(true);
    EXPECT_FALSE(u->isCharmed);
    EXPECT_FALSE(u->isParty);
    EXPECT_TRUE(field.enemies.contains(u));
    EXPECT_EQ(field.mine.size(), 0u);
}

// In a duel a charm takes command away from the commanded unit for good: the restore brings the
// unit back to the player's side but not under his command.
TEST_F(UnitJailCharmTest, TheDuelsCommandFollowsTheCharm) {
    FakeDuelField duel;
    scene->addChild(duel.layer);
    UnitSprite* mine = duellist(duel, UnitKind::Soldier, true, eng::Vec2(150, 270));
    duel.controlUnit = mine;
    mine->runTemptation(false);
    EXPECT_EQ(duel.controlUnit, nullptr);
    EXPECT_TRUE(duel.enemies.contains(mine));
    mine->runTemptation(true);
    EXPECT_TRUE(duel.mine.contains(mine));
    EXPECT_EQ(duel.controlUnit, nullptr);

    UnitSprite* foe = duellist(duel, UnitKind::Soldier, false, eng::Vec2(800, 270));
    foe->runTemptation(false);
    EXPECT_EQ(duel.controlUnit, nullptr) << "a charmed enemy never takes command";
}

}  // namespace
