#pragma once

#include <cstdint>

#include "actors/field/FieldDrops.h"
#include "actors/field/FieldLane.h"
#include "actors/field/FieldScreen.h"
#include "actors/field/FieldShots.h"
#include "actors/field/FieldSkills.h"
#include "actors/field/FieldUnits.h"

// The battle as units, projectiles, items and summon icons see it. The battle layers implement
// it; an actor holds a plain link to its battle, which outlives it. Its parts: the units and the
// grid (FieldUnits), the projectiles (FieldShots), the screen's effects (FieldScreen), the
// dropped items (FieldDrops), the lane battle's ports, wall, missions and versus links
// (FieldLane) and what skill uses ask (FieldSkills). The duel screen adds FieldDuel beside it.
class BattleField : public FieldUnits,
                    public FieldShots,
                    public FieldScreen,
                    public FieldDrops,
                    public FieldLane,
                    public FieldSkills {
public:
    BattleField() = default;

    // The battle-speed factor of the battle's timers (1.0, 0.5 or 0.25; 0 before it runs).
    virtual float getCurBatSpdMulti() const = 0;
    // True in a versus battle.
    virtual bool isVersusBattle() const = 0;
    // True when a unit of either side in this battle already carries the id.
    virtual bool isUnitIdInUse(int32_t theID) const = 0;
    // True once the battle has ended (a stage cleared, a versus result judged, a party game
    // over); the units of a lane battle say nothing more.
    virtual bool hasBattleEnded() const = 0;
    // Own plus enemy units on the field; a crowded field thins out the units' quotes.
    virtual int32_t getCntUnitsOnField() const = 0;

protected:
    ~BattleField() = default;
};
