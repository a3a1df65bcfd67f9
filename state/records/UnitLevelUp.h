#pragma once

#include <cstdint>

#include "state/records/CardData_MEM.h"

// Up to the given number of level-up steps for each stat, in the order HP, MP, ATT, DEF,
// LUCK. A step raises the stat's level by 1 and grows the stat: max HP and max MP by 10 x
// the gain of a tenth of the value, the others by the gain of the value. A stat stops
// once this call has made as many steps as its level cap; the result is then false.
// Current HP and MP are not touched.
bool tryLvUP(CardData_MEM& card, int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck);
