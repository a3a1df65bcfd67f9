#pragma once

#include "app/AppTypes.h"

// The element chart that scales every hit by attacker and target element.
class ElementChart final {
public:
    ElementChart() = delete;

    // Multiplier of an attack; attackers 6 and 9 count as Magical, 7 and 8 as
    // None; any other out-of-range value logs a range error and gives 1.0.
    static float calc_DamageMul_Att_Def(EleType attacker, EleType target);
};
