// Layer: battle. One frame of a full lane battle: a campaign stage's BattleLayer, headless,
// with its 45 tiles, units fighting in every row and projectiles in flight; 40 units a side
// and 250 projectiles at each battle speed, and 10, 40 or 160 units a side with 0, 50 or 250
// projectiles at speed x1. The engine's whole frame (the battle's frame step and timers, the
// units' motions, hits and effects, the headless draw), and the battle's frame step alone.
// Run under callgrind (--instr-atstart=no), the full-field frames count their instructions:
// each benchmark run dumps the cost of its timed frames (the dump's totals) with their number in
// the dump's name.
#include <benchmark/benchmark.h>

#include <string>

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
        topUp();
        for (unsigned i = 0; i < kWarmUpFrames; ++i) {
            topUp();
            backend_.advanceFrame();
        }
    }
    ~FullField() {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::instance().drain();
        eng::StandIns::uninstall();
    }

    // Whether the next frame would start by taking a spent projectile off the field, or fly
    // fewer than asked: the frame step then skips the rest of its work.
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

    void engineFrame() { backend_.advanceFrame(); }
    void frameStep() { battle_->frameDraw(kDt); }
    BattleLayer* battle() const { return battle_; }

private:
    // A unit that stands the whole run: it walks, fights and flinches but never falls.
    void place(bool isParty, int32_t column, int32_t row, int i) {
        UnitSprite* u = UnitSprite::create(false, nullptr, 1 + i % 10, LangType::English, BtType::Lane, battle_, 0,
                                           kUnitKinds[i % std::size(kUnitKinds)], 0, 0, isParty, false, false);
        u->maxHP = u->curHP = 1000000000;
        battle_->engageUnit(u, column, row, true);
    }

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

// Under callgrind, only the timed frames are counted, and the dump names how many they were.
class FrameCounting {
public:
#ifdef FRAME_COUNTING
    // Counting starts from zero for each run, so a dump's totals are its own frames' alone.
    FrameCounting() {
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
    }
    ~FrameCounting() {
        const std::string name = "frames=" + std::to_string(frames_);
        CALLGRIND_DUMP_STATS_AT(name.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    void begin() { CALLGRIND_TOGGLE_COLLECT; }
    void end() {
        CALLGRIND_TOGGLE_COLLECT;
        ++frames_;
    }
#else
    void begin() {}
    void end() {}
#endif

private:
    [[maybe_unused]] unsigned frames_ = 0;
};

// Times whole engine frames. Every timed frame starts with the projectiles asked for in flight
// and none spent, so the battle's frame step runs whole: the units' and projectiles' steps.
void timeFrames(benchmark::State& state, FullField& field, eng::HeadlessBackend& backend, eng::LogCapture& quiet) {
    FrameCounting counting;
    unsigned n = 0;
    for (auto _ : state) {
        if (field.needsTopUp() || ++n % 256 == 0) {
            state.PauseTiming();
            field.topUp();
            quiet.clear();
            eng::AutoreleasePool::instance().drain();
            state.ResumeTiming();
        }
        counting.begin();
        field.engineFrame();
        counting.end();
    }
    report(state, field, backend);
}

// 40 units a side and 250 projectiles at each battle speed.
void BM_LaneBattleFrame(benchmark::State& state) {
    eng::LogCapture quiet;
    eng::HeadlessBackend backend;
    FullField field(backend, static_cast<int32_t>(state.range(0)));
    timeFrames(state, field, backend, quiet);
}
BENCHMARK(BM_LaneBattleFrame)->ArgName("speedMode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The battle's frame step alone (dead units, units and projectiles); the engine's frame
// between steps untimed.
void BM_LaneBattleFrameStep(benchmark::State& state) {
    eng::LogCapture quiet;
    eng::HeadlessBackend backend;
    FullField field(backend, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        field.engineFrame();
        field.topUp();
        quiet.clear();
        state.ResumeTiming();
        field.frameStep();
    }
    report(state, field, backend);
}
BENCHMARK(BM_LaneBattleFrameStep)->ArgName("speedMode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The full field at speed x1 by units a side and projectiles.
void BM_FullFieldFrame(benchmark::State& state) {
    eng::LogCapture quiet;
    eng::HeadlessBackend backend;
    FullField field(backend, 0, static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    timeFrames(state, field, backend, quiet);
}
BENCHMARK(BM_FullFieldFrame)
    ->ArgNames({"unitsPerSide", "projectiles"})
    ->ArgsProduct({{10, 40, 160}, {0, 50, 250}})
    ->Unit(benchmark::kMicrosecond);
// The full field for a fixed number of frames, so that two builds run under callgrind count
// the same frames and their totals compare directly.
BENCHMARK(BM_FullFieldFrame)
    ->Name("BM_FullFieldFrameFixed")
    ->ArgNames({"unitsPerSide", "projectiles"})
    ->Args({kUnitsPerSide, static_cast<int64_t>(kShots)})
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
