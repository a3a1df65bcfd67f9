#pragma once

#include <string>
#include <vector>

// Blend time of every listed pair of a unit's motions.
inline constexpr float kUnitMixDuration = 0.07f;

struct MotionMix {
    std::string from;
    std::string to;
};

// The pairs of motions that blend, with the kind's skill animation in place of "skill":
// 34 pairs. Pairs not listed switch without blending.
std::vector<MotionMix> unitMotionMixes(const std::string& skillAni);
