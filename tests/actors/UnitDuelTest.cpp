#include <gtest/gtest.h>

#include <cmath>

#include "actors/field/FieldTile.h"
#include "engine/Random.h"
#include "tests/actors/UnitFixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kFrames = 30.0f;

// A duel on the fake duel screen: its 9 x 5 grid on stage, units made as the duel screen makes
// them (start tile, then its side's list), and the screen's frame step driving every unit.
class UnitDuelTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        duel.buildGrid(kScale);
        scene->addChild(duel.layer);
    }

    FieldTile* tile(int32_t column, int32_t row) { return duel.returnTileWith_pXpY(column, row); }

    // A unit of the side on its start tile, fully appeared; null when it found no tile.
    UnitSprite* join(UnitKind kind, bool isParty, bool summoned = false) {
        UnitSprite* u = unit(kind, BtType::Duel, &duel, isParty, summoned);
        if (!u->setStartPos()) return nullptr;
        u->fadeToFull(0);
        duel.layer->addChild(u, 1);
        (isParty ? duel.mine : duel.enemies).pushBack(u);
        return u;
    }

    void duelFrame() {
        for (eng::RefVector<UnitSprite>* side : {&duel.mine, &duel.enemies}) {
            for (std::size_t i = 0; i < side->size(); ++i) side->at(i)->doAction_Duel(kDt);
        }
        frames(1);
    }
    void duelSeconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) duelFrame();
    }

    FakeDuelField duel;
};

// The main units stand on their middle tiles; summoned units take their side's four tiles in
// order, then a free tile of their half, until the half is full; a tile is free again once its
// unit has left.
TEST_F(UnitDuelTest, UnitsTakeTheirStartTilesInOrder) {
    UnitSprite* mine = join(UnitKind::OldBarbarian, true);
    UnitSprite* foe = join(UnitKind::Soldier, false);
    EXPECT_EQ(mine->curTile, tile(1, 2));
    EXPECT_EQ(foe->curTile, tile(7, 2));
    EXPECT_EQ(mine->lineY, 2);
    EXPECT_EQ(mine->getPosition(), tile(1, 2)->getPosition());
    EXPECT_EQ(mine->pos_Dst, mine->pos_Home);
    EXPECT_EQ(mine->pos_Avoid, mine->pos_Home + eng::Vec2(0, 160 * kScale));
    EXPECT_FLOAT_EQ(mine->dis_MaxAvoid, 160 * kScale);
    EXPECT_TRUE(tile(1, 2)->isFilled);
    EXPECT_EQ(join(UnitKind::Soldier, true)->curTile, tile(1, 2)) << "a main unit takes its tile even when it is taken";

    tile(0, 3)->isFilled = true;
    tile(0, 1)->isFilled = true;
    EXPECT_EQ(join(UnitKind::Soldier, true, true)->curTile, tile(2, 0));
    UnitSprite* fourth = join(UnitKind::Soldier, true, true);
    EXPECT_EQ(fourth->curTile, tile(2, 4));
    UnitSprite* drawn = join(UnitKind::Soldier, true, true);
    ASSERT_TRUE(drawn);
    EXPECT_LE(drawn->curTile->pX, 3) << "the fallback stays on the player's half";

    EXPECT_EQ(join(UnitKind::Soldier, false, true)->curTile, tile(8, 3));
    for (int32_t c = 5; c < 9; ++c)
        for (int32_t r = 0; r < 5; ++r) tile(c, r)->isFilled = true;
    EXPECT_EQ(join(UnitKind::Soldier, false, true), nullptr) << "a full half ends the search";

    fourth->exitFromField(true);
    EXPECT_FALSE(tile(2, 4)->isFilled);
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t r = 0; r < 5; ++r) tile(c, r)->isFilled = c != 2 || r != 4;
    EXPECT_EQ(join(UnitKind::Soldier, true, true)->curTile, tile(2, 4));
}

