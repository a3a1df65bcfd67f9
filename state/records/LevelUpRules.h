#pragma once

#include <cstdint>

// The growth of one stat by level-up steps, free of nodes.
namespace level_rules {

// The gain of one step, from the value before it: max HP and max MP (the pools) grow in tens,
// by 10 x the gain of a tenth of the value; ATT, DEF and LUCK by the gain of the value
// (AppUtils::getAmtPmPlus). Gains compound, as each step starts from the grown value.
int32_t stepGain(int32_t value, bool isPool);
// Up to `steps` level-ups of one stat: each raises the level by 1 and the value by its gain (held
// within int32). The steps stop once this call has made `cap` of them; false when the cap stopped
// them.
bool levelStat(int32_t steps, int32_t cap, bool isPool, int32_t& value, int32_t& level);

}  // namespace level_rules
