// Layer: engine. Cost of input delivery: many touches in one frame on a screen of
// listening nodes, and registering many fixed-priority listeners.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace {

using namespace eng;

// A screen of 1,000 nodes in groups of 50, one in five listening for touches without
// claiming them, and two fixed-priority listeners; state.range(0) taps in one frame.
void BM_TouchesInOneFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    HeadlessBackend backend;
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int offered = 0;
    Node* group = nullptr;
    for (int i = 0; i < 1000; ++i) {
        // True at i = 0, so a group exists before the first node is added; 1,000 nodes make 20
        // groups.
        if (i % 50 == 0) {
            group = Node::create();
            scene->addChild(group, i % 3);
        }
        Node* n = Node::create();
        group->addChild(n, i % 5);
        if (i % 5 == 0) {
            auto* listener = EventListenerTouchOneByOne::create();
            // The count starts at 0 and is raised before the test, so the result is false and the
            // touch is counted but not claimed. The lambda refers to the local counter, so it must
            // not run after this function returns.
            listener->onTouchBegan = [&offered](Touch*, Event*) { return ++offered < 0; };
            n->addEventListener(listener);
        }
    }
    for (int priority : {-1, 1}) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return false; };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, priority);
    }
    // One frame runs untimed, so first-frame work on the new tree stays out of the measurement.
    backend.advanceFrame();
    const int taps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Taps lie along one row, and their last argument cycles through 0 to 9: tap 10 uses 0
        // again.
        for (int t = 0; t < taps; ++t) backend.tap({static_cast<float>(t % 1920), 540}, t % 10);
        backend.advanceFrame();
    }
    benchmark::DoNotOptimize(offered);
    state.SetItemsProcessed(state.iterations() * taps);
    director->reset();
}
BENCHMARK(BM_TouchesInOneFrame)->ArgName("taps")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// state.range(0) listeners registered with fixed priorities, then all dropped.
void BM_RegisterFixedListeners(benchmark::State& state) {
    Director::getInstance()->reset();
    EventDispatcher& dispatcher = *Director::getInstance()->getEventDispatcher();
    const int count = static_cast<int>(state.range(0));
    std::vector<EventListener*> listeners;
    for (int i = 0; i < count; ++i) {
        EventListener* l = i % 2 ? static_cast<EventListener*>(EventListenerTouchOneByOne::create())
                                 : static_cast<EventListener*>(EventListenerKeyboard::create());
        // This reference keeps the listener alive through the pool's drain below and each reset of
        // the dispatcher, so the same objects serve every iteration.
        l->retain();
        listeners.push_back(l);
    }
    AutoreleasePool::instance().drain();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // Odd indexes, the touch listeners, get 1 to 5, and even ones, the keyboard listeners,
            // get -1 to -5: 7 gives 3 and 8 gives -4. Zero never occurs.
            const int priority = i % 2 ? 1 + i % 5 : -1 - i % 5;  // five below 0, five above
            dispatcher.addEventListenerWithFixedPriority(listeners[static_cast<std::size_t>(i)], priority);
        }
        state.PauseTiming();
        // Dropping the registrations untimed lets the next iteration add the same listeners
        // afresh.
        dispatcher.reset();
        state.ResumeTiming();
    }
    // Balances the retain made for each listener above.
    for (EventListener* l : listeners) l->release();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RegisterFixedListeners)->ArgName("listeners")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