// A unit glides a share of the way each frame (at most half), redraws by its height when it
// moves by more than a screen point, lands on the destination within a point, and neither glides
// nor counts down while it is stone.
TEST_F(UnitDuelTest, AUnitGlidesToItsDestination) {
    UnitSprite* u = join(UnitKind::Soldier, true);
    u->curTurn = 5.0f;
    const eng::Vec2 home = u->pos_Home;
    u->setPosDst(home + eng::Vec2(100, 40));
    u->doAction_Duel(kDt);
    const float k = kDt * 11.8f;
    EXPECT_NEAR(u->getPositionX(), home.x + 100 * k, 1e-3);
    EXPECT_NEAR(u->getPositionY(), home.y + 40 * k, 1e-3);
    EXPECT_EQ(u->getLocalZOrder(), static_cast<int>(1600 - u->getPositionY() / (4 * kScale)));
    u->doAction_Duel(1.0f);
    EXPECT_NEAR(u->getPositionX(), home.x + 100 * k + (100 - 100 * k) * 0.5f, 1e-3) << "at most half the way";
    u->setPosition(u->pos_Dst + eng::Vec2(0.4f, 0));
    u->doAction_Duel(kDt);
    EXPECT_EQ(u->getPosition(), u->pos_Dst);

    u->curActState = UnitActState::Stone;
    u->addPosDst(eng::Vec2(-50, 0));
    const float turn = u->curTurn;
    u->doAction_Duel(kDt);
    EXPECT_EQ(u->getPosition(), home + eng::Vec2(100, 40));
    EXPECT_EQ(u->curTurn, turn);
}

