#pragma once

#include <cstdint>

#include "actors/field/FieldDrops.h"
#include "actors/field/FieldScreen.h"
#include "actors/field/FieldShots.h"
#include "actors/field/FieldUnits.h"

// The battle as units, projectiles, items and summon icons see it. The battle layers implement
// it; an actor holds a plain link to its battle, which outlives it. Its parts: the units and the
// grid (FieldUnits), the projectiles (FieldShots), the screen's effects (FieldScreen) and the
// dropped items (FieldDrops).
class BattleField : public FieldUnits, public FieldShots, public FieldScreen, public FieldDrops {
public:
    BattleField() = default;

    // The battle-speed factor of the battle's timers (1.0, 0.5 or 0.25; 0 before it runs).
    virtual float getCurBatSpdMulti() const = 0;
    // True in a versus battle.
    virtual bool isVSMode() const = 0;
    // True when a unit of either side in this battle already carries the id.
    virtual bool isUnitIdInUse(int32_t theID) const = 0;
    // True once a lane battle is won or lost; its units say nothing more.
    virtual bool isBattleEnded() const = 0;
    // Own plus enemy units on the field; a crowded field thins out the units' quotes.
    virtual int32_t getCntUnitsOnField() const = 0;

protected:
    ~BattleField() = default;
};
