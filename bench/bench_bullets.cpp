// Layer: actors. One battle frame of 250 projectiles in flight over 80 units on the 9 x 5 field:
// the engine's frame (actions of the arched kinds, particles) and the battle's walk that steps
// every projectile (tile tracking, hit search, hits, piercing).
#include <benchmark/benchmark.h>

#include "actors/UnitSprite.h"
#include "actors/bullet/BulletSprite.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/actors/FakeField.h"

namespace {

constexpr int kUnits = 80;
constexpr float kDt = 1.0f / 60.0f;

// Long-lived kinds: piercing straight shots, a full pierce, and arched arrows and cannon balls.
constexpr BulletKind kKinds[] = {BulletKind::DragonSlaveWave, BulletKind::SwordBlast, BulletKind::EnergyBall,
                                 BulletKind::GigaSlash,       BulletKind::WindBreath, BulletKind::Arrow,
                                 BulletKind::CannonBall,      BulletKind::GunBullet};

class BulletFrame {
public:
    explicit BulletFrame(eng::HeadlessBackend& backend) : backend_(backend) {
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setVisibleSize(eng::Size(1920, 1080));
        director->runWithScene(eng::Scene::create());
        backend_.advanceFrame();
        eng::Random::instance().seed(3);
        director->getRunningScene()->addChild(field_.layer);
        field_.buildGrid(1.0f);
        for (int i = 0; i < kUnits; ++i) placeUnit(i);
        topUp();
    }

    // Launches projectiles until 250 fly.
    void topUp() {
        while (field_.bullets.size() < FieldShots::kMaxBullets) {
            const int n = launched_++;
            const bool isParty = n % 2 == 0;
            const int32_t row = n % 5;
            FieldTile* from = field_.returnTileWith_pXpY(isParty ? n % 3 : 8 - n % 3, row);
            BulletSprite* b = BulletSprite::create(&field_, kKinds[n % std::size(kKinds)], UnitTier::Normal, 0, isParty, from,
                                                   from->getPosition(), 0, 9);
            field_.addBullet(b);
        }
    }

    // The battle's step after the engine's frame: the first finished projectile leaves (and the
    // step ends there), or every projectile steps toward its destination.
    void step() {
        backend_.advanceFrame();
        walk();
    }
    void engineFrame() { backend_.advanceFrame(); }
    void walk() {
        for (std::size_t i = 0; i < field_.bullets.size(); ++i) {
            BulletSprite* b = field_.bullets.at(i);
            if (b->is_Dead) {
                b->removeFromParent();
                field_.bullets.erase(i);
                return;
            }
        }
        for (std::size_t i = 0; i < field_.bullets.size(); ++i) {
            BulletSprite* b = field_.bullets.at(i);
            b->doAction(kDt, b->pos_Dst);
        }
    }

    bool isFull() const { return field_.bullets.size() == FieldShots::kMaxBullets; }
    std::size_t unitCount() const { return field_.mine.size() + field_.enemies.size(); }

private:
    // Units of both sides on every tile, tough enough to stand the whole run.
    void placeUnit(int i) {
        const bool isParty = i % 2 == 0;
        UnitSprite* u = UnitSprite::create(false, nullptr, 0, LangType::English, BtType::Lane, &field_, 0, UnitKind::Soldier,
                                           0, 0, isParty, false, false);
        u->fadeToFull(0);
        u->maxHP = u->curHP = 1000000000;
        u->lineY = i % 5;
        u->curTile = field_.returnTileWith_pXpY((i / 5) % 9, u->lineY);
        u->setPosition(u->curTile->getPosition());
        field_.layer->addChild(u, 1);
        (isParty ? field_.mine : field_.enemies).pushBack(u);
    }

    eng::HeadlessBackend& backend_;
    FakeField field_;
    int launched_ = 0;
};

void BM_BulletFrame250Over80Units(benchmark::State& state) {
    eng::HeadlessBackend backend;
    eng::LogCapture quiet;
    BulletFrame frame(backend);
    unsigned n = 0;
    for (auto _ : state) {
        if (++n % 1024 == 0) quiet.clear();
        if (!frame.isFull()) {
            state.PauseTiming();
            frame.topUp();
            eng::AutoreleasePool::instance().drain();
            quiet.clear();
            state.ResumeTiming();
        }
        frame.step();
    }
    state.counters["units"] = static_cast<double>(frame.unitCount());
}
BENCHMARK(BM_BulletFrame250Over80Units)->Unit(benchmark::kMicrosecond);

// The battle's walk alone, the engine's frame between walks untimed.
void BM_BulletWalk250Over80Units(benchmark::State& state) {
    eng::HeadlessBackend backend;
    eng::LogCapture quiet;
    BulletFrame frame(backend);
    for (auto _ : state) {
        state.PauseTiming();
        frame.engineFrame();
        if (!frame.isFull()) frame.topUp();
        quiet.clear();
        state.ResumeTiming();
        frame.walk();
    }
}
BENCHMARK(BM_BulletWalk250Over80Units)->Unit(benchmark::kMicrosecond);

}  // namespace