// An idle unit queues for an AI turn once its countdown is below 0, with a new countdown of its
// turn time plus the strikes' extra delay; never while the player commands it, while it is
// queued or while it is busy, though its countdown keeps running meanwhile.
TEST_F(UnitDuelTest, AnIdleUnitAsksForItsTurn) {
    struct Case {
        const char* what;
        bool commanded;
        bool queued;
        UnitActState state;
        bool asks;
    };
    const Case cases[] = {
        {"idle", false, false, UnitActState::Ready, true},
        {"commanded", true, false, UnitActState::Ready, false},
        {"queued", false, true, UnitActState::Ready, false},
        {"attacking", false, false, UnitActState::Attack, false},
        {"avoiding", false, false, UnitActState::Avoid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitSprite* u = join(UnitKind::Soldier, false);
        duel.turnQueue.clear();
        duel.controlUnit = c.commanded ? u : nullptr;
        if (c.queued) duel.turnQueue.push_back(u);
        u->curActState = c.state;
        u->curTurn = 0.01f;
        u->cnt_DuelAtt = 1.0f;
        u->doAction_Duel(kDt);
        EXPECT_EQ(u->curTurn < 0, !c.asks) << "the countdown runs on either way";
        EXPECT_EQ(duel.isInTurnQueue(u), c.asks || c.queued);
        if (c.asks) {
            EXPECT_FLOAT_EQ(u->curTurn, u->turnDelayTime + 1.0f);
        }
        duel.enemies.eraseObject(u);
    }
}

// The attack: the run-up beside the target at 0.6 of the hit time, the strike at the hit frame
// (0.5 s more turn delay), the run home at 0.6 of the rest, ready and the AI turn handed back
// at the end of the motion.
TEST_F(UnitDuelTest, AnAttackRunsUpStrikesAndReturns) {
    UnitSprite* a = join(UnitKind::Soldier, true);
    UnitSprite* t = join(UnitKind::Soldier, false);
    t->wisdom = 0;  // never avoids
    duel.aiUnit = a;
    const float h = static_cast<float>(a->fr_AttImp) / kFrames;
    const float r = static_cast<float>(a->fr_AttTot - a->fr_AttImp) / kFrames;
    const int32_t hp = t->curHP;
    a->attack_Duel(t);
    EXPECT_EQ(a->curActState, UnitActState::Attack);
    EXPECT_EQ(a->targetEnemy, t);
    duelSeconds(0.6f * h + 0.05f);
    const float gap = static_cast<float>(static_cast<int32_t>(a->halfWidth + t->halfWidth + 80 * kScale));
    EXPECT_EQ(a->pos_Dst, t->pos_Home + eng::Vec2(-gap, -kScale));
    EXPECT_EQ(t->curHP, hp);
    duelSeconds(0.4f * h);
    EXPECT_LT(t->curHP, hp);
    EXPECT_FLOAT_EQ(a->cnt_DuelAtt, 0.5f);
    duelSeconds(0.6f * r);
    EXPECT_EQ(a->pos_Dst, a->pos_Home);
    EXPECT_EQ(a->curActState, UnitActState::Attack);
    duelSeconds(0.4f * r);
    EXPECT_EQ(a->curActState, UnitActState::Ready);
    EXPECT_EQ(duel.aiUnit, nullptr);
}

// A target that has left the field by the run-up sends the attacker home instead.
TEST_F(UnitDuelTest, AnAttackOnAGoneTargetStaysHome) {
    UnitSprite* a = join(UnitKind::Soldier, true);
    UnitSprite* t = join(UnitKind::Soldier, false);
    t->wisdom = 0;
    a->attack_Duel(t);
    t->exitFromField(true);
    t->removeFromParent();
    duel.enemies.eraseObject(t);
    duelSeconds(static_cast<float>(a->fr_AttImp) / kFrames * 0.6f + 0.05f);
    EXPECT_EQ(a->pos_Dst, a->pos_Home);
}

// The player's avoid starts at once: up to the avoid point for half the avoid, home again, ready.
// A strike far enough from home misses and grows the multiplier; the avoid clears the strikes'
// extra turn delay and starts the avoid cooldown.
TEST_F(UnitDuelTest, AnAvoidGoesUpAndComesBack) {
    UnitSprite* u = join(UnitKind::Soldier, true);
    UnitSprite* foe = join(UnitKind::Soldier, false);
    u->cnt_DuelAtt = 1.5f;
    u->avoid_Duel(0);
    EXPECT_EQ(u->curActState, UnitActState::Avoid);
    EXPECT_FLOAT_EQ(u->sec_AvoidLeft, u->avoidDelayTime);
    EXPECT_EQ(u->cnt_DuelAtt, 0.0f);
    duelFrame();
    EXPECT_EQ(u->pos_Dst, u->pos_Avoid);
    duelSeconds(static_cast<float>(u->fr_AvoidTot) / kFrames * 0.5f - 0.05f);
    ASSERT_GE(u->getPosition().distance(u->pos_Home), u->dis_MaxAvoid * 0.5f);
    const int32_t hp = u->curHP;
    foe->targetEnemy = u;
    foe->attackTarget();
    EXPECT_EQ(u->curHP, hp) << "dodged";
    EXPECT_FLOAT_EQ(u->curMulAtt, u->mul_AttGrowth);
    duelSeconds(0.1f);
    EXPECT_EQ(u->pos_Dst, u->pos_Home);
    duelSeconds(static_cast<float>(u->fr_AvoidTot) / kFrames * 0.5f);
    EXPECT_EQ(u->curActState, UnitActState::Ready);
}

// An AI avoid: never for the commanded unit, while the avoid cools down or while busy; a unit
// without wisdom never passes the check; a wise one avoids about a quarter of the time, each time
// starting its avoid after the hit-frame delay give or take its error.
TEST_F(UnitDuelTest, AnAIAvoidDependsOnWisdomAndState) {
    UnitSprite* a = join(UnitKind::Soldier, false);
    UnitSprite* u = join(UnitKind::Soldier, true);
    auto avoids = [&](int tries) {
        int n = 0;
        for (int i = 0; i < tries; ++i) {
            u->stopAllActions();
            u->curActState = UnitActState::Ready;
            u->sec_AvoidLeft = -1.0f;
            u->tryAvoidAI(a, 25);
            if (u->curActState == UnitActState::Avoid) ++n;
        }
        return n;
    };
    u->wisdom = 1000;
    duel.controlUnit = u;
    EXPECT_EQ(avoids(200), 0) << "the player avoids by his button";
    duel.controlUnit = nullptr;
    u->sec_AvoidLeft = 0.5f;
    u->tryAvoidAI(a, 25);
    EXPECT_EQ(u->curActState, UnitActState::Ready) << "cooling down";
    u->curActState = UnitActState::Attack;
    u->tryAvoidAI(a, 25);
    EXPECT_EQ(u->curActState, UnitActState::Attack) << "busy";

    u->wisdom = 0;
    EXPECT_EQ(avoids(400), 0);
    u->wisdom = 1000;
    const int n = avoids(800);
    EXPECT_GT(n, 120);
    EXPECT_LT(n, 260);

    // The avoid of a wisdom-95 unit starts 17 / 30 s give or take 0.025 s after the attack began.
    for (int i = 0; i < 1000 && avoids(1) == 0; ++i) {
    }
    ASSERT_EQ(u->curActState, UnitActState::Avoid);
    duelSeconds(17.0f / kFrames - 0.025f - 0.02f);
    EXPECT_EQ(u->pos_Dst, u->pos_Home);
    duelSeconds(0.09f);
    EXPECT_EQ(u->pos_Dst, u->pos_Avoid);
}

// A blast unit answers about one attack in five with its blast instead of an avoid (its skill
// starts, so its cooldown restarts at once); any other unit never counters.
TEST_F(UnitDuelTest, ABlasterCountersInsteadOfAvoiding) {
    UnitSprite* a = join(UnitKind::Soldier, true);
    UnitSprite* t = join(UnitKind::Soldier, false);
    t->wisdom = 1000;
    t->per_Skill = 100;
    t->cnt_SkillLeft = 10000;
    auto counters = [&](UnitSkType type, int tries, int& avoidsOnCounter) {
        t->skType = type;
        int n = 0;
        for (int i = 0; i < tries; ++i) {
            a->stopAllActions();
            t->stopAllActions();
            t->actionNode->stopAllActions();
            t->curActState = UnitActState::Ready;
            t->sec_AvoidLeft = -1.0f;
            t->curCtSkl = -100.0f;
            a->attack_Duel(t);
            if (t->curCtSkl == -100.0f) continue;
            ++n;
            if (t->curActState == UnitActState::Avoid) ++avoidsOnCounter;
        }
        return n;
    };
    int avoidsOnCounter = 0;
    const int n = counters(UnitSkType::BlastSmall, 500, avoidsOnCounter);
    EXPECT_GT(n, 60);
    EXPECT_LT(n, 140);
    EXPECT_GT(counters(UnitSkType::BlastWide, 200, avoidsOnCounter), 0);
    EXPECT_EQ(avoidsOnCounter, 0);
    EXPECT_EQ(counters(UnitSkType::StrikeSmash, 200, avoidsOnCounter), 0);
}

// A skill with a target gives the target its chance to avoid.
TEST_F(UnitDuelTest, ASkillTargetMayAvoid) {
    UnitSprite* caster = join(UnitKind::Soldier, true);
    UnitSprite* t = join(UnitKind::Soldier, false);
    caster->skType = UnitSkType::StrikeSlash;  // a skill that aims at its target
    t->wisdom = 1000;
    int avoided = 0;
    for (int i = 0; i < 200 && avoided == 0; ++i) {
        t->stopAllActions();
        t->curActState = UnitActState::Ready;
        t->sec_AvoidLeft = -1.0f;
        caster->targetEnemy = t;
        caster->runSkillAction(false, true);
        if (t->curActState == UnitActState::Avoid) ++avoided;
    }
    EXPECT_EQ(avoided, 1);
}

}  // namespace
