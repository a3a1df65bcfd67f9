#include "state/records/UnitLevelUp.h"

#include <algorithm>
#include <limits>

#include "app/AppUtils.h"

namespace {

// Gain of one step: a pool stat (HP, MP) grows in tens.
int32_t stepGain(int32_t value, bool isPool) {
    return isPool ? 10 * AppUtils::getAmtPmPlus(value / 10) : AppUtils::getAmtPmPlus(value);
}

// Returns false when the cap stopped the steps.
bool levelStat(int32_t steps, int32_t cap, bool isPool, int32_t& value, int32_t& level) {
    for (int32_t made = 0; made < steps; ++made) {
        if (made >= cap) return false;
        ++level;
        // Summed in 64 bits and held in range, so a stored extreme value cannot wrap.
        const int64_t grown = int64_t{value} + stepGain(value, isPool);
        value = static_cast<int32_t>(std::min<int64_t>(grown, std::numeric_limits<int32_t>::max()));
    }
    return true;
}

}  // namespace

bool tryLvUP(CardData_MEM& c, int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck) {
    bool ok = levelStat(hp, c.maxLvHP, true, c.maxHP, c.lvHP);
    ok = levelStat(mp, c.maxLvMP, true, c.maxMP, c.lvMP) && ok;
    ok = levelStat(att, c.maxLvAtt, false, c.att, c.lvAtt) && ok;
    ok = levelStat(def, c.maxLvDef, false, c.def, c.lvDef) && ok;
    ok = levelStat(luck, c.maxLvLuck, false, c.luck, c.lvLuck) && ok;
    return ok;
}
