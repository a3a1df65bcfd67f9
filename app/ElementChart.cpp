/*
 * Looks up how strongly an attacker's element hits a target's in a fixed five by five table, after
 * folding four extra attacker codes onto table rows.
 */
#include "app/ElementChart.h"

#include <cstdint>

#include "engine/Log.h"

namespace {

constexpr int kElements = 5;

// Rows: attacker; columns: target (None, Undead, Muscular, Magical, Holy).
constexpr float kChart[kElements][kElements] = {
    /* None     */ {1.0f, 0.75f, 0.5f, 2.0f, 1.5f},
    /* Undead   */ {1.5f, 1.0f, 2.0f, 0.75f, 0.5f},
    /* Muscular */ {2.0f, 0.5f, 1.0f, 1.5f, 0.75f},
    /* Magical  */ {0.5f, 1.5f, 0.75f, 1.0f, 2.0f},
    /* Holy     */ {0.75f, 2.0f, 1.5f, 0.5f, 1.0f},
};

}  // namespace

float ElementChart::calc_DamageMul_Att_Def(EleType attacker, EleType target) {
    // Converted to unsigned, a negative value becomes a huge one, so the single upper check below
    // rejects it too.
    uint32_t row = static_cast<uint32_t>(attacker);
    if (row == 6 || row == 9) row = static_cast<uint32_t>(EleType::Magical);
    if (row == 7 || row == 8) row = static_cast<uint32_t>(EleType::None);
    if (row >= kElements) {
        eng::log("calc_DamageMul_Att_Def - attacker element out of range: %d", static_cast<int>(attacker));
        return 1.0f;
    }
    // Targets are not folded: 6 as an attacker uses the Magical row, but 6 as a target logs and
    // gives 1.0.
    const uint32_t column = static_cast<uint32_t>(target);
    if (column >= kElements) {
        eng::log("calc_DamageMul_Att_Def - target element out of range: %d", static_cast<int>(target));
        return 1.0f;
    }
    return kChart[row][column];
}
