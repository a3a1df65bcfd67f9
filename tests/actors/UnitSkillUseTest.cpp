#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "app/DialogWindow.h"
#include "app/ElementChart.h"
#include "engine/LogCapture.h"
#include "engine/RefPtr.h"
#include "tests/actors/SkillFixture.h"

namespace {

class UnitSkillUseTest : public SkillFixture {
protected:
    // A soldier (a strike skill) with a target in reach, three uses and a sure chance.
    UnitSprite* striker() {
        UnitSprite* u = caster(UnitKind::Soldier, true, 3, 2);
        u->max_CtSkill = u->cnt_SkillLeft = 3;
        u->targetEnemy = dummy(UnitKind::Soldier, false, 3, 2);
        return u;
    }
};

// The check answers false at the first rule that holds; a forced use skips the rules after the
// jail's. Each row starts from a striker that would pass.
TEST_F(UnitSkillUseTest, TheCheckRefusesByItsRulesAndAForcedUseSkipsTheLaterOnes) {
    struct Case {
        const char* what;
        std::function<void(UnitSprite&)> change;
        bool unforced;
        bool forced;
    };
    const Case cases[] = {
        {"passes", [](UnitSprite&) {}, true, true},
        {"no battle", [](UnitSprite& u) { u.battleBaseLayer = nullptr; }, false, false},
        {"battle over", [this](UnitSprite&) { field.ended = true; }, false, false},
        {"not started", [this](UnitSprite&) { field.started = false; }, false, false},
        {"no skill", [](UnitSprite& u) { u.skType = UnitSkType::None; }, false, false},
        {"a drag preview", [this](UnitSprite& u) { field.previews.insert(&u); }, false, false},
        {"off its list", [this](UnitSprite& u) { field.mine.eraseObject(&u); }, false, false},
        {"stone", [](UnitSprite& u) { u.curActState = UnitActState::Stone; }, false, false},
        {"rebirth", [](UnitSprite& u) { u.skType = UnitSkType::Rebirth; }, false, false},
        {"jail without target",
         [](UnitSprite& u) {
             u.skType = UnitSkType::Jail;
             u.targetEnemy = nullptr;
         },
         false, false},
        {"jail on a fixed target",
         [](UnitSprite& u) {
             u.skType = UnitSkType::Jail;
             u.targetEnemy->isFixed = true;
         },
         false, false},
        {"locked", [](UnitSprite& u) { u.isAttackAnimating = true; }, false, true},
        {"hit", [](UnitSprite& u) { u.curActState = UnitActState::Hit; }, false, true},
        {"leaving", [](UnitSprite& u) { u.curActState = UnitActState::Leaving; }, false, true},
        {"using its skill", [](UnitSprite& u) { u.curActState = UnitActState::Skill; }, false, true},
        {"strike without target", [](UnitSprite& u) { u.targetEnemy = nullptr; }, false, true},
        {"strike on a dead target", [](UnitSprite& u) { u.targetEnemy->curHP = 0; }, false, true},
        {"strike out of reach", [](UnitSprite& u) { u.targetEnemy->setPositionX(u.getPositionX() + 1000); }, false, true},
        {"strike behind", [](UnitSprite& u) { u.targetEnemy->setPositionX(u.getPositionX() - 300); }, false, true},
        {"self heal at full HP", [](UnitSprite& u) { u.skType = UnitSkType::SelfHeal; }, false, true},
        {"self heal hurt",
         [](UnitSprite& u) {
             u.skType = UnitSkType::SelfHeal;
             u.curHP = u.maxHP - 1;
         },
         true, true},
        {"250 projectiles",
         [this](UnitSprite& u) {
             u.isShotSkill = true;
             for (int i = 0; i < 250; ++i) shoot(BulletKind::Arrow, true, 0, 0, 9);
         },
         false, true},
        {"249 projectiles",
         [this](UnitSprite& u) {
             u.isShotSkill = true;
             for (int i = 0; i < 249; ++i) shoot(BulletKind::Arrow, true, 0, 0, 9);
         },
         true, true},
        {"a skill-only shooter under 250 projectiles",
         [this](UnitSprite& u) {
             u.isShotSkill = u.isSkillOnly = true;
             for (int i = 0; i < 250; ++i) shoot(BulletKind::Arrow, true, 0, 0, 9);
         },
         true, true},
        {"a skill-only striker without target",
         [](UnitSprite& u) {
             u.isSkillOnly = true;
             u.targetEnemy = nullptr;
         },
         true, true},
        {"no chance", [](UnitSprite& u) { u.per_Skill = -1; }, false, true},
        {"no use left", [](UnitSprite& u) { u.cnt_SkillLeft = 0; }, false, true},
        {"unlimited uses",
         [](UnitSprite& u) {
             u.max_CtSkill = -1;
             u.cnt_SkillLeft = -7;
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        UnitSprite* u = striker();
        c.change(*u);
        EXPECT_EQ(u->isAbleSkill(false), c.unforced);
        EXPECT_EQ(u->isAbleSkill(true), c.forced);
    }
}

// The chance passes when arc4random() % 100 <= per_Skill: always at 100, never below 0, and at 49
// about half of the time.
TEST_F(UnitSkillUseTest, TheChancePassesOnRollsUpToThePercent) {
    UnitSprite* u = striker();
    u->max_CtSkill = -1;
    for (const auto& [percent, low, high] : {std::tuple{100, 1000, 1000}, {-1, 0, 0}, {49, 430, 570}}) {
        u->per_Skill = percent;
        int passed = 0;
        for (int i = 0; i < 1000; ++i) passed += u->isAbleSkill(false);
        EXPECT_GE(passed, low) << percent;
        EXPECT_LE(passed, high) << percent;
    }
}

// A farmer whose cooldown is over uses its skill on that frame; with three uses it produces three
// times and then only restarts its cooldown. Every use adds the fatigue to its interval.
TEST_F(UnitSkillUseTest, TimedUsesFireOnTheFirstFreeFrameUntilTheUsesRunOut) {
    UnitSprite* farmer = caster(UnitKind::Farmer, true, 1, 1);
    farmer->max_CtSkill = farmer->cnt_SkillLeft = 3;
    farmer->skillDelayTime = 1.0f;
    farmer->sec_Tired = 0.5f;
    farmer->curCtSkl = 0;
    laneFrame();
    EXPECT_EQ(farmer->curActState, UnitActState::Skill);
    EXPECT_EQ(farmer->cnt_SkillLeft, 2);
    EXPECT_FLOAT_EQ(farmer->skillDelayTime, 1.5f) << "tired by one use";
    EXPECT_FLOAT_EQ(farmer->curCtSkl, 1.0f) << "the cooldown restarts as the use starts";
    laneSeconds(20);
    EXPECT_EQ(field.dropped.size(), 3u);
    EXPECT_EQ(farmer->cnt_SkillLeft, 0);
    EXPECT_FLOAT_EQ(farmer->skillDelayTime, 2.5f);
    EXPECT_EQ(farmer->curActState, UnitActState::Ready);
    EXPECT_GT(farmer->curCtSkl, 0.0f) << "a refused try restarts the cooldown";
}

// Unlimited uses count on below zero and keep firing.
TEST_F(UnitSkillUseTest, UnlimitedUsesCountOnBelowZero) {
    UnitSprite* farmer = caster(UnitKind::Farmer, true, 1, 1);
    farmer->max_CtSkill = farmer->cnt_SkillLeft = -1;
    farmer->isTired = false;
    farmer->skillDelayTime = 1.0f;
    farmer->curCtSkl = 0;
    laneSeconds(6.5f);
    EXPECT_LE(farmer->cnt_SkillLeft, -4);
    EXPECT_EQ(static_cast<int32_t>(field.dropped.size()), -1 - farmer->cnt_SkillLeft);
}

// In a lane battle the cooldown is the interval; elsewhere 0.80 to 1.19 times it.
TEST_F(UnitSkillUseTest, TheCooldownIsTheIntervalInLanesAndVariesElsewhere) {
    UnitSprite* lane = caster(UnitKind::Soldier, true, 0, 0);
    lane->skillDelayTime = 10.0f;
    lane->resetCurCtSkl();
    EXPECT_FLOAT_EQ(lane->curCtSkl, 10.0f);

    UnitSprite* duel = unit(UnitKind::Soldier, BtType::Duel);
    duel->skillDelayTime = 10.0f;
    float low = 100, high = 0;
    for (int i = 0; i < 400; ++i) {
        duel->resetCurCtSkl();
        low = std::min(low, duel->curCtSkl);
        high = std::max(high, duel->curCtSkl);
    }
    EXPECT_NEAR(low, 8.0f, 1e-4);
    EXPECT_NEAR(high, 11.9f, 1e-4);
}

// A timed try of a rival of a connected peer never fires (its uses come with the peer's
// messages); against the dummy versus AI, and for the player's units, it does.
TEST_F(UnitSkillUseTest, ARivalOfAConnectedPeerNeverTriesByTime) {
    struct Case {
        bool isParty;
        bool dummy;
        bool fires;
    };
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(c.isParty ? "player" : (c.dummy ? "dummy rival" : "peer's rival"));
        clearField();
        field.vs = true;
        field.dummyAI = c.dummy;
        UnitSprite* u = caster(UnitKind::Fox, c.isParty, 4, 1);
        u->curHP = u->maxHP / 2;
        u->curCtSkl = 0;
        u->trySkillByTiming();
        EXPECT_EQ(u->curActState == UnitActState::Skill, c.fires);
        EXPECT_FLOAT_EQ(u->curCtSkl, u->skillDelayTime);
    }
}

// A rival producer never produces in a versus battle against a connected peer, even when its
// timed try comes; against the dummy versus AI it does.
TEST_F(UnitSkillUseTest, ARivalProducerProducesOnlyAgainstTheDummyAI) {
    for (const bool dummy : {false, true}) {
        clearField();
        field.vs = true;
        field.dummyAI = dummy;
        UnitSprite* farmer = caster(UnitKind::Farmer, false, 7, 0);
        EXPECT_EQ(farmer->isAbleSkill(false), dummy);
    }
}

// An attack motion of a unit that does not shoot tries the skill on about 15 % of its swings;
// a shooter never does.
TEST_F(UnitSkillUseTest, AttackMotionsTryTheSkillOnAboutOneSwingInSeven) {
    for (const bool shooter : {false, true}) {
        clearField();
        UnitSprite* u = striker();
        u->max_CtSkill = u->cnt_SkillLeft = -1;
        u->isShotSkill = shooter;
        int tries = 0;
        for (int i = 0; i < 1000; ++i) {
            u->tryPhySkill_inAttacking();
            if (u->curActState != UnitActState::Skill) continue;
            ++tries;
            u->actionNode->stopAllActions();
            u->curActState = UnitActState::Ready;
        }
        if (shooter) {
            EXPECT_EQ(tries, 0);
        } else {
            EXPECT_GT(tries, 110);
            EXPECT_LT(tries, 190);
        }
    }
}

// A skill use begun by an attack motion replaces it: the swing's strike never lands, the skill's
// does, once.
TEST_F(UnitSkillUseTest, ASkillFromAnAttackMotionReplacesTheSwing) {
    UnitSprite* u = caster(UnitKind::Soldier, true, 3, 2);
    u->max_CtSkill = u->cnt_SkillLeft = -1;
    UnitSprite* prey = dummy(UnitKind::Soldier, false, 3, 2);
    prey->def = 0;
    int frames = 0;
    while (u->curActState != UnitActState::Skill && frames++ < 6000) laneFrame();
    ASSERT_EQ(u->curActState, UnitActState::Skill);
    const std::size_t before = field.damageNumbers.size();
    const int32_t hpBefore = prey->curHP;
    seconds(motionSeconds(u) + 0.01f);
    ASSERT_EQ(field.damageNumbers.size(), before + 1);
    EXPECT_FLOAT_EQ(prey->lastDamMul, ElementChart::calc_DamageMul_Att_Def(u->eleType, prey->eleType) + 1.8f);
    EXPECT_LT(prey->curHP, hpBefore);
    EXPECT_EQ(u->curActState, UnitActState::Ready);
}

// The effect fires at the hit frame, the lock holds from a quarter of the way there to three
// quarters of the rest, and the unit is ready when the motion ends.
TEST_F(UnitSkillUseTest, TheMotionFiresTheEffectAtItsHitFrame) {
    UnitSprite* fox = caster(UnitKind::Fox, true, 2, 2);
    fox->curHP = fox->maxHP / 2;
    const int32_t hurt = fox->curHP;
    const float h = hitSeconds(fox);
    const float e = motionSeconds(fox) - h;
    fox->runSkill(0, false);
    EXPECT_EQ(fox->curActState, UnitActState::Skill);
    float now = 0;
    const auto until = [&](float t) {
        seconds(t - now);
        now = t;
    };
    until(0.2f * h);
    EXPECT_FALSE(fox->isAttackAnimating);
    until(0.3f * h);
    EXPECT_TRUE(fox->isAttackAnimating);
    EXPECT_EQ(fox->curMotion, UnitMotion::Skill);
    until(0.95f * h);
    EXPECT_EQ(fox->curHP, hurt) << "not yet at the hit frame";
    until(1.05f * h);
    EXPECT_GT(fox->curHP, hurt);
    until(h + 0.7f * e);
    EXPECT_TRUE(fox->isAttackAnimating);
    until(h + 0.8f * e);
    EXPECT_FALSE(fox->isAttackAnimating);
    EXPECT_EQ(fox->curActState, UnitActState::Skill);
    until(h + 1.05f * e);
    EXPECT_EQ(fox->curActState, UnitActState::Ready);
}

// A flinching hit before the hit frame stops the motion: no effect, and the end never comes.
TEST_F(UnitSkillUseTest, AFlinchBeforeTheHitFrameCancelsTheUse) {
    UnitSprite* fox = caster(UnitKind::Fox, true, 2, 2);
    fox->curHP = fox->maxHP / 2;
    fox->per_Poise = -100;  // every hit makes it flinch
    fox->isGuardOnSkill = false;
    fox->runSkill(0, false);
    seconds(0.5f * hitSeconds(fox));
    fox->damageJudge(fox->getPosition(), 1, 1.0f, nullptr, UnitTier::Normal, StainNormal, false, DamMotion::Normal);
    ASSERT_EQ(fox->curActState, UnitActState::Hit);
    const int32_t afterHit = fox->curHP;
    seconds(motionSeconds(fox));
    EXPECT_EQ(fox->curHP, afterHit) << "the heal never came";
}

// A delayed use is checked again when its delay ends; a refused one is dropped and counts no use.
TEST_F(UnitSkillUseTest, ADelayedUseIsCheckedAgainAtItsEnd) {
    UnitSprite* u = striker();
    eng::LogCapture log;
    u->runSkill(0.5f, false);
    EXPECT_FLOAT_EQ(u->curCtSkl, u->skillDelayTime) << "the cooldown restarts at once";
    u->targetEnemy = nullptr;
    seconds(0.6f);
    EXPECT_TRUE(log.contains("실행 지연에 따라 스킬 사용 가능 조건이 변해서"));
    EXPECT_EQ(u->cnt_SkillLeft, 3);
    EXPECT_EQ(u->curActState, UnitActState::Ready);

    u->targetEnemy = field.enemies.at(0);
    u->runSkill(0.5f, false);
    seconds(0.6f);
    EXPECT_EQ(u->cnt_SkillLeft, 2);
    EXPECT_EQ(u->curActState, UnitActState::Skill);
}

// The shout shows the skill name with "!" in the kind's balloon colours; a lane battle leaves it
// out only for a speaking unit whose speech roll passed on a crowded, running field.
TEST_F(UnitSkillUseTest, TheShoutIsLeftOutOnlyOnACrowdedRunningLaneField) {
    struct Case {
        const char* what;
        BtType mode;
        int32_t sayPercent;
        int32_t onField;
        bool ended;
        bool silent;
        bool shown;
    };
    const Case cases[] = {
        {"crowded", BtType::Lane, 100, 40, false, false, false},
        {"ten units", BtType::Lane, 100, 10, false, false, true},
        {"speech roll fails", BtType::Lane, 0, 40, false, false, true},
        {"battle over", BtType::Lane, 100, 40, true, false, true},
        {"silent unit", BtType::Lane, 100, 40, false, true, true},
        {"duel", BtType::Duel, 100, 40, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        field.unitsOnField = c.onField;
        field.ended = c.ended;
        UnitSprite* u = c.mode == BtType::Lane ? caster(UnitKind::Fox, true, 2, 2) : unit(UnitKind::Fox, BtType::Duel, &field);
        u->per_SkillSaying = c.sayPercent;
        u->isNoSaying = c.silent;
        u->runSkillAction(false, true);
        EXPECT_EQ(u->sayingWin->getText() == u->str_SkillName + "!", c.shown);
        if (c.shown) {
            EXPECT_EQ(u->sayingWin->getPreset(), 21);
            EXPECT_EQ(u->sayingWin->getTextColor(), u->co_SayingTxt);
        }
    }
}

// A bomber of a lane battle leaves after its skill: locked, bars hidden, faded, off the field 2 s
// later, whatever hits it meanwhile. In a duel it stays.
TEST_F(UnitSkillUseTest, ALaneBomberLeavesAfterItsBlast) {
    const eng::RefPtr<UnitSprite> bomber(caster(UnitKind::LittleBomber, true, 2, 2));
    bomber->runSkill(0, true);
    seconds(motionSeconds(bomber.get()) + 0.02f);
    EXPECT_EQ(bomber->curActState, UnitActState::Leaving);
    EXPECT_TRUE(bomber->isAttackAnimating);
    EXPECT_FALSE(bomber->hpBar_Fill->isVisible());
    bomber->damageJudge(bomber->getPosition(), 100, 1.0f, nullptr, UnitTier::Cosmic, StainNormal, false, DamMotion::Normal);
    seconds(1.9f);
    EXPECT_FALSE(bomber->is_Died);
    seconds(0.2f);
    EXPECT_TRUE(bomber->is_Died);
    ASSERT_EQ(field.exited.size(), 1u);
    EXPECT_EQ(field.exited[0], bomber.get());

    FakeDuelField duel;
    scene->addChild(duel.layer);
    UnitSprite* dueller = unit(UnitKind::OldBomber, BtType::Duel, &duel);
    dueller->fadeToFull(0);
    duel.layer->addChild(dueller);
    duel.mine.pushBack(dueller);
    dueller->runSkill(0, true);
    seconds(motionSeconds(dueller) + 2.5f);
    EXPECT_EQ(dueller->curActState, UnitActState::Ready);
    EXPECT_FALSE(dueller->is_Died);
}

// A player's use is reported to a versus peer when the screen beneath is a versus screen; a
// rival's never is.
TEST_F(UnitSkillUseTest, APlayersUseIsReportedToTheVersusPeer) {
    field.vs = field.vsReadyScreen = true;
    UnitSprite* mine = caster(UnitKind::Fox, true, 2, 2);
    UnitSprite* rival = caster(UnitKind::Fox, false, 6, 2);
    mine->runSkill(0, true);
    rival->runSkill(0, true);
    ASSERT_EQ(field.skillMessages.size(), 1u);
    EXPECT_EQ(field.skillMessages[0], mine);
}

// The peer's skill message starts a forced use on each rival carrying its id, when that unit
// passes the forced check, has a use left and is free, at most once a skill interval; an id
// that no rival carries starts nothing.
TEST_F(UnitSkillUseTest, ThePeersSkillMessageStartsAUseOnceAnInterval) {
    field.vs = true;
    UnitSprite* rival = caster(UnitKind::Soldier, false, 6, 2);
    rival->per_Skill = -1;  // forced: the chance is not asked
    rival->max_CtSkill = rival->cnt_SkillLeft = 2;
    rival->skillDelayTime = 3.0f;
    rival->theID = 700;
    UnitSprite* mine = caster(UnitKind::Soldier, true, 5, 2);
    mine->theID = 701;

    EXPECT_FALSE(UnitSprite::runSkillOfVersusMsg(&field, 701)) << "the player's units are not the peer's";
    EXPECT_FALSE(UnitSprite::runSkillOfVersusMsg(&field, 9999));
    rival->curActState = UnitActState::Hit;
    EXPECT_FALSE(UnitSprite::runSkillOfVersusMsg(&field, 700)) << "a unit that cannot act";
    rival->curActState = UnitActState::Ready;
    ASSERT_TRUE(UnitSprite::runSkillOfVersusMsg(&field, 700));
    EXPECT_EQ(rival->cnt_SkillLeft, 1);
    seconds(motionSeconds(rival) + 0.1f);
    EXPECT_FALSE(UnitSprite::runSkillOfVersusMsg(&field, 700)) << "within the interval";
    seconds(3.0f);
    EXPECT_TRUE(UnitSprite::runSkillOfVersusMsg(&field, 700));
    seconds(motionSeconds(rival) + 3.1f);
    EXPECT_EQ(rival->cnt_SkillLeft, 0);
    EXPECT_FALSE(UnitSprite::runSkillOfVersusMsg(&field, 700)) << "no use left";

    // Two rivals of one id both use their skill, and a flood of the message starts no more.
    rival->cnt_SkillLeft = 2;
    UnitSprite* twin = caster(UnitKind::Soldier, false, 7, 3);
    twin->per_Skill = -1;
    twin->max_CtSkill = twin->cnt_SkillLeft = 2;
    twin->skillDelayTime = 3.0f;
    twin->theID = 700;
    EXPECT_TRUE(UnitSprite::runSkillOfVersusMsg(&field, 700)) << "an id carried twice";
    for (int k = 0; k < 100; ++k) UnitSprite::runSkillOfVersusMsg(&field, 700);
    EXPECT_EQ(rival->cnt_SkillLeft, 1);
    EXPECT_EQ(twin->cnt_SkillLeft, 1);
}

// A duel's attack multiplier doubles with each successful avoid until an attack at the next
// doubling would no longer fit in 32 bits; a reset brings it back to 1.
TEST_F(UnitSkillUseTest, TheDuelAttackMultiplierStopsBeforeAnAttackOverflows) {
    struct Case {
        int32_t att;
        float cap;
    };
    for (const Case& c : {Case{1000000000, 2.0f}, Case{1000, 2097152.0f}, Case{0, 1073741824.0f}}) {
        SCOPED_TRACE(c.att);
        UnitSprite* u = unit(UnitKind::OldBarbarian, BtType::Duel);
        u->att = c.att;
        u->mul_AttGrowth = 2.0f;
        for (int i = 0; i < 200; ++i) u->adjCurMulAtt(false);
        EXPECT_FLOAT_EQ(u->curMulAtt, c.cap);
        u->adjCurMulAtt(true);
        EXPECT_FLOAT_EQ(u->curMulAtt, 1.0f);
    }
}

}  // namespace
