/*
 * Computes the duel's tuning values from plain arguments and keeps no state, so the same input
 * gives the same result. Randomness and screen scale come in from the caller.
 */
#include "battle/duel/DuelRules.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kStepBase = 12.0f;
constexpr float kStepSpread = 20.0f * 0.2f;
constexpr float kMulAttShownMax = 9999999.0f;

}  // namespace

float duel_screen_rules::turnBackStep(bool isParty, bool useSkill, float u, float s) {
    // The spread is 20 x 0.2 = 4, so a plain step at scale 1 runs from 12 to 16.
    const float d = (kStepBase + u * kStepSpread) * s * (useSkill ? 2.0f : 1.0f);
    return isParty ? -d : d;
}

float duel_screen_rules::turnRunUpSeconds(bool useSkill) { return useSkill ? 0.4f : 0.2f; }

bool duel_screen_rules::usesSkill(float skillCoolLeft, UnitSkType type, bool isAbleSkill) {
    if (type == UnitSkType::BlastSmall || type == UnitSkType::BlastWide) return false;
    // Strictly below zero: a cooldown of exactly 0 still blocks the skill.
    return skillCoolLeft < 0 && isAbleSkill;
}

duel_screen_rules::CommandPlaces duel_screen_rules::commandPlaces(float w, float s) {
    // For w = 1920 and s = 1: attack (1760, 190), skill (1802, 428), avoid (1508, 148).
    const eng::Vec2 b(w - 160.0f * s, 190.0f * s);
    const float r = static_cast<float>(static_cast<int32_t>(280.0f * s));
    return {b, b + eng::Vec2(0.15f * r, 0.85f * r), b + eng::Vec2(-0.9f * r, -0.15f * r)};
}

std::string duel_screen_rules::mulAttText(float mulAtt) {
    char text[32];
    std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(std::min(mulAtt, kMulAttShownMax)));
    return text;
}
