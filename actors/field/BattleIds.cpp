#include "actors/field/BattleIds.h"

#include "engine/Log.h"
#include "engine/Random.h"

namespace {

constexpr int32_t kIdRange = 32000;
// Random draws before a crowded battle falls back to walking the ids in order.
constexpr int kIdDraws = 64;

int32_t randomId() { return 1 + static_cast<int32_t>(eng::Random::instance().random01() * static_cast<float>(kIdRange)); }

}  // namespace

int32_t drawBattleId(const std::function<bool(int32_t)>& isInUse, const char* who) {
    int32_t id = randomId();
    for (int i = 1; i < kIdDraws && isInUse(id); ++i) id = randomId();
    for (int32_t step = 0; step < kIdRange && isInUse(id); ++step) id = id % kIdRange + 1;
    if (isInUse(id)) eng::log("%s - no free id left, %d is shared", who, id);
    return id;
}
