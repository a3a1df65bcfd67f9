// Layer: battle. One frame of a full lane battle: a campaign stage's BattleLayer, headless,
// with its 45 tiles, units fighting in every row and projectiles in flight; 40 units a side
// and 250 projectiles at each battle speed, and 10, 40 or 160 units a side with 0, 50 or 250
// projectiles at speed x1. The engine's whole frame (the battle's frame step and timers, the
// units' motions, hits and effects, the headless draw), and the battle's frame step alone.
// Every whole-frame run times the same frames: a fixed warm-up, then a fixed number of frames,
// whatever google-benchmark would pick. Run under callgrind (--instr-atstart=no
// --collect-atstart=no), each such run dumps the instructions of exactly its timed frames (the
// dump's totals), named by the run and the number of frames; bench/frame_grid.sh tabulates them.
// The same command gives the same count to the instruction. A run after others in one process,
// or under another command line, differs by a few hundred instructions a frame, all inside the
// C library's malloc, whose free lists hold what the process did before.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define FRAME_COUNTING 1
#endif

#include "actors/BattleReadyLink.h"
#include "actors/UnitSprite.h"
#include "actors/bullet/BulletSprite.h"
#include "app/standins/StandInTables.h"
#include "battle/lane/BattleLayer.h"
#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

constexpr int kUnitsPerSide = 40;
constexpr std::size_t kShots = FieldShots::kMaxBullets;
constexpr float kDt = 1.0f / 60.0f;
// The ready banner, the five ports and the filling of stage 0-0's queue are over by then.
constexpr unsigned kSetUpFrames = 10 * 60;
// Until the rows have met and every unit fights.
constexpr unsigned kWarmUpFrames = 900;
// Frames through the timing loop before the timed ones, so these start from the loop's own
// steady state (the set-up's garbage freed, the pools grown).
constexpr unsigned kSettleFrames = 60;
// Two seconds of battle: hits come in bursts, so fewer frames would depend on where they fall.
constexpr unsigned kTimedFrames = 120;

// Walkers of several reaches and speeds, so fights start at different distances.
constexpr UnitKind kUnitKinds[] = {UnitKind::Soldier, UnitKind::Werewolf, UnitKind::OldBarbarian, UnitKind::Skeleton,
                                   UnitKind::Golem};
// Long-lived projectiles: piercing straight shots, and arched arrows and cannon balls.
constexpr BulletKind kBulletKinds[] = {BulletKind::DragonSlaveWave, BulletKind::SwordBlast, BulletKind::EnergyBall,
                                       BulletKind::GigaSlash,       BulletKind::WindBreath, BulletKind::Arrow,
                                       BulletKind::CannonBall,      BulletKind::GunBullet};

// The battle-ready screen beneath a campaign battle, which it never asks anything.
class QuietReadyScreen final : public BattleReadyLink {
public:
    void sendMsgToVS(NetMsgType, bool, int32_t, UnitSprite*, ItemSprite*) override {}
    std::optional<vs_msg::Bytes> getBytesFromVsMsg(NetMsgType, bool, int32_t, UnitSprite*, ItemSprite*) const override {
        return std::nullopt;
    }
    void doWorkByRTMMsg(std::span<const uint8_t>) override {}
    void attachVersusBattle(FieldVersus*) override {}
    void setDummyVSBattle() override {}
    void leaveCurGameRoom() override {}
    int32_t getVsRegion() const override { return 0; }
    int32_t getVsZoneNum() const override { return 0; }
    vs_msg::VsRecord getMyVsRecord() const override { return {}; }
    vs_msg::VsRecord getRivalVsRecord() const override { return {}; }
    void setRivalVsRecord(const vs_msg::VsRecord&) override {}
    void stopScreenWork() override {}
};

class FullField {
public:
    FullField(eng::HeadlessBackend& backend, int32_t speedMode, int unitsPerSide = kUnitsPerSide,
              std::size_t shots = kShots)
        : backend_(backend), shots_(shots) {
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setVisibleSize(eng::Size(1920, 1080));
        eng::SettingsStore::instance().resetInMemory();
        StandInTables::install();
        eng::Random::instance().seed(11);
        director->runWithScene(eng::Scene::create());
        backend_.advanceFrame();
        battle_ = BattleLayer::create(&link_, false, false, false);
        director->getRunningScene()->addChild(battle_);
        backend_.advanceFrames(kSetUpFrames);
        // Only the units placed here fight: nothing more comes out of the stage's queue.
        battle_->readyEnemyArray.clear();
        for (int i = 0; i < unitsPerSide; ++i) {
            place(true, (i / 5) % 4, i % 5, i);
            place(false, 8 - (i / 5) % 4, i % 5, i);
        }
        battle_->btSpdMode = speedMode;
        battle_->refreshBtSpd(speedMode);
        for (unsigned i = 0; i < kWarmUpFrames; ++i) {
            prepareFrame();
            backend_.advanceFrame();
        }
    }
    ~FullField() {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::instance().drain();
        eng::StandIns::uninstall();
    }

    // Untimed work between frames: the projectiles topped up, so the battle's frame step runs
    // whole (it skips the rest of its work in a frame that takes a spent projectile off, or
    // flies fewer than asked), and the log lines and the frame's garbage let go of.
    void prepareFrame() {
        if (needsTopUp()) topUp();
        quiet_.clear();
        eng::AutoreleasePool::instance().drain();
    }

