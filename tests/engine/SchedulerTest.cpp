#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

class SchedulerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // Frame numbers (1-based from now) at which the key's callback ran.
    std::vector<unsigned> callFrames;
    unsigned frameNo = 0;
    void run(unsigned n) {
        for (unsigned i = 0; i < n; ++i) {
            ++frameNo;
            frames(1);
        }
    }
    Node::TimerCallback recorder() {
        return [this](float) { callFrames.push_back(frameNo); };
    }
    Node* node = nullptr;
};

TEST_F(SchedulerTest, IntervalZeroRunsEveryFrameAndUpdateCallsUpdate) {
    node->schedule(recorder(), "k");
    run(3);
    EXPECT_EQ(callFrames, (std::vector<unsigned>{1, 2, 3}));

    struct Counter final : Node {
        int updates = 0;
        float lastDt = 0;
        void update(float dt) override {
            ++updates;
            lastDt = dt;
        }
    };
    auto* counter = createAutoreleased<Counter>();
    scene->addChild(counter);
    counter->scheduleUpdate();
    run(2);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_FLOAT_EQ(counter->lastDt, 1.0f / 60.0f);
    counter->unscheduleUpdate();
    run(1);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(SchedulerTest, FirstCallAfterOneIntervalAndElapsedTimePassedIn) {
    std::vector<float> passed;
    node->schedule([&](float dt) { passed.push_back(dt); callFrames.push_back(frameNo); }, 0.1f, "k");
    run(12);
    // Six frames of 1/60 s make 0.1 s.
    EXPECT_EQ(callFrames, (std::vector<unsigned>{6, 12}));
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_NEAR(passed[0], 0.1f, 1e-4);
}

TEST_F(SchedulerTest, AverageRateHoldsForIntervalsThatAreNotWholeFrames) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.04f, "k");
    run(600);  // 10 s
    EXPECT_EQ(calls, 250);
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    node->schedule(recorder(), 0.05f, 2, 0.5f, "k");  // first at 0.5 s, then twice every 0.05 s
    run(60);
    EXPECT_EQ(callFrames, (std::vector<unsigned>{30, 33, 36}));
    EXPECT_FALSE(node->isScheduled("k"));
}

TEST_F(SchedulerTest, ScheduleOnceWithZeroDelayRunsOnTheNextTick) {
    node->scheduleOnce(recorder(), 0.0f, "once");
    EXPECT_TRUE(node->isScheduled("once"));
    run(3);
    EXPECT_EQ(callFrames, (std::vector<unsigned>{1}));
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, ReArmStartsTheNewIntervalFromTheReArm) {
    node->schedule(recorder(), 0.1f, "k");
    run(4);
    node->schedule(recorder(), 0.2f, "k");  // re-armed at frame 4: next call 12 frames later
    run(30);
    EXPECT_EQ(callFrames, (std::vector<unsigned>{16, 28}));
}

TEST_F(SchedulerTest, IntervalReadsTheLastArming) {
    EXPECT_LT(node->getScheduledInterval("k"), 0.0f);
    node->schedule(recorder(), 0.1f, "k");
    EXPECT_FLOAT_EQ(node->getScheduledInterval("k"), 0.1f);
    node->schedule(recorder(), 0.025f, "k");
    EXPECT_FLOAT_EQ(node->getScheduledInterval("k"), 0.025f);
    node->unschedule("k");
    EXPECT_LT(node->getScheduledInterval("k"), 0.0f);
}

TEST_F(SchedulerTest, CallbackMayCancelOrReArmItself) {
    int calls = 0;
    node->schedule([&](float) {
        ++calls;
        node->unschedule("k");
    }, "k");
    run(3);
    EXPECT_EQ(calls, 1);

    // Every frame at first, then the callback stretches itself to every 0.5 s.
    node->schedule([&](float) {
        callFrames.push_back(frameNo);
        node->schedule(recorder(), 0.5f, "r");
    }, "r");
    run(62);
    EXPECT_EQ(callFrames, (std::vector<unsigned>{4, 34, 64}));
}

TEST_F(SchedulerTest, OnceCallbackMayScheduleItsOwnKeyAgain) {
    std::function<void(float)> again = [&](float) {
        callFrames.push_back(frameNo);
        if (callFrames.size() < 3) node->scheduleOnce(again, 0.0f, "again");
    };
    node->scheduleOnce(again, 0.0f, "again");
    run(5);
    EXPECT_EQ(callFrames, (std::vector<unsigned>{1, 2, 3}));
}

