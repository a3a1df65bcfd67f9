/*
 * Splits a second count by integer division: 3725 becomes 1, 2 and 5.
 */
#include "units/rules/BattleReadyRules.h"

namespace battle_ready_rules {

RecordClock recordClockOf(int32_t seconds) {
    const int32_t hours = seconds / 3600;
    return {hours, seconds / 60 - hours * 60, seconds % 60};
}

}  // namespace battle_ready_rules
