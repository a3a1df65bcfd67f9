// Layer: actors. One lane-battle frame with 80 units fighting on a full 9 x 5 field: the battle's
// step of every unit (search, reach, attack starts, HP bars) and the engine's frame that runs their
// attack motions, strikes, damage rules and hit reactions.
#include <benchmark/benchmark.h>

#include "actors/UnitSprite.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/actors/FakeField.h"

namespace {

constexpr int kUnitsPerSide = 40;
constexpr float kDt = 1.0f / 60.0f;

// Walkers of several reaches and speeds, so fights start at different distances.
constexpr UnitKind kKinds[] = {UnitKind::Soldier, UnitKind::Werewolf, UnitKind::OldBarbarian, UnitKind::Skeleton,
                               UnitKind::Golem};

class UnitBattle {
public:
    explicit UnitBattle(eng::HeadlessBackend& backend) : backend_(backend) {
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setVisibleSize(eng::Size(1920, 1080));
        director->runWithScene(eng::Scene::create());
        backend_.advanceFrame();
        eng::Random::instance().seed(5);
        director->getRunningScene()->addChild(field_.layer);
        field_.buildGrid(1.0f);
        // The player's side fills columns 0 to 3 and the enemy's 5 to 8, two units to a tile, so
        // every row meets in the middle.
        for (int i = 0; i < kUnitsPerSide; ++i) {
            place(true, (i / 5) % 4, i % 5, i);
            place(false, 8 - (i / 5) % 4, i % 5, i);
        }
    }

    // The battle's frame: every enemy, then every player's unit steps; then the engine's frame.
    void step() {
        for (eng::RefVector<UnitSprite>* side : {&field_.enemies, &field_.mine}) {
            for (std::size_t i = 0; i < side->size(); ++i) {
                UnitSprite* u = side->at(i);
                u->doAction(kDt, u->pos_Walk);
            }
        }
        backend_.advanceFrame();
    }

    // The fake battle's records of effects, cleared so they do not grow through the run.
    void forgetEffects() {
        field_.sparks.clear();
        field_.criticals.clear();
        field_.damageNumbers.clear();
    }

    std::size_t fighting() const {
        std::size_t n = 0;
        for (const eng::RefVector<UnitSprite>* side : {&field_.enemies, &field_.mine}) {
            for (std::size_t i = 0; i < side->size(); ++i) n += side->at(i)->targetEnemy != nullptr;
        }
        return n;
    }

private:
    // A unit that stands the whole run: it walks, fights and flinches but never falls.
    void place(bool isParty, int32_t column, int32_t row, int i) {
        UnitSprite* u = field_.placeUnit(UnitSprite::create(false, nullptr, 1 + i % 10, LangType::English, BtType::Lane,
                                                            &field_, 0, kKinds[i % std::size(kKinds)], 0, 0, isParty,
                                                            false, false),
                                         column, row);
        u->maxHP = u->curHP = 1000000000;
        u->range_Att = (i * 7) % 30;
        const float edge = field_.returnTileWith_pXpY(isParty ? 8 : 0, row)->getPositionX();
        u->pos_Walk = eng::Vec2(edge + (isParty ? 80.0f : -80.0f), u->getPositionY());
    }

    eng::HeadlessBackend& backend_;
    FakeField field_;
};

void BM_UnitBattleFrame80Units(benchmark::State& state) {
    eng::HeadlessBackend backend;
    eng::LogCapture quiet;
    UnitBattle battle(backend);
    // Until the rows have met and every unit fights.
    for (int i = 0; i < 900; ++i) battle.step();
    unsigned n = 0;
    for (auto _ : state) {
        if (++n % 256 == 0) {
            state.PauseTiming();
            quiet.clear();
            battle.forgetEffects();
            eng::AutoreleasePool::instance().drain();
            state.ResumeTiming();
        }
        battle.step();
    }
    state.counters["fighting"] = static_cast<double>(battle.fighting());
}
BENCHMARK(BM_UnitBattleFrame80Units)->Unit(benchmark::kMicrosecond);

}  // namespace
