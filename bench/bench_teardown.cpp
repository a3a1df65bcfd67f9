// Layer: engine. Cost of taking nodes off the stage: nodes with running actions and
// timers removed from outside a frame and from their own callbacks, and many children
// of one parent removed one by one in any order or together.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/Actions.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

using namespace eng;

constexpr int kPerGroup = 50;

// A running scene whose nodes sit in groups of 50 (so child lists stay short), each
// with a repeating move and a repeating timer, as battle units and projectiles have.
class BusyStage {
public:
    BusyStage() {
        Director::getInstance()->reset();
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        backend_.advanceFrame();
    }
    ~BusyStage() { Director::getInstance()->reset(); }

    std::vector<Node*> populate(int count, Action* (*extra)()) {
        std::vector<Node*> nodes;
        nodes.reserve(static_cast<std::size_t>(count));
        Node* group = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % kPerGroup == 0) {
                group = Node::create();
                scene_->addChild(group);
            }
            Node* n = Node::create();
            group->addChild(n);
            n->runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(4, 0))));
            n->schedule([](float) {}, 0.1f, "tick");
            if (extra) n->runAction(extra());
            nodes.push_back(n);
        }
        backend_.advanceFrame();
        AutoreleasePool::instance().drain();
        return nodes;
    }
    void advanceFrame() { backend_.advanceFrame(); }
    std::size_t onStage() const {
        std::size_t n = 0;
        for (const Node* group : scene_->getChildren()) n += group->getChildrenCount();
        return n;
    }
    void clear() {
        scene_->removeAllChildren();
        backend_.advanceFrame();
    }

private:
    HeadlessBackend backend_;
    Scene* scene_ = nullptr;
};

// Every node taken off between two frames, then the frame after.
void BM_RemoveNodesWithActions(benchmark::State& state) {
    BusyStage stage;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<Node*> nodes = stage.populate(count, nullptr);
        state.ResumeTiming();
        for (Node* n : nodes) n->removeFromParent();
        stage.advanceFrame();
        state.PauseTiming();
        stage.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RemoveNodesWithActions)->ArgName("nodes")->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Done in the third frame after the node starts it.
Action* removeSoon() { return Sequence::create(DelayTime::create(0.04f), RemoveSelf::create(), nullptr); }

// Every node removes itself from its own action in one frame (a wave of hits).
void BM_NodesRemoveThemselves(benchmark::State& state) {
    BusyStage stage;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        stage.populate(count, removeSoon);
        stage.advanceFrame();
        if (stage.onStage() != static_cast<std::size_t>(count)) state.SkipWithError("removed too early");
        state.ResumeTiming();
        stage.advanceFrame();
        state.PauseTiming();
        if (stage.onStage() != 0) state.SkipWithError("not all removed");
        stage.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_NodesRemoveThemselves)->ArgName("nodes")->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

enum class RemovalOrder { FirstToLast, LastToFirst, Shuffled, InOnePass };

// Children of one parent removed one by one (first to last, last to first, shuffled), or all
// in one pass.
void removeChildren(benchmark::State& state, RemovalOrder order) {
    Director::getInstance()->reset();
    const int count = static_cast<int>(state.range(0));
    Node* parent = Node::create();
    parent->retain();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Node*> children;
        for (int i = 0; i < count; ++i) {
            Node* child = Node::create();
            parent->addChild(child);
            children.push_back(child);
        }
        if (order == RemovalOrder::LastToFirst) std::reverse(children.begin(), children.end());
        if (order == RemovalOrder::Shuffled) std::shuffle(children.begin(), children.end(), std::mt19937(7));
        state.ResumeTiming();
        if (order == RemovalOrder::InOnePass) {
            parent->removeChildren(children);
        } else {
            for (Node* child : children) parent->removeChild(child);
        }
        state.PauseTiming();
        AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    parent->release();
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_RemoveChildrenOneByOne(benchmark::State& state) { removeChildren(state, RemovalOrder::FirstToLast); }
BENCHMARK(BM_RemoveChildrenOneByOne)->ArgName("children")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RemoveChildrenLastToFirst(benchmark::State& state) { removeChildren(state, RemovalOrder::LastToFirst); }
BENCHMARK(BM_RemoveChildrenLastToFirst)->ArgName("children")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RemoveChildrenShuffled(benchmark::State& state) { removeChildren(state, RemovalOrder::Shuffled); }
BENCHMARK(BM_RemoveChildrenShuffled)->ArgName("children")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RemoveChildrenInOnePass(benchmark::State& state) { removeChildren(state, RemovalOrder::InOnePass); }
BENCHMARK(BM_RemoveChildrenInOnePass)->ArgName("children")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
