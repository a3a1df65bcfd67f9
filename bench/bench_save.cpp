// Layer: state. Writing and reading the largest save the game can hold.
#include <benchmark/benchmark.h>

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveByteCode.h"
#include "tests/state/StateTestUtil.h"

namespace {

// The largest save: 100 stages, 250 cards with 8 equipped items each, 250 items, 18 offers.
void fillLargest(PlayerState& s) {
    fillLargestState(s);
    eng::AutoreleasePool::instance().drain();
}

void BM_WriteLargestSave(benchmark::State& bench) {
    PlayerState s;
    fillLargest(s);
    std::vector<uint8_t> blob;
    for (auto _ : bench) {
        SaveByteCode::getByteCodeOfSave(s, blob);
        benchmark::DoNotOptimize(blob.data());
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(blob.size()));
}
BENCHMARK(BM_WriteLargestSave);

void BM_ReadLargestSave(benchmark::State& bench) {
    PlayerState s;
    fillLargest(s);
    std::vector<uint8_t> blob;
    SaveByteCode::getByteCodeOfSave(s, blob);
    PlayerState live;
    live.resetToFresh(false);
    eng::setLogSink([](const std::string&) {});  // one "loaded" line per read
    for (auto _ : bench) {
        SaveByteCode::restoreStrToSave(live, blob.data(), blob.size());
        eng::AutoreleasePool::instance().drain();
    }
    eng::setLogSink(nullptr);
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(blob.size()));
}
BENCHMARK(BM_ReadLargestSave);

}  // namespace
