/*
 * Runs actions on a node in a running scene and checks what the node holds after a counted number
 * of frames, 60 of them to a second of action time. The fixture puts a fresh node on the stage
 * first, so an action started on it takes its first step in the next frame. Single interval
 * actions come first, then easings and channel rounding, then sequences, spawns and repeats. The
 * later tests look at the action manager's bookkeeping: stopping, teardown, references, waiting
 * targets and the global pause.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Actions.h"
#include "engine/actions/ColorLerp.h"

using namespace eng;

namespace {

class ActionTest : public EngineFixture {
protected:
    // The base set-up has to come first, as it provides the scene. The scene then keeps the node
    // alive, so the test holds it by a plain pointer.
    void SetUp() override {
        EngineFixture::SetUp();
        node = ProbeNode::create();
        scene->addChild(node);
    }
    ProbeNode* node = nullptr;
};

// Values such as 0.7 and -33.3 have no exact float form, so the exact comparisons hold only if the
// last step sets the given value instead of ending on a sum of small steps.
TEST_F(ActionTest, IntervalActionsEndExactlyOnTheirValues) {
    node->setPosition(10, 20);
    node->runAction(MoveTo::create(1.0f, Vec2(0.7f, -33.3f)));
    node->runAction(ScaleTo::create(0.5f, 0.3f, -1.7f));
    node->runAction(RotateBy::create(1.0f, -450));
    node->runAction(FadeTo::create(1.0f, 77));
    node->runAction(TintTo::create(1.0f, 1, 2, 3));
    frames(30);
    EXPECT_EQ(node->getScaleX(), 0.3f);
    EXPECT_EQ(node->getScaleY(), -1.7f);
    // Five actions were started; the half-second scale ends on frame 30 and is gone within that
    // same tick, which leaves four.
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(0.7f, -33.3f));
    EXPECT_EQ(node->getRotation(), -450.0f);
    EXPECT_EQ(node->getOpacity(), 77);
    EXPECT_EQ(node->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ByActionsAddToTheCurrentValues) {
    node->setPosition(100, 100);
    node->setScale(2.0f);
    node->setColor(Color3B(250, 10, 100));
    // Each move must add its own share to wherever the node is, or the second would overwrite the
    // first: x ends at 100 + 10 + 5 = 115 and y at 100 - 10 + 5 = 95.
    node->runAction(MoveBy::create(0.5f, Vec2(10, -10)));
    node->runAction(MoveBy::create(0.5f, Vec2(5, 5)));  // two moves on one node sum up
    // Scaling by a factor multiplies the current scale: 2 * 1.5 = 3 and 2 * -1 = -2.
    node->runAction(ScaleBy::create(0.5f, 1.5f, -1.0f));
    node->runAction(TintBy::create(0.5f, 20, -20, 0));  // clamped into 0..255
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 115, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 95, 1e-3);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), -2.0f);
    // The plain sums would be 270, -10 and 100.
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 100));
}

TEST_F(ActionTest, JumpsLandOnTheirTargetAndHopOnTheWay) {
    struct Case {
        Vec2 delta;
        float height;
        int jumps;
    };
    // One hop sideways, three downward hops on the spot, and two hops that also climb. The hop's
    // own height must be back to zero at the end, so that only the delta is left.
    for (const Case& c : {Case{{100, 0}, 50, 1}, Case{{0, 0}, -30, 3}, Case{{-40, 20}, 10, 2}}) {
        node->setPosition(0, 0);
        node->runAction(JumpBy::create(1.0f, c.delta, c.height, c.jumps));
        frames(60);
        EXPECT_NEAR(node->getPositionX(), c.delta.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.delta.y, 1e-3);
    }
    node->setPosition(0, 0);
    node->runAction(JumpTo::create(1.0f, Vec2(60, 0), 40, 1));
    frames(30);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3);  // top of the hop at half time
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    // A jump count of zero is refused: create returns null.
    EXPECT_EQ(JumpBy::create(1.0f, Vec2(1, 1), 5, 0), nullptr);
}

TEST_F(ActionTest, FadeInAndOutAndRotateToTheShortWay) {
    node->setOpacity(0);
    node->runAction(FadeIn::create(0.2f));
    frames(12);
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(FadeOut::create(0.2f));
    frames(12);
    EXPECT_EQ(node->getOpacity(), 0);
    node->setRotation(350);
    // From 350 to 10 the plain difference is -340, which is taken as +20. The angle is not wrapped
    // afterwards, so it passes 360 at half time and ends at 370, not 10.
    node->runAction(RotateTo::create(0.5f, 10));
    frames(15);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);  // through 355, not back through 180
    frames(15);
    EXPECT_NEAR(node->getRotation(), 370, 1e-3);
}

TEST_F(ActionTest, EasingsStartAtZeroAndEndOnTheirValues) {
    // Makes a new inner move on each call, so no two easings share one.
    auto move = [] { return MoveTo::create(1.0f, Vec2(100, 0)); };
    using Make = std::function<ActionEase*()>;
    const std::vector<std::pair<std::string, Make>> eases = {
        {"in", [&] { return EaseIn::create(move(), 2.5f); }},
        {"out", [&] { return EaseOut::create(move(), 3.0f); }},
        {"inout", [&] { return EaseInOut::create(move(), 2.0f); }},
        {"expo", [&] { return EaseExponentialOut::create(move()); }},
        {"bounce", [&] { return EaseBounceOut::create(move()); }},
    };
    for (const auto& [name, make] : eases) {
        SCOPED_TRACE(name);
        ActionEase* ease = make();
        // The curve is asked directly before the action runs; the exact 100 after 60 frames then
        // shows that it also ends on the full value.
        EXPECT_FLOAT_EQ(ease->ease(0.0f), 0.0f);
        node->setPosition(0, 0);
        node->runAction(ease);
        frames(60);
        EXPECT_EQ(node->getPositionX(), 100.0f);
    }
    // In at rate 2 squares the time, 0.5 * 0.5 = 0.25; out takes the root, and the root of 0.25 is
    // 0.5; in-out has its two halves meet at 0.5.
    EXPECT_NEAR(EaseIn::create(move(), 2.0f)->ease(0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(EaseOut::create(move(), 2.0f)->ease(0.25f), 0.5f, 1e-6);
    EXPECT_NEAR(EaseInOut::create(move(), 2.0f)->ease(0.5f), 0.5f, 1e-6);
    EXPECT_GT(EaseExponentialOut::create(move())->ease(0.5f), 0.96f);
    EXPECT_NEAR(EaseBounceOut::create(move())->ease(0.999f), 1.0f, 1e-3);
    EXPECT_EQ(EaseIn::create(move(), 0.0f), nullptr);
}

// The in-out ease at rate 1 gives the power formula's own numbers at every step of a second.
TEST_F(ActionTest, InOutEaseAtRateOneMatchesThePowerFormula) {
    EaseInOut* ease = EaseInOut::create(MoveTo::create(1.0f, Vec2(100, 0)), 1.0f);
    for (int i = 0; i <= 60; ++i) {
        const float t = static_cast<float>(i) / 60.0f;
        const float u = t * 2.0f;
        // The first half is a power curve and the second its mirror image. At i = 45, t is 0.75
        // and u is 1.5, so the result is 1 - 0.5 * 0.5 = 0.75. The comparison is exact, so a
        // shortcut for rate 1 may not differ even in the last bit.
        const float formula = u < 1.0f ? 0.5f * std::pow(u, 1.0f) : 1.0f - 0.5f * std::pow(2.0f - u, 1.0f);
        EXPECT_EQ(ease->ease(t), formula) << "t " << t;
    }
}

// Fades and tints round a channel as lround does, on halves and on the floats beside them.
TEST(ChannelRoundingTest, RoundsAsLround) {
    // 0.49999997f is the float just below a half: adding 0.5 to it in float gives 1, so rounding
    // by adding and cutting off would return 1 where lround returns 0.
    const float values[] = {0.0f,    0.49999997f, 0.5f,    0.50000006f, 1.5f,   2.5f,    127.5f,   254.49998f, 254.5f,
                            255.0f,  255.49998f,  -0.25f,  -0.5f,       -1.5f,  1e-40f,  300.75f,  -3.5f};
    for (const float v : values) {
        // Values outside 0..255 wrap and are not clamped: 300.75 rounds to 301 and becomes 45, and
        // -1.5 rounds to -2 and becomes 254.
        EXPECT_EQ(roundedChannel(v), static_cast<uint8_t>(std::lround(v))) << "value " << v;
    }
    // A step of 0.125 is exact in binary, so the loop meets every half and 255 itself without
    // drift.
    for (float v = 0.0f; v <= 255.0f; v += 0.125f) ASSERT_EQ(roundedChannel(v), static_cast<uint8_t>(std::lround(v))) << v;
}

TEST_F(ActionTest, SequenceRunsPartsInOrderAndZeroDelayEndsOnTheNextTick) {
    std::vector<std::string> log;
    node->runAction(Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] { log.push_back("a"); }), nullptr));
    EXPECT_TRUE(log.empty());  // nothing happens inside runAction
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));

    log.clear();
    node->setPosition(50, 50);  // Place puts it back at the origin before the first move
    node->runAction(Sequence::create(Place::create(Vec2(0, 0)), MoveBy::create(0.5f, Vec2(10, 0)), CallFuncN::create([&](Node* n) {
                                         log.push_back("at " + std::to_string(static_cast<int>(n->getPositionX())));
                                     }),
                                     MoveBy::create(0.5f, Vec2(0, 10)), Hide::create(), nullptr));
    // Placing takes no time, so the first move ends on frame 30 and the callback fires in that
    // same frame; after 29 frames the log must still be empty.
    frames(29);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"at 10"}));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, DelayThenCallHappensAfterTheDelay) {
    int calledAtFrame = 0, frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.56f), CallFunc::create([&] { calledAtFrame = frame; }), nullptr));
    // The callback reads the loop's own counter, so it notes the frame being run: 33 frames are
    // 0.55 s, too short, and 34 are about 0.567 s.
    for (frame = 1; frame <= 40; ++frame) frames(1);
    EXPECT_EQ(calledAtFrame, 34);  // the first frame at or past 0.56 s
}

TEST_F(ActionTest, SpawnWithPartsOfUnequalLengths) {
    node->setPosition(0, 0);
    auto* spawn = Spawn::create(MoveBy::create(0.25f, Vec2(100, 0)), FadeTo::create(1.0f, 0), Show::create(), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    node->setVisible(false);
    node->runAction(spawn);
    frames(15);
    EXPECT_TRUE(node->isVisible());
    // The short move is over after 15 frames and must stay at its end, without being applied
    // again, while the fade runs on for 45 more.
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_GT(node->getOpacity(), 100);
    frames(45);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionTest, RepeatNTimesAndForever) {
    node->setPosition(0, 0);
    node->runAction(Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 3));
    // Three rounds of six frames take 18, so the other 12 show that no fourth round starts.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-4);

    int calls = 0;
    auto* forever = RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr));
    forever->setTag(5);
    node->runAction(forever);
    frames(60);
    // Ten rounds of six frames fill the second exactly; a single frame lost at each restart would
    // leave only eight calls.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node->getActionByTag(5), forever);
    node->stopActionByTag(5);
    frames(30);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(Repeat::create(MoveBy::create(1, Vec2()), 0), nullptr);
}

TEST_F(ActionTest, StopOneStopAllAndByTag) {
    auto* a = node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    auto* b = node->runAction(RotateBy::create(1.0f, 90));
    auto* c = node->runAction(FadeTo::create(1.0f, 0));
    b->setTag(3);
    c->setTag(3);
    // No frame has run yet, so the zero position at the end shows that none of the three stopped
    // moves ever took a step.
    node->stopAction(a);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActionsByTag(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    node->stopAllActions();
    frames(5);
    EXPECT_EQ(node->getPositionX(), 0.0f);
}

// Most nodes torn down between two frames: the others keep their actions, found by tag,
// stoppable and stepped in the order they were started.
TEST_F(ActionTest, TeardownOfMostNodesKeepsTheOthersActionsInStartOrder) {
    std::vector<int> fired;
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        auto* call = Sequence::create(DelayTime::create(0.05f), CallFunc::create([&fired, i] { fired.push_back(i); }), nullptr);
        call->setTag(7);
        n->runAction(call);
        n->runAction(RotateBy::create(1.0f, 90));
        nodes.push_back(n);
    }
    for (int i : {0, 2, 3, 5}) nodes[i]->removeFromParent();
    // Six nodes with two actions each make 12; the four removed nodes take eight with them.
    EXPECT_EQ(director()->getActionManager()->actionCount(), 4u);
    auto* late = Sequence::create(DelayTime::create(0.05f), CallFunc::create([&fired] { fired.push_back(10); }), nullptr);
    nodes[1]->runAction(late);
    EXPECT_NE(nodes[4]->getActionByTag(7), nullptr);
    nodes[1]->stopActionByTag(7);
    EXPECT_EQ(nodes[1]->getNumberOfRunningActions(), 2u);
    frames(4);
    // The call on node 4 was started before the late one, so it fires first though both are due on
    // the same frame; node 1's own call was stopped and never fires.
    EXPECT_EQ(fired, (std::vector<int>{4, 10}));
    EXPECT_EQ(nodes[4]->getActionByTag(7), nullptr);  // done, gone
    nodes[4]->stopAllActions();
    frames(60);
    EXPECT_FLOAT_EQ(nodes[1]->getRotation(), 90.0f);
    EXPECT_LT(nodes[4]->getRotation(), 90.0f);
    EXPECT_EQ(director()->getActionManager()->actionCount(), 0u);
}

// The manager's reference to a stopped action goes at once outside a tick, and at the end
// of the tick when it is stopped from inside one (the action may be the one running).
TEST_F(ActionTest, StoppedActionsAreLetGoAtOnceOrAtTheEndOfTheTick) {
    auto* held = MoveBy::create(1.0f, Vec2(10, 0));
    held->retain();
    // Draining drops the reference that create left to the pool, so the test's own is the only one
    // and the counts below are exact.
    AutoreleasePool::instance().drain();
    node->runAction(held);
    EXPECT_EQ(held->getReferenceCount(), 2u);
    node->stopAction(held);
    EXPECT_EQ(held->getReferenceCount(), 1u);

    // The clone has to be run before the next drain, since until then only the pool holds it.
    node->runAction(held->clone());
    auto* other = MoveBy::create(1.0f, Vec2(0, 10));
    other->retain();
    AutoreleasePool::instance().drain();
    node->runAction(other);
    unsigned insideTick = 0;
    node->runAction(CallFunc::create([&] {
        node->stopAllActions();
        insideTick = other->getReferenceCount();
    }));
    frames(1);
    // The callback has already stopped the action, yet the manager's reference is still there
    // beside the test's own until the tick is over.
    EXPECT_EQ(insideTick, 2u);
    EXPECT_EQ(other->getReferenceCount(), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    held->release();
    other->release();
}

TEST_F(ActionTest, CallbackInsideASequenceMayStopItsNodesActionsAndStartNew) {
    int after = 0;
    node->runAction(RotateBy::create(1.0f, 90));
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         node->stopAllActions();
                                         node->runAction(MoveTo::create(0.1f, Vec2(5, 5)));
                                     }),
                                     CallFunc::create([&] { ++after; }), nullptr));
    frames(1);
    EXPECT_EQ(after, 0);  // the sequence was stopped by its own callback
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The rotation was started first and is stepped once before the callback stops it, so its
    // angle is read here and not taken to be zero.
    const float rotation = node->getRotation();
    frames(6);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node->getRotation(), rotation);
}

TEST_F(ActionTest, RemoveSelfAtTheEndOfASequenceAndSiblingRemovalFromAnActionEnd) {
    // The count is static and shared by all probe nodes, so it is set to the one node this test
    // begins with.
    ProbeNode::alive = 1;  // `node`
    auto* effect = ProbeNode::create();
    auto* sibling = ProbeNode::create();
    scene->addChild(effect);
    scene->addChild(sibling);
    sibling->runAction(MoveBy::create(1.0f, Vec2(1, 0)));
    // Removes first another node whose action is in the list being stepped, then the target of
    // this very sequence; both must end up destroyed, not merely detached.
    effect->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([sibling] { sibling->removeFromParent(); }),
                                       RemoveSelf::create(), nullptr));
    frames(8);
    EXPECT_EQ(ProbeNode::alive, 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionTest, OffStageActionsWaitAndCloneRunsElsewhere) {
    Node* off = Node::create();
    // Without a parent the node has no other lasting owner, so the test keeps a reference until
    // its end.
    off->retain();
    auto* move = MoveBy::create(0.1f, Vec2(10, 0));
    off->runAction(move);
    frames(10);
    EXPECT_EQ(off->getPositionX(), 0.0f);
    node->runAction(move->clone());
    scene->addChild(off);
    // The ten frames off stage did not count: once added to the scene, the move still needs its
    // full six, just like the clone.
    frames(6);
    EXPECT_EQ(off->getPositionX(), 10.0f);
    EXPECT_EQ(node->getPositionX(), 10.0f);
    off->release();
}

// The manager reuses a forgotten target's state for the next new target: what the old one
// left (waiting, its count, its actions' slots) must not carry over.
TEST_F(ActionTest, ANewTargetStartsFreshAfterOthersWereForgotten) {
    Node* offStage = Node::create();
    offStage->retain();
    offStage->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    offStage->stopAllActions();  // forgotten while waiting

    auto* onStage = ProbeNode::create();
    scene->addChild(onStage);
    onStage->runAction(MoveBy::create(0.1f, Vec2(10, 0)))->setTag(5);
    EXPECT_EQ(onStage->getNumberOfRunningActions(), 1u);
    frames(6);  // runs although the state it took was waiting; ends and is forgotten in the tick
    EXPECT_EQ(onStage->getPositionX(), 10.0f);
    EXPECT_EQ(onStage->getNumberOfRunningActions(), 0u);

    Node* later = Node::create();
    later->retain();
    later->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    EXPECT_EQ(later->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(later->getActionByTag(5), nullptr);
    frames(6);  // off stage: waits although the state it took was running
    EXPECT_EQ(later->getPositionX(), 0.0f);
    onStage->runAction(MoveBy::create(0.1f, Vec2(0, 10)));
    frames(6);
    EXPECT_EQ(onStage->getPosition(), Vec2(10, 10));
    // The one action left is the waiting move of the off-stage node, which counts although it is
    // never stepped.
    EXPECT_EQ(director()->getActionManager()->actionCount(), 1u);
    later->release();
    offStage->release();
}

TEST_F(ActionTest, GlobalPauseStopsActions) {
    node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    director()->pause();
    // Ten frames are more than the six the move needs. The paused time is not made up later, so
    // after the resume it still takes all six.
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    director()->resume();
    frames(6);
    EXPECT_EQ(node->getPositionX(), 10.0f);
}

}  // namespace
