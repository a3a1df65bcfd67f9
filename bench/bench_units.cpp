// Layer: actors. Cost of making units: display-only roster reads as screens make them, and
// battle units with skeleton, shadow, bars and fade.
#include <benchmark/benchmark.h>

#include "content/roster/RosterKinds.h"
#include "actors/UnitSprite.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/actors/FakeField.h"

namespace {

// A battle in which no id is taken yet.
using QuietField = FakeField;

// Wraps the index, so consecutive calls go round the roster kinds: i = kRosterKindCount gives the
// first kind again.
UnitKind kindOf(int i) { return rosterKindAt(i % kRosterKindCount); }

// The director is shared by the whole process, so it is reset before a new scene runs on it. The
// one frame is advanced before any timed loop starts.
void startEngine(eng::HeadlessBackend& backend) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->runWithScene(eng::Scene::create());
    backend.advanceFrame();
}

void BM_RosterReads1000(benchmark::State& state) {
    eng::HeadlessBackend backend;
    startEngine(backend);
    eng::LogCapture quiet;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            UnitSprite* u = UnitSprite::create(true, nullptr, 0, static_cast<LangType>(i % 3), BtType::DisplayOnly,
                                               nullptr, 0, kindOf(i), 0, 0, true, false, false);
            benchmark::DoNotOptimize(u->cost_BP);
        }
        // The units are never added to a parent, so draining here frees them. It sits inside the
        // timed loop: the result covers making and freeing a unit, and no round starts with the
        // units of the one before.
        eng::AutoreleasePool::instance().drain();
        quiet.clear();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RosterReads1000)->Unit(benchmark::kMillisecond);

void BM_BattleUnits100(benchmark::State& state) {
    eng::HeadlessBackend backend;
    startEngine(backend);
    eng::LogCapture quiet;
    QuietField field;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            // Even indexes make one side and odd ones the other, 50 units each per round. Each
            // unit is given the address of `field`, which is declared outside the loop and so
            // outlives the drain below.
            UnitSprite* u = UnitSprite::create(false, nullptr, 3, LangType::English, BtType::Lane, &field, 0,
                                               kindOf(i), 0, 0, i % 2 == 0, false, false);
            benchmark::DoNotOptimize(u->skell_Node);
        }
        eng::AutoreleasePool::instance().drain();
        quiet.clear();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BattleUnits100)->Unit(benchmark::kMillisecond);

}  // namespace
