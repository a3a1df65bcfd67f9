// Layer: engine. Cost of taking nodes off the stage: nodes with running actions and
// timers removed from outside a frame and from their own callbacks, and many children
// of one parent removed one by one in any order or together: with the child list and the
// nodes' memory visited in order or at random apart, and with each removal freeing its child.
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

enum class RemovalOrder {
    FirstToLast,
    LastToFirst,
    Shuffled,
    InOnePass,
    // Children added in a shuffled order and removed in the order they were made: the child
    // list is visited at random, the nodes' memory in order.
    ListShuffled,
    // Children added in a shuffled order and removed first to last: the child list in order,
    // the nodes' memory at random.
    MemoryShuffled,
};

// Whether a removal also frees the child: the nodes are let go of by the autorelease pool
// before the timed part, so the parent holds the last reference.
enum class Freeing { Later, OnRemoval };

// Children of one parent removed one by one (first to last, last to first, shuffled), or all
// in one pass.
void removeChildren(benchmark::State& state, RemovalOrder order, Freeing freeing = Freeing::Later) {
    Director::getInstance()->reset();
    const int count = static_cast<int>(state.range(0));
    Node* parent = Node::create();
    parent->retain();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Node*> made;
        for (int i = 0; i < count; ++i) made.push_back(Node::create());
        std::vector<Node*> children = made;
        const bool addShuffled = order == RemovalOrder::ListShuffled || order == RemovalOrder::MemoryShuffled;
        if (addShuffled) std::shuffle(children.begin(), children.end(), std::mt19937(7));
        for (Node* child : children) parent->addChild(child);
        if (order == RemovalOrder::LastToFirst) std::reverse(children.begin(), children.end());
        if (order == RemovalOrder::Shuffled) std::shuffle(children.begin(), children.end(), std::mt19937(7));
        if (order == RemovalOrder::ListShuffled) children = made;
        if (freeing == Freeing::OnRemoval) AutoreleasePool::instance().drain();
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

// Which of the list or the nodes' memory visited at random makes a shuffled removal dear.
void BM_RemoveChildrenListShuffled(benchmark::State& state) { removeChildren(state, RemovalOrder::ListShuffled); }
BENCHMARK(BM_RemoveChildrenListShuffled)->ArgName("children")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RemoveChildrenMemoryShuffled(benchmark::State& state) { removeChildren(state, RemovalOrder::MemoryShuffled); }
BENCHMARK(BM_RemoveChildrenMemoryShuffled)->ArgName("children")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each removal also frees its child, first to last and shuffled.
void BM_RemoveAndFreeChildren(benchmark::State& state) {
    removeChildren(state, RemovalOrder::FirstToLast, Freeing::OnRemoval);
}
BENCHMARK(BM_RemoveAndFreeChildren)->ArgName("children")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RemoveAndFreeChildrenShuffled(benchmark::State& state) {
    removeChildren(state, RemovalOrder::Shuffled, Freeing::OnRemoval);
}
BENCHMARK(BM_RemoveAndFreeChildrenShuffled)->ArgName("children")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
