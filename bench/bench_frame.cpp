// Layer: engine. Cost of one frame for a busy screen: 2,000 nodes, 1,000 running
// actions and 500 timers, drawn through the headless renderer. Then a frame of
// stand-in sprites (no picture files ship), at two counts.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

void BM_Frame(benchmark::State& state) {
    using namespace eng;
    Director* director = Director::getInstance();
    director->reset();
    HeadlessBackend backend;
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    backend.advanceFrame();

    // 40 groups of 49 nodes under the scene: 2,000 nodes with the groups and the scene.
    constexpr int kGroups = 40;
    constexpr int kPerGroup = 49;
    int made = 0, actions = 0, timers = 0;
    long ticks = 0;
    for (int g = 0; g < kGroups; ++g) {
        Node* group = Node::create();
        group->setCascadeOpacityEnabled(true);
        scene->addChild(group, g % 3);
        for (int i = 0; i < kPerGroup && made < 1999 - kGroups; ++i, ++made) {
            Node* n = Node::create();
            n->setPosition(static_cast<float>(i * 10), static_cast<float>(g * 20));
            n->setContentSize(Size(32, 32));
            n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            group->addChild(n, i % 5);
            if (actions < 1000) {
                auto* hop = Sequence::create(MoveBy::create(0.5f, Vec2(20, 0)), MoveBy::create(0.5f, Vec2(-20, 0)), nullptr);
                n->runAction(RepeatForever::create(EaseInOut::create(hop, 2.0f)));
                ++actions;
            }
            if (timers < 500 && made % 3 == 0) {
                n->schedule([&ticks](float) { ++ticks; }, 0.1f * static_cast<float>(1 + made % 7), "tick");
                ++timers;
            }
        }
    }
    backend.advanceFrame();
    for (auto _ : state) {
        backend.advanceFrame();
    }
    state.counters["actions"] = static_cast<double>(director->getActionManager()->actionCount());
    state.counters["timers"] = static_cast<double>(director->getScheduler()->timerCount());
    benchmark::DoNotOptimize(ticks);
    director->reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// Sprites of missing pictures, drawn and recorded as captioned boxes.
void BM_StandInSpriteFrame(benchmark::State& state) {
    using namespace eng;
    Director* director = Director::getInstance();
    director->reset();
    HeadlessBackend backend;
    backend.captureLog();  // one line per missing picture
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < state.range(0); ++i) {
        Sprite* sprite = Sprite::create("Unit/Body/unit_body_" + std::to_string(i % 68) + ".png");
        sprite->setPosition(static_cast<float>((i * 37) % 1920), static_cast<float>((i * 53) % 1080));
        scene->addChild(sprite, i % 7);
    }
    backend.advanceFrame();
    for (auto _ : state) backend.advanceFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    director->reset();
}
BENCHMARK(BM_StandInSpriteFrame)->ArgName("sprites")->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
