// The fusion outcome rule of AppUtils.
#include <algorithm>

#include "app/AppUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

constexpr int32_t kKindCount = 68;   // collectable kinds 0..67
constexpr int32_t kDragonKind = 31;  // passed over three times in four
constexpr int32_t kTierMax = 5;
// A walk that accepts nothing in this many steps has no candidate (a roster without the
// tier): it ends instead of running on.
constexpr int kWalkLimit = kKindCount * 16;

}  // namespace

int32_t AppUtils::fusionTargetTier(int d, int32_t tierA, int32_t tierB) {
    const int32_t high = std::max(tierA, tierB);
    const int32_t low = std::min(tierA, tierB);
    int32_t tier = 0;
    if (d < 40) {
        tier = high + 1;  // 40 %: the tier rises
    } else if (d < 70) {
        tier = high;  // 30 %: the higher tier is kept
    } else if (d < 90) {
        tier = (tierA + tierB + 1) / 2;  // 20 %: the average
    } else if (d < 97) {
        tier = low;  // 7 %: the lower tier is kept
    } else {
        tier = low - 1;  // 3 %: the tier falls
    }
    return std::clamp(tier, 0, kTierMax);
}

int32_t AppUtils::getUnitKindinMelting_ByTier(int32_t a, int32_t b, TierOf tierOf) {
    if (a == b) return a;
    eng::Random& random = eng::Random::instance();
    const int d = static_cast<int>(random.random01() * 100);
    const int32_t target = fusionTargetTier(d, static_cast<int32_t>(tierOf(a)), static_cast<int32_t>(tierOf(b)));
    int32_t s = static_cast<int32_t>(random.arc4random() % kKindCount);
    const bool upward = random.random01() * 100 >= 50;
    for (int step = 0; step < kWalkLimit; ++step) {
        s = upward ? (s + 1) % kKindCount : (s + kKindCount - 1) % kKindCount;
        if (s == kDragonKind && random.arc4random() % 100 < 75) continue;
        if (static_cast<int32_t>(tierOf(s)) == target && s != a && s != b) return s;
    }
    eng::log("AppUtils::getUnitKindinMelting_ByTier: no kind of tier %d besides %d and %d; %d kept", target, a, b, a);
    return a;
}
