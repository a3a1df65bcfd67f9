// A unit's level-ups and the gold it sells for.
#include "actors/UnitSprite.h"
#include "content/roster/UnitRoster.h"
#include "state/records/UnitLevelUp.h"

// The leading :: is needed, since a bare tryLvUP would find this member's name and not the free
// function.
bool UnitSprite::tryLvUP(int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck) {
    return ::tryLvUP(*this, hp, mp, att, def, luck);
}

int32_t UnitSprite::returnInt_SellPrice() const {
    const std::array<StatLevel, kStatCount> levels{{{maxLvHP, lvHP}, {maxLvMP, lvMP}, {maxLvAtt, lvAtt},
                                                    {maxLvDef, lvDef}, {maxLvLuck, lvLuck}}};
    return sellPriceOf(price, unitTier, levels);
}

// A level below 1 counts as 1: 0 gives 1, while 7 stays 7.
int32_t UnitSprite::getFormulaLevel() const { return unitLevel < 1 ? 1 : unitLevel; }
