// Layer: battle. The battle field's base frame step, which takes at most one spent projectile
// off the field a frame and then skips the rest of that frame's battle step: its cost with
// 250 projectiles in flight, and the frames a volley of spent projectiles takes to leave.
#include <benchmark/benchmark.h>

#include "battle/field/BattleBaseLayer.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A lane battle's field base after its start.
class BenchBattle final : public BattleBaseLayer {
public:
    static BenchBattle* create() {
        return eng::createWith<BenchBattle>([](BenchBattle& b) {
            if (!b.BattleBaseLayer::init()) return false;
            b.curBtType = static_cast<int32_t>(BtType::Lane);
            b.drawBGTile(true);
            b.startReadyEnd();
            return true;
        });
    }
};

class FieldFrame {
public:
    explicit FieldFrame(eng::HeadlessBackend& backend) {
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setVisibleSize(eng::Size(1920, 1080));
        eng::SettingsStore::instance().resetInMemory();
        director->runWithScene(eng::Scene::create());
        backend.advanceFrame();
        battle_ = BenchBattle::create();
        director->getRunningScene()->addChild(battle_);
        backend.advanceFrame();
    }
    ~FieldFrame() {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::instance().drain();
    }

    // Launches projectiles from the player's edge until `count` fly.
    void fill(std::size_t count) {
        while (battle_->bulletArray.size() < count) {
            TileSprite* from = battle_->returnTileWith_pXpY(0, static_cast<int32_t>(battle_->bulletArray.size() % 5));
            battle_->addBullet(BulletSprite::create(battle_, BulletKind::Arrow, UnitTier::Normal, 0, true, from,
                                                    from->getPosition(), 0, 9));
        }
        eng::AutoreleasePool::instance().drain();
    }
    void spendAll() {
        for (BulletSprite* b : battle_->bulletArray) b->is_Dead = true;
    }
    // Base frame steps until no projectile is left; the frames in which the battle's own step
    // was skipped.
    int drain() {
        int skipped = 0;
        while (!battle_->bulletArray.empty()) skipped += battle_->frameDraw(kDt) ? 0 : 1;
        return skipped;
    }
    BenchBattle* battle() const { return battle_; }

private:
    BenchBattle* battle_ = nullptr;
};

// The base step with 250 projectiles in flight and none spent: it walks the whole list.
void BM_FieldStepLiveProjectiles(benchmark::State& state) {
    eng::LogCapture quiet;
    eng::HeadlessBackend backend;
    FieldFrame frame(backend);
    frame.fill(FieldShots::kMaxBullets);
    for (auto _ : state) benchmark::DoNotOptimize(frame.battle()->frameDraw(kDt));
}
BENCHMARK(BM_FieldStepLiveProjectiles);

// A volley of n projectiles spent in one frame leaves over n frames, each without the battle's
// own step: the counters give the frames skipped and their length at 60 frames a second.
void BM_FieldSpentVolleyDrain(benchmark::State& state) {
    eng::LogCapture quiet;
    eng::HeadlessBackend backend;
    FieldFrame frame(backend);
    const auto volley = static_cast<std::size_t>(state.range(0));
    int skipped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frame.fill(volley);
        frame.spendAll();
        state.ResumeTiming();
        skipped = frame.drain();
    }
    state.counters["frames_skipped"] = skipped;
    state.counters["seconds_at_60fps"] = skipped / 60.0;
}
BENCHMARK(BM_FieldSpentVolleyDrain)->Arg(1)->Arg(3)->Arg(20)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace
