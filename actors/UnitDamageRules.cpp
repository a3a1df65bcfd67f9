/*
 * Computes the numbers of a hit and judges its rolls, with no state between calls. Integer rules
 * work in 64 bits and the others in double; the int32 results pass through held, which clamps them
 * instead of letting them wrap.
 */
#include "actors/UnitDamageRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace damage_rules {

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

int32_t held(int64_t v) { return static_cast<int32_t>(std::clamp(v, kMin, kMax)); }

int32_t held(double v) {
    // NaN fails both comparisons below, and converting it to an integer is undefined, so it is
    // caught first.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(kMax)) return static_cast<int32_t>(kMax);
    if (v <= static_cast<double>(kMin)) return static_cast<int32_t>(kMin);
    return static_cast<int32_t>(v);
}

}  // namespace

int32_t scaledAttack(int32_t att, float mul) { return held(static_cast<double>(att) * static_cast<double>(mul)); }

int32_t galactausDamage(int32_t d, int32_t opponentsOnRow) {
    // Multiplying before dividing keeps the fraction until the end: d = 7 with 2 opponents gives
    // 49 / 5 = 9.
    return held(int64_t{d} * (5 + int64_t{opponentsOnRow}) / 5);
}

bool isLaneCritical(uint32_t r100) { return r100 > 95; }

int32_t criticalDamage(int32_t d) { return held(int64_t{d} * 2); }

int32_t fixedTargetDamage(int32_t d, uint32_t r15) { return held(int64_t{d} + int64_t{r15} * d / 100); }

int32_t duelInstantKillDamage(int32_t hp, float u) {
    // The second quarter is an integer division: hp = 10 and u = 0.5 give 1.25 + 2, truncated to
    // 3.
    return held(static_cast<double>(hp) * static_cast<double>(u) / 4.0 + static_cast<double>(hp / 4));
}

int32_t tierStep(UnitTier attackerTier, UnitTier hitTier) {
    return held(8 * (int64_t{static_cast<int32_t>(attackerTier)} - static_cast<int32_t>(hitTier)));
}

int32_t tierDamage(int32_t d, int32_t t) { return held(std::max<int64_t>(0, int64_t{d} * (100 + int64_t{t}) / 100)); }

bool keepsStatus(uint32_t r100, int32_t t) { return int64_t{r100} <= int64_t{t} + 50; }

int32_t noFlinchChance(int32_t poise, bool isParty, bool isStatusKept, bool isDuelNotReady) {
    if (isStatusKept || isDuelNotReady) return -1;
    return held(int64_t{poise} + (isParty ? 5 : 0));
}

// Widening keeps the comparison signed. Compared directly with a uint32_t, a chance of -1 would
// turn into a huge number and the unit would never flinch.
bool flinches(uint32_t r100, int32_t chance) { return int64_t{r100} > chance; }

int32_t fallenScore(UnitTier tier) { return held(100 + 50 * int64_t{static_cast<int32_t>(tier)}); }

}  // namespace damage_rules
