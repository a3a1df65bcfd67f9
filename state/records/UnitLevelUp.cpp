/*
 * Levels a card's five stats in place, one levelStat call each.
 */
#include "state/records/UnitLevelUp.h"

#include "state/records/LevelUpRules.h"

bool tryLvUP(CardData_MEM& c, int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck) {
    using level_rules::levelStat;
    bool ok = levelStat(hp, c.maxLvHP, true, c.maxHP, c.lvHP);
    // The call stands before "&& ok", so a stat stopped by its cap does not make the later ones be
    // skipped.
    ok = levelStat(mp, c.maxLvMP, true, c.maxMP, c.lvMP) && ok;
    ok = levelStat(att, c.maxLvAtt, false, c.att, c.lvAtt) && ok;
    ok = levelStat(def, c.maxLvDef, false, c.def, c.lvDef) && ok;
    ok = levelStat(luck, c.maxLvLuck, false, c.luck, c.lvLuck) && ok;
    return ok;
}
