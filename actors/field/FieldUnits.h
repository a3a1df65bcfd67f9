#pragma once

#include <cstdint>

#include "engine/RefVector.h"

class FieldTile;
class UnitSprite;

// The units and the grid of a battle. Each unit is in exactly one of the two lists. A hit may
// move a unit from one list to the other (a charm), so walks over a list go by index and read
// the size again at every step.
class FieldUnits {
public:
    FieldUnits() = default;
    FieldUnits(const FieldUnits&) = delete;
    FieldUnits& operator=(const FieldUnits&) = delete;

    // The player's units.
    virtual eng::RefVector<UnitSprite>& getMyUnitArray() = 0;
    // The enemy's (or the versus rival's) units.
    virtual eng::RefVector<UnitSprite>& getEnemyUnitArray() = 0;
    // The grid tile at column pX, row pY; null outside the grid or where it has no tile.
    virtual FieldTile* returnTileWith_pXpY(int32_t pX, int32_t pY) const = 0;

protected:
    ~FieldUnits() = default;
};
