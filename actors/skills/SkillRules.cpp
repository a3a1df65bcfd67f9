/*
 * Computes the outcomes of skills from arguments alone. Random rolls are passed in, so nothing
 * here draws a number, keeps state or depends on the order of calls. Some functions return a
 * finished value or decision; levelResist, tierChance and blastResist return a threshold that the
 * caller has to compare with its own roll.
 */
#include "actors/skills/SkillRules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace skill_rules {

namespace {

constexpr int32_t kLevelResistStep = 5;
constexpr int32_t kLevelResistMax = 50;
constexpr float kCrushHeightShare = 0.8f;
constexpr int32_t kReleasedHPFloor = 10;

}  // namespace

// With crowdRoll between 10 and 39, a field of 10 units or fewer never drops the shout, and one of
// 40 or more always meets the crowd condition.
bool isShoutLeftOut(bool isLane, bool isSilent, float percentRoll, int32_t sayPercent, bool isBattleRunning,
                    int32_t crowdRoll, int32_t unitsOnField) {
    return isLane && !isSilent && percentRoll < static_cast<float>(sayPercent) && isBattleRunning &&
           crowdRoll < unitsOnField;
}

// Expects a level of at least 1, as 0 would give -1. The integer division makes steps of five
// levels after a jump: bread gives 18 at level 19, 21 from 20 to 24 and 22 at 25; meat gives 8 at
// level 9 and 11 at 10.
int32_t productionBonus(UnitSkType type, int32_t level) {
    if (type == UnitSkType::ProduceBread) return level <= 19 ? level - 1 : (level - 10) / 5 + 19;
    if (type == UnitSkType::ProduceMeat) return level <= 9 ? level - 1 : level / 5 + 9;
    return 0;
}

// With 100 of 105 HP the tenth is 10 but only 5 are missing, so 5 is returned. The outer max keeps
// HP above the maximum from yielding a negative heal.
int32_t selfHealAmount(int32_t hp, int32_t maxHP) { return std::max(0, std::min(maxHP / 10, maxHP - hp)); }

int32_t groupHealedHP(int32_t hp, int32_t maxHP) {
    // Summing in double avoids 32-bit overflow before the cap: 50 of 100 becomes 70, 90 of 100
    // becomes 100.
    const double healed = static_cast<double>(hp) + static_cast<double>(maxHP) * 0.2;
    return static_cast<int32_t>(std::min(healed, static_cast<double>(maxHP)));
}

int32_t scaledStat(int32_t value, double factor) {
    const double v = static_cast<double>(value) * factor;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // The clamp must come before the cast, since converting an out-of-range double to an integer
    // is undefined. The cast drops the fraction toward zero: 7 x 0.5 gives 3.
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

int32_t levelResist(int32_t targetLevel, int32_t casterLevel) {
    if (casterLevel >= targetLevel) return 0;
    // The gap is taken in 64 bits so that extreme levels can't overflow. Seven levels give 35; ten
    // or more give the full 50.
    const int64_t gap = static_cast<int64_t>(targetLevel) - casterLevel;
    return static_cast<int32_t>(std::min<int64_t>(gap * kLevelResistStep, kLevelResistMax));
}

int32_t tierChance(UnitTier caster, UnitTier target, int32_t base) {
    // Relies on the numeric order of UnitTier. The result isn't clamped: with base 30, a caster
    // two steps below its target gets 10, and larger gaps can go below 0.
    return (static_cast<int32_t>(caster) - static_cast<int32_t>(target)) * 10 + base;
}

bool isCrushed(int32_t targetHalfHeight, int32_t casterHalfHeight, UnitTier targetTier, float percentRoll) {
    // Comparing half heights gives the same ratio as full ones. For a caster of 100, a target of
    // 79 can be crushed and one of 85 can't, whatever the roll.
    if (!(static_cast<float>(targetHalfHeight) < kCrushHeightShare * static_cast<float>(casterHalfHeight))) return false;
    switch (targetTier) {
        case UnitTier::Normal:
        case UnitTier::Special: return true;
        case UnitTier::Rare: return percentRoll < 80;
        case UnitTier::Unique: return percentRoll < 50;
        case UnitTier::Legend: return percentRoll < 35;
        default: return false;
    }
}

bool resistsEat(UnitTier targetTier, float percentRoll) {
    return (targetTier == UnitTier::Legend || targetTier == UnitTier::Cosmic) && percentRoll < 50;
}

int32_t blastReach(UnitSkType type) { return type == UnitSkType::BlastWide ? 2 : 1; }

int32_t blastResist(UnitSkType type, UnitTier targetTier) {
    if (targetTier != UnitTier::Legend && targetTier != UnitTier::Cosmic) return 0;
    return type == UnitSkType::BlastWide ? 35 : 55;
}

bool isInLaneSkillRange(UnitSkType type, Cell caster, Cell target, bool targetIsParty) {
    if (type == UnitSkType::Earthquake) {
        // Steps are counted along the grid, not diagonally: two columns and two rows away is 4 and
        // reached, three and two is 5 and not.
        return std::abs(caster.column - target.column) + std::abs(caster.row - target.row) <= 4;
    }
    if (type == UnitSkType::StoneGaze) {
        if (caster.row != target.row) return false;
        // The sign depends on the target's side. A party target at column 7 is 3 from a caster at
        // column 4 and in reach; at column 3 it is -1 and out.
        const int32_t d = targetIsParty ? target.column - caster.column : caster.column - target.column;
        return d >= 0 && d <= 5;
    }
    return false;
}

float kickShift(bool isFixedTarget, bool targetIsParty, float u, float s) {
    if (isFixedTarget) return 0.0f;
    // With u in [0, 1) the throw runs from 480 x s up to just under 800 x s; u = 0.5 gives 640 x
    // s.
    const float shift = (2 * u + 3) * 160.0f * s;
    return targetIsParty ? -shift : shift;
}

eng::Vec2 jailStarPosition(int32_t captures, float s) {
    // The first star sits at x = -6 x s, the second at 18 x s, each further one 24 x s to the
    // right.
    return eng::Vec2(static_cast<float>(captures * 24 - 30) * s, -20.0f * s);
}

// 50 HP becomes 25. 15 halves to 7 and is raised to 10, so a prisoner with less than 10 comes out
// with more than it had.
int32_t releasedHP(int32_t hp) { return std::max(hp / 2, kReleasedHPFloor); }

}  // namespace skill_rules
