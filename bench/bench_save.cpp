// Layer: state. Writing and reading the largest save the game can hold.
#include <benchmark/benchmark.h>

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "state/PlayerState.h"
#include "state/SaveByteCode.h"

namespace {

ItemData_MEM* item(int32_t kind) {
    ItemData_MEM* it = ItemData_MEM::create();
    it->itemKind = kind;
    it->uniqueID = kind * 7;
    it->amount = 1;
    it->bonusLv = 2;
    it->spareValue = 0;
    return it;
}

// 100 stages, 250 cards with 8 equipped items each, 250 loose items and 18 offers.
void fillLargest(PlayerState& s) {
    s.resetToFresh(false);
    s.myCardArray_MEM.clear();
    for (int i = 0; i < 250; ++i) {
        CardData_MEM* c = CardData_MEM::create();
        c->unitKind = i % 68;
        c->maxHP = c->curHP = 300 + i;
        c->lvHP = c->lvMP = c->lvAtt = c->lvDef = c->lvLuck = 1 + i % 30;
        for (int k = 0; k < 8; ++k) c->unitEqArr_MEM.pushBack(item(k + 1));
        s.myCardArray_MEM.pushBack(c);
    }
    for (int i = 0; i < 250; ++i) s.myItemArray_MEM.pushBack(item(i % 40));
    for (int i = 0; i < 18; ++i) {
        ShopItemData_MEM* o = ShopItemData_MEM::create();
        o->shopMenuKind = 1 + i % 2;
        o->unitKind = i;
        s.myShopItemDataArray_MEM.pushBack(o);
    }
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