TEST_F(SchedulerTest, CancelAllOfATargetAndCancelFromAnotherCallback) {
    int a = 0, b = 0;
    node->schedule([&](float) { ++a; node->unschedule("b"); }, "a");
    node->schedule([&](float) { ++b; }, "b");  // cancelled by "a" before its first turn
    run(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    node->schedule([&](float) { ++b; }, 0.1f, "b");
    node->unscheduleAllCallbacks();
    run(10);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}

// Most timers cancelled between two frames: the others fire in the order they were
// scheduled, and a cancelled callback lets go of what it holds at once.
TEST_F(SchedulerTest, TeardownOfMostTimersKeepsTheOthersInOrderAndFreesCallbacks) {
    std::vector<int> fired;
    std::vector<Node*> nodes;
    auto held = std::make_shared<int>(0);
    for (int i = 0; i < 6; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->schedule([&fired, i, held](float) { fired.push_back(i); }, "a");
        n->schedule([](float) {}, "b");
        nodes.push_back(n);
    }
    EXPECT_EQ(held.use_count(), 7);
    for (int i : {0, 2, 3, 5}) nodes[i]->removeFromParent();
    nodes[4]->unschedule("a");
    EXPECT_EQ(held.use_count(), 2);
    nodes[4]->schedule([&fired](float) { fired.push_back(40); }, "a");
    EXPECT_EQ(director()->getScheduler()->timerCount(), 4u);
    run(1);
    EXPECT_EQ(fired, (std::vector<int>{1, 40}));
    EXPECT_TRUE(nodes[4]->isScheduled("b"));
    nodes[1]->unscheduleAllCallbacks();
    EXPECT_EQ(held.use_count(), 1);
}

// Callbacks cancelled from inside a tick live to its end (one of them may be running), then
// go in the order their timers were scheduled, whatever order they were cancelled in; a
// callback re-armed from inside itself goes as soon as it returns. Timers scheduled after
// them keep firing in order.
TEST_F(SchedulerTest, CallbacksCancelledInATickGoAtItsEndInScheduleOrder) {
    std::vector<int> freed;
    struct Token {
        std::vector<int>* freed;
        int id;
        ~Token() { freed->push_back(id); }
    };
    auto holding = [&](int id, std::function<void()> then = {}) {
        auto token = std::shared_ptr<Token>(new Token{&freed, id});
        return [token, then](float) {
            if (then) then();
        };
    };
    std::vector<int> fired;
    node->schedule(holding(0), "a");
    node->schedule(holding(1), "b");
    // Re-arms itself (the new callback waits while the old one runs), then cancels all three.
    node->schedule(holding(2, [&] {
        node->schedule(holding(3), "c");
        node->unschedule("c");
        node->unschedule("b");
        node->unschedule("a");
        fired.push_back(static_cast<int>(freed.size()));
    }), "c");
    node->scheduleOnce(holding(4), 0.0f, "once");  // its last call cancels it
    node->schedule([&](float) { fired.push_back(-1); }, "later");
    run(1);
    EXPECT_EQ(fired, (std::vector<int>{0, -1}));
    EXPECT_EQ(freed, (std::vector<int>{2, 0, 1, 3, 4}));
    run(1);
    EXPECT_EQ(fired, (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(director()->getScheduler()->timerCount(), 1u);
}

TEST_F(SchedulerTest, TimersPauseOffStageAndResumeOnEntry) {
    int calls = 0;
    Node* off = Node::create();
    off->retain();
    off->schedule([&](float) { ++calls; }, "k");  // scheduled before it is on stage
    run(2);
    EXPECT_EQ(calls, 0);
    scene->addChild(off);
    run(2);
    EXPECT_EQ(calls, 2);
    off->retain();
    off->removeFromParentAndCleanup(false);
    run(2);
    EXPECT_EQ(calls, 2);
    scene->addChild(off);
    run(1);
    EXPECT_EQ(calls, 3);
    off->release();
    off->release();
}

TEST_F(SchedulerTest, GlobalPauseStopsTimers) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "k");
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    run(3);
    EXPECT_EQ(calls, 0);
    director()->resume();
    run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, MemberFunctionForm) {
    struct Ticker final : Node {
        int a = 0, b = 0;
        void tickA(float) { ++a; }
        void tickB(float) { ++b; }
    };
    auto* t = createAutoreleased<Ticker>();
    scene->addChild(t);
    t->schedule(&Ticker::tickA);
    t->schedule(&Ticker::tickB, 0.5f);
    EXPECT_TRUE(t->isScheduled(&Ticker::tickA));
    run(30);
    t->unschedule(&Ticker::tickA);
    run(30);
    EXPECT_EQ(t->a, 30);
    EXPECT_EQ(t->b, 2);
}

TEST_F(SchedulerTest, NodeMayRemoveItselfAndASiblingInsideItsTimer) {
    ProbeNode::alive = 0;
    auto* first = ProbeNode::create();
    auto* second = ProbeNode::create();
    auto* third = ProbeNode::create();
    scene->addChild(first);
    scene->addChild(second);
    scene->addChild(third);
    int thirdCalls = 0, secondCalls = 0;
    first->scheduleOnce([first, second](float) {
        second->removeFromParentAndCleanup(true);
        first->removeFromParentAndCleanup(true);
    }, 0.0f, "die");
    second->schedule([&](float) { ++secondCalls; }, "tick");
    third->schedule([&](float) { ++thirdCalls; }, "tick");
    run(1);
    frames(1);  // the pool lets go of them at the end of a frame
    EXPECT_EQ(ProbeNode::alive, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(thirdCalls, 2);
}

}  // namespace
