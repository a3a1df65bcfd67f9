/*
 * Steps enemies of the party game by hand through `doAction_Dog` and checks how they decide,
 * wander, run to an item and stop. Control passes between three fields the tests set directly:
 * `curTurn` counts down to the next decision, `curActState` says whether the unit stands, wanders
 * or runs, and `pos_Walk` holds its destination. A wander moves at walking pace and gives way to a
 * new decision when the countdown runs out, while a run started by `takeCurItem_Dog` glides and
 * speeds up the skeleton until it ends. The shared field can halt the game, which stops wanderers
 * but not runners.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/UnitFixture.h"

namespace {

// Enemies of the party game on the fake field of the 960 x 540 screen, stepped as the screen
// steps them, once a frame.
class UnitPartyTest : public UnitFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // The base set-up goes first because `scene` belongs to the fixture. The layer has to hang in
    // the scene before a test adds units to it.
    void SetUp() override {
        UnitFixture::SetUp();
        scene->addChild(field.layer);
    }
    // `fadeToFull(0)` completes the appearance at once, so the unit may act from its first step.
    // The unit is entered twice, as a child of the layer and in the field's list of enemies.
    UnitSprite* enemy(eng::Vec2 at) {
        UnitSprite* u = unit(UnitKind::Werewolf, BtType::Party, &field, false);
        u->fadeToFull(0);
        u->setPosition(at);
        field.layer->addChild(u, 1);
        field.enemies.pushBack(u);
        return u;
    }
    // The unit acts first and the scene then advances one frame, in that order for each of the n
    // rounds.
    void step(UnitSprite* u, int n = 1) {
        for (int i = 0; i < n; ++i) {
            u->doAction_Dog(kDt);
            frames(1);
        }
    }
    static float timeScale(const UnitSprite* u) { return u->skell_Node->getTimeScale(); }

    // gtest builds a new fixture for each test, so a flag such as `ended` set in one test does not
    // reach the next.
    FakeField field;
};

// The countdown starts at 0 and a decision needs it below 0 when the step begins. The first step
// therefore only takes it to about -1/60 and leaves `pos_Walk` alone; the second finds it
// negative, decides and reloads it with `turnDelayTime`.
TEST_F(UnitPartyTest, TheFirstDecisionComesOnTheSecondFrameAndSetsTheCountdown) {
    UnitSprite* u = enemy({480, 270});
    ASSERT_FLOAT_EQ(u->curTurn, 0.0f);
    const eng::Vec2 start = u->pos_Walk;
    step(u);
    EXPECT_LT(u->curTurn, 0.0f);
    EXPECT_EQ(u->pos_Walk, start);
    step(u);
    EXPECT_FLOAT_EQ(u->curTurn, u->turnDelayTime);
    EXPECT_GT(u->turnDelayTime, 1.0f);
}

// Decisions over many frames: wanders land on points inside the middle of the field; standing
// and wandering both occur.
TEST_F(UnitPartyTest, DecisionsWanderInsideTheFieldOrStand) {
    UnitSprite* u = enemy({480, 270});
    int wanders = 0;
    int stands = 0;
    for (int i = 0; i < 400; ++i) {
        // A negative countdown forces a decision in every step, so 400 steps give 400 draws
        // without waiting out the delay.
        u->curTurn = -1.0f;
        step(u);
        if (u->curActState == UnitActState::Walk) {
            ++wanders;
            // On the 960 x 540 field the wander area runs from 192 to 768 across and from 162 to
            // 378 up; 0.01 absorbs float rounding.
            EXPECT_GE(u->pos_Walk.x, 0.2f * 960 - 0.01f);
            EXPECT_LE(u->pos_Walk.x, 0.8f * 960 + 0.01f);
            EXPECT_GE(u->pos_Walk.y, 0.3f * 540 - 0.01f);
            EXPECT_LE(u->pos_Walk.y, 0.7f * 540 + 0.01f);
        } else {
            ++stands;
        }
    }
    // The draws are random, so the limits are loose: more than half of the 400 must wander and
    // more than 60 must stand.
    EXPECT_GT(wanders, 200);
    EXPECT_GT(stands, 60);
}

TEST_F(UnitPartyTest, AWandererWalksAtFortyFiveDegreesAndStandsAtItsPoint) {
    UnitSprite* u = enemy({300, 200});
    u->spd_Walk = 1.0f;
    u->curActState = UnitActState::Walk;
    // The 600 steps below last 10 s, so a countdown of 100 s cannot run out and replace the
    // destination.
    u->curTurn = 100.0f;  // no new decision meanwhile
    u->pos_Walk = eng::Vec2(400, 350);
    step(u);
    const eng::Vec2 moved = u->getPosition() - eng::Vec2(300, 200);
    // Each axis moves by the full pace of 80 x s / 60 rather than sharing it, hence the 45
    // degrees. The point is 100 away in x but 150 in y, so x arrives first and the rest of the way
    // is vertical.
    EXPECT_NEAR(moved.x, 80.0f * kScale / 60.0f, 1e-3);
    EXPECT_NEAR(moved.y, moved.x, 1e-3);
    EXPECT_EQ(u->curMotion, UnitMotion::Walk);
    for (int i = 0; i < 600 && u->curActState == UnitActState::Walk; ++i) step(u);
    EXPECT_EQ(u->getPosition(), eng::Vec2(400, 350));
    EXPECT_EQ(u->curActState, UnitActState::Ready);
    EXPECT_EQ(u->curMotion, UnitMotion::Wait);
}

// A decision that runs out on the way picks anew from wherever the unit is.
TEST_F(UnitPartyTest, ADecisionRunningOutOnTheWayDecidesAnewWhereTheUnitStands) {
    UnitSprite* u = enemy({300, 200});
    u->curActState = UnitActState::Walk;
    u->pos_Walk = eng::Vec2(900, 500);
    u->curTurn = 0.1f;
    // The generator is shared, so it is seeded right before the steps that draw from it.
    eng::Random::instance().seed(3);  // a draw that wanders again
    int framesWalked = 0;
    while (u->pos_Walk == eng::Vec2(900, 500) && u->curActState == UnitActState::Walk && framesWalked < 20) {
        step(u);
        ++framesWalked;
    }
    // 0.1 s is six steps of 1/60 s, which leave the countdown at about 0. The decision comes in
    // the step that finds it below 0, so rounding can move it by a frame.
    EXPECT_GE(framesWalked, 6);
    EXPECT_LE(framesWalked, 8);
    EXPECT_NE(u->getPosition(), eng::Vec2(900, 500));
    EXPECT_FLOAT_EQ(u->curTurn, u->turnDelayTime);
}

TEST_F(UnitPartyTest, ARunGlidesToItsPointAndEndsNearItWithTheTimeScaleBack) {
    UnitSprite* u = enemy({100, 100});
    u->takeCurItem_Dog(eng::Vec2(500, 300), 5.0f);
    EXPECT_EQ(u->curActState, UnitActState::Attack);
    EXPECT_FLOAT_EQ(timeScale(u), 5.0f);
    step(u);
    // The first step covers 15.8 / 60, about 26%, of the way: 400 x 0.263 is 105.3, so x becomes
    // about 205.3.
    EXPECT_NEAR(u->getPositionX(), 100 + 400 * kDt * 15.8f, 1e-2);
    int framesRun = 1;
    while (u->curActState == UnitActState::Attack && framesRun < 300) {
        step(u);
        ++framesRun;
    }
    EXPECT_LT(framesRun, 60);
    // The run ends near its point, not on it, so the check allows a distance of 10 x s instead of
    // comparing positions.
    EXPECT_LT(u->getPosition().distance(eng::Vec2(500, 300)), 10.0f * kScale);
    EXPECT_FLOAT_EQ(timeScale(u), 1.0f);

    // A run to the point it stands on ends at once; a new run takes over the one under way.
    u->setPosition(eng::Vec2(200, 200));
    u->takeCurItem_Dog(eng::Vec2(200, 200), 4.0f);
    step(u);
    EXPECT_EQ(u->curActState, UnitActState::Ready);
    EXPECT_FLOAT_EQ(timeScale(u), 1.0f);
    u->takeCurItem_Dog(eng::Vec2(800, 200), 4.0f);
    step(u);
    // The second call replaces both the destination and the time scale, 4 becoming 2.5; the two
    // runs neither queue nor multiply.
    u->takeCurItem_Dog(eng::Vec2(200, 450), 2.5f);
    EXPECT_EQ(u->pos_Walk, eng::Vec2(200, 450));
    EXPECT_FLOAT_EQ(timeScale(u), 2.5f);
}

TEST_F(UnitPartyTest, WhileTheGameIsHaltedWanderersStandAndARunnerFinishes) {
    UnitSprite* walker = enemy({300, 200});
    walker->curActState = UnitActState::Walk;
    walker->pos_Walk = eng::Vec2(800, 400);
    walker->curTurn = 5.0f;
    UnitSprite* runner = enemy({100, 100});
    runner->takeCurItem_Dog(eng::Vec2(600, 400), 5.0f);
    // The halt is set after both units are under way, so it has to interrupt the wander, while the
    // run gets 60 more steps to finish.
    field.ended = true;
    const eng::Vec2 walkerAt = walker->getPosition();
    step(walker);
    step(runner, 60);
    EXPECT_EQ(walker->curActState, UnitActState::Ready);
    EXPECT_EQ(walker->curMotion, UnitMotion::Wait);
    EXPECT_EQ(walker->getPosition(), walkerAt);
    EXPECT_FLOAT_EQ(walker->curTurn, 5.0f);  // the countdown waits
    EXPECT_EQ(runner->curActState, UnitActState::Ready);
    EXPECT_LT(runner->getPosition().distance(eng::Vec2(600, 400)), 10.0f * kScale);
}

// The effect plays through the scene's frames alone, so the unit is never stepped and is not
// listed among the enemies. At 0.08 s it is caught near its largest size with the red channel
// lowered; by 0.58 s scale, colour and opacity must all be back, or the unit would stay altered
// after a delivery.
TEST_F(UnitPartyTest, ADeliveryTintsBouncesAndBlinks) {
    UnitSprite* moai = unit(UnitKind::Moai, BtType::Party, &field, false);
    moai->fadeToFull(0);
    field.layer->addChild(moai, 1);
    moai->deliveryEff();
    seconds(0.08f);
    EXPECT_NEAR(moai->getScale(), 1.1f, 0.03f);
    EXPECT_LT(moai->skell_Node->getColor().r, 200);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(moai->getScale(), 1.0f);
    EXPECT_EQ(moai->skell_Node->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(moai->skell_Node->getOpacity(), 255);
}

}  // namespace
