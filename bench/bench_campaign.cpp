// Layer: campaign. Cost of the stage table's look-up and of building the region map, the way
// the main menu's Load builds it (fresh state, no art: stand-in map, cards and buttons).
#include <benchmark/benchmark.h>

#include "campaign/StageSelectLayer.h"
#include "content/stages/StageTable.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

// One look-up of every stage: its definition and its tile list.
void BM_StageLookupAll100(benchmark::State& state) {
    eng::LogCapture quiet;
    for (auto _ : state) {
        for (int32_t region = 0; region < kStageRegions; ++region) {
            for (int32_t stage = 0; stage < kStagesPerRegion; ++stage) {
                const StageDefinition d = stageDefinitionOf(region, stage);
                benchmark::DoNotOptimize(d.rewardAmt.data());
                const std::vector<StageTile> tiles = stageTilesOf(region, stage);
                benchmark::DoNotOptimize(tiles.data());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kStageCount);
}
BENCHMARK(BM_StageLookupAll100)->Unit(benchmark::kMicrosecond);

// The region map scene: player state, layout, map skeleton, ten stage cards, title and locks.
void BM_RegionMapScene(benchmark::State& state) {
    eng::HeadlessBackend backend;
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setVisibleSize({1920, 1080});
    director->runWithScene(eng::Scene::create());
    backend.advanceFrame();
    eng::SettingsStore::instance().resetInMemory();
    eng::LogCapture quiet;
    for (auto _ : state) {
        eng::Scene* scene = StageSelectLayer::createScene();
        benchmark::DoNotOptimize(scene);
        eng::AutoreleasePool::instance().drain();
        quiet.clear();
    }
    director->reset();
}
BENCHMARK(BM_RegionMapScene)->Unit(benchmark::kMicrosecond);

}  // namespace
