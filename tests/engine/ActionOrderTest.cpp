#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "EngineFixture.h"
#include "engine/ActionManager.h"
#include "engine/RefPtr.h"
#include "engine/actions/Action.h"

using namespace eng;

namespace {

// What each tick should do, kept as a plain list in start order.
struct Planned {
    int node;
    int steps;
    int stepsLeft;
    int victim;  // the action it stops on each step, or -1
    bool spawns;  // starts a new action on each step
    bool alive = true;
};

class ActionOrderTest : public EngineFixture {
protected:
    static constexpr int kNodes = 6;

    // Notes its id on each step, stops its victim and starts a new action when asked to, and
    // ends after a set number of steps.
    class Tick final : public Action {
    public:
        static Tick* create(ActionOrderTest* test, int id) {
            auto* tick = createAutoreleased<Tick>();
            tick->test_ = test;
            tick->id_ = id;
            return tick;
        }
        bool init() { return true; }
        Action* clone() const override { return nullptr; }
        void startWithTarget(Node* target) override {
            Action::startWithTarget(target);
            steps_ = 0;
        }
        void step(float) override { test_->stepped(id_, ++steps_); }
        void update(float) override {}
        void end() { setDone(true); }

    private:
        ActionOrderTest* test_ = nullptr;
        int id_ = 0;
        int steps_ = 0;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        for (int i = 0; i < kNodes; ++i) {
            nodes.push_back(Node::create());
            scene->addChild(nodes.back());
        }
    }

    ActionManager& manager() { return *director()->getActionManager(); }

    int liveOn(int node) const {
        int n = 0;
        for (const Planned& p : plan) n += p.alive && p.node == node;
        return n;
    }

    // A target without running actions is forgotten, and with it that it waited.
    int start(int node, int steps, int victim, bool spawns) {
        if (liveOn(node) == 0) paused[node] = false;
        const int id = static_cast<int>(plan.size());
        plan.push_back({node, steps, steps, victim, spawns});
        ticks.emplace_back(Tick::create(this, id));
        nodes[node]->runAction(ticks.back().get());
        return id;
    }

    // The engine's side of a step.
    void stepped(int id, int steps) {
        log.push_back(id);
        const Planned p = plan[id];
        if (p.victim >= 0) nodes[plan[p.victim].node]->stopAction(ticks[p.victim].get());
        // On a node that does not wait, so the new action does not either, whatever ends later
        // in this tick.
        const int node = static_cast<int>(rng() % kNodes);
        if (p.spawns && !paused[node]) start(node, 2, -1, false);
        if (steps == p.steps) ticks[id]->end();
    }

    // The plan's side of a tick: the ids that should step, in order.
    std::vector<int> expectedTick() {
        std::vector<int> ids;
        const std::size_t count = plan.size();
        for (std::size_t i = 0; i < count; ++i) {
            Planned& p = plan[i];
            if (!p.alive || paused[p.node]) continue;
            ids.push_back(static_cast<int>(i));
            if (p.victim >= 0) plan[p.victim].alive = false;
            if (--p.stepsLeft == 0) p.alive = false;
        }
        return ids;
    }

    std::vector<Node*> nodes;
    std::vector<Planned> plan;
    std::vector<RefPtr<Tick>> ticks;
    std::vector<int> log;
    bool paused[kNodes] = {};
    std::mt19937 rng{7};
};

// Over many frames of starts, stops (also of later and earlier actions from inside a step),
// waiting and resumed targets, and churn enough for the list to be compacted many times, the
// tick steps exactly the running actions in start order, and the counts agree.
TEST_F(ActionOrderTest, TheTickStepsTheRunningActionsInStartOrder) {
    for (int frame = 0; frame < 400; ++frame) {
        SCOPED_TRACE(frame);
        const int starts = static_cast<int>(rng() % 6);
        for (int s = 0; s < starts; ++s) {
            const int victim = rng() % 4 == 0 && !plan.empty() ? static_cast<int>(rng() % plan.size()) : -1;
            start(static_cast<int>(rng() % kNodes), 1 + static_cast<int>(rng() % 12), victim, rng() % 10 == 0);
        }
        if (rng() % 3 == 0 && !plan.empty()) {
            const int id = static_cast<int>(rng() % plan.size());
            nodes[plan[id].node]->stopAction(ticks[id].get());
            plan[id].alive = false;
        }
        if (rng() % 25 == 0) {
            const int node = static_cast<int>(rng() % kNodes);
            nodes[node]->stopAllActions();
            for (Planned& p : plan) {
                if (p.node == node) p.alive = false;
            }
        }
        if (rng() % 8 == 0) {
            const int node = static_cast<int>(rng() % kNodes);
            paused[node] = !paused[node] && liveOn(node) > 0;
            if (paused[node]) {
                manager().pauseTarget(nodes[node]);
            } else {
                manager().resumeTarget(nodes[node]);
            }
        }
        std::vector<int> expected = expectedTick();
        // Actions the tick starts are planned while it runs; they first step on the next one.
        log.clear();
        frames(1);
        ASSERT_EQ(log, expected);
        std::size_t running = 0;
        std::vector<std::size_t> perNode(kNodes, 0);
        for (const Planned& p : plan) {
            if (!p.alive) continue;
            ++running;
            ++perNode[p.node];
        }
        ASSERT_EQ(manager().actionCount(), running);
        for (int n = 0; n < kNodes; ++n) EXPECT_EQ(nodes[n]->getNumberOfRunningActions(), perNode[n]);
    }
}

}  // namespace