    void engineFrame() { backend_.advanceFrame(); }
    void frameStep() { battle_->frameDraw(kDt); }
    BattleLayer* battle() const { return battle_; }

private:
    bool needsTopUp() const {
        if (battle_->bulletArray.size() < shots_) return true;
        for (const BulletSprite* b : battle_->bulletArray) {
            if (b->is_Dead) return true;
        }
        return false;
    }
    // Takes the spent projectiles off and launches new ones until as many as asked fly.
    void topUp() {
        for (std::size_t i = battle_->bulletArray.size(); i-- > 0;) {
            BulletSprite* b = battle_->bulletArray.at(i);
            if (!b->is_Dead) continue;
            b->removeFromParent();
            battle_->bulletArray.eraseObject(b);
        }
        while (battle_->bulletArray.size() < shots_) {
            const int n = launched_++;
            const bool isParty = n % 2 == 0;
            TileSprite* from = battle_->returnTileWith_pXpY(isParty ? n % 3 : 8 - n % 3, n % 5);
            BulletSprite* b = BulletSprite::create(battle_, kBulletKinds[n % std::size(kBulletKinds)], UnitTier::Normal, 0,
                                                   isParty, from, from->getPosition(), 0, 9);
            if (!b || !battle_->addBullet(b)) break;
        }
    }

    // A unit that stands the whole run: it walks, fights and flinches but never falls.
    void place(bool isParty, int32_t column, int32_t row, int i) {
        UnitSprite* u = UnitSprite::create(false, nullptr, 1 + i % 10, LangType::English, BtType::Lane, battle_, 0,
                                           kUnitKinds[i % std::size(kUnitKinds)], 0, 0, isParty, false, false);
        u->maxHP = u->curHP = 1000000000;
        battle_->engageUnit(u, column, row, true);
    }

    eng::LogCapture quiet_;
    eng::HeadlessBackend& backend_;
    QuietReadyScreen link_;
    BattleLayer* battle_ = nullptr;
    std::size_t shots_;
    int launched_ = 0;
};

void report(benchmark::State& state, const FullField& field, eng::HeadlessBackend& backend) {
    const BattleLayer* b = field.battle();
    state.counters["actions"] = static_cast<double>(eng::Director::getInstance()->getActionManager()->actionCount());
    state.counters["draws"] = static_cast<double>(backend.renderer().lastFrame().size());
    state.counters["tiles"] = static_cast<double>(b->tileArray.size());
    state.counters["units"] = static_cast<double>(b->myUnitArray.size() + b->enemyUnitArray.size());
    state.counters["projectiles"] = static_cast<double>(b->bulletArray.size());
    state.counters["items"] = static_cast<double>(b->dropItemArray.size());
    state.counters["factor"] = b->curBatSpdMulti;
}

// Under callgrind, only the timed frames are counted, and the dump is named by the run and the
// number of frames, e.g. "BM_FullFieldFrame/unitsPerSide:40/projectiles:250 frames=120".
class FrameCounting {
public:
#ifdef FRAME_COUNTING
    // Counting starts from zero for each run, so a dump's totals are its own frames' alone.
    explicit FrameCounting(std::string run) : run_(std::move(run)) {
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
    }
    ~FrameCounting() {
        const std::string name = run_ + " frames=" + std::to_string(frames_);
        CALLGRIND_DUMP_STATS_AT(name.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    void begin() { CALLGRIND_TOGGLE_COLLECT; }
    void end() {
        CALLGRIND_TOGGLE_COLLECT;
        ++frames_;
    }
#else
    explicit FrameCounting(std::string) {}
    void begin() {}
    void end() {}
#endif

private:
    [[maybe_unused]] std::string run_;
    [[maybe_unused]] unsigned frames_ = 0;
};

// Times whole engine frames: kSettleFrames untimed, then one per iteration (kTimedFrames, fixed
// by the registration). Every timed frame starts with the projectiles asked for in flight and
// none spent, so the battle's frame step runs whole: the units' and projectiles' steps.
void timeFrames(benchmark::State& state, FullField& field, eng::HeadlessBackend& backend, std::string run) {
    for (unsigned i = 0; i < kSettleFrames; ++i) {
        field.prepareFrame();
        field.engineFrame();
    }
    FrameCounting counting(std::move(run));
    for (auto _ : state) {
        state.PauseTiming();
        field.prepareFrame();
        state.ResumeTiming();
        counting.begin();
        field.engineFrame();
        counting.end();
    }
    report(state, field, backend);
}

// 40 units a side and 250 projectiles at each battle speed.
void BM_LaneBattleFrame(benchmark::State& state) {
    eng::HeadlessBackend backend;
    FullField field(backend, static_cast<int32_t>(state.range(0)));
    timeFrames(state, field, backend, "BM_LaneBattleFrame/speedMode:" + std::to_string(state.range(0)));
}
BENCHMARK(BM_LaneBattleFrame)
    ->ArgName("speedMode")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);

// The battle's frame step alone (dead units, units and projectiles); the engine's frame
// between steps untimed.
void BM_LaneBattleFrameStep(benchmark::State& state) {
    eng::HeadlessBackend backend;
    FullField field(backend, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        field.engineFrame();
        field.prepareFrame();
        state.ResumeTiming();
        field.frameStep();
    }
    report(state, field, backend);
}
BENCHMARK(BM_LaneBattleFrameStep)->ArgName("speedMode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The full field at speed x1 by units a side and projectiles.
void BM_FullFieldFrame(benchmark::State& state) {
    eng::HeadlessBackend backend;
    FullField field(backend, 0, static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    timeFrames(state, field, backend,
               "BM_FullFieldFrame/unitsPerSide:" + std::to_string(state.range(0)) +
                   "/projectiles:" + std::to_string(state.range(1)));
}
BENCHMARK(BM_FullFieldFrame)
    ->ArgNames({"unitsPerSide", "projectiles"})
    ->ArgsProduct({{10, 40, 160}, {0, 50, 250}})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
