// Layer: content. Cost of roster reads, the way screens read a kind's values: built
// each time, and kept after the first build.
#include <benchmark/benchmark.h>

#include "content/roster/RosterKinds.h"
#include "content/roster/UnitRoster.h"

namespace {

// 1,000 roster reads over every roster kind, in the three languages and the four modes.
void BM_RosterReads1000(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const UnitClassData d = makeClassData(rosterKindAt(i % kRosterKindCount), static_cast<BtType>(i % 4),
                                                  static_cast<LangType>(i % 3));
            benchmark::DoNotOptimize(d.str_SkillDesc.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RosterReads1000)->Unit(benchmark::kMicrosecond);

// The same 1,000 reads of the kept data, as units and cards read it.
void BM_RosterKeptReads1000(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const UnitClassData& d = rosterClassData(rosterKindAt(i % kRosterKindCount), static_cast<BtType>(i % 4),
                                                     static_cast<LangType>(i % 3));
            benchmark::DoNotOptimize(d.str_SkillDesc.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RosterKeptReads1000)->Unit(benchmark::kMicrosecond);

}  // namespace
