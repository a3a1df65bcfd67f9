#pragma once

#include <cstdint>

#include "content/enums/UnitKind.h"
#include "engine/RefVector.h"

class FieldTile;
class UnitSprite;

// What a unit achievement counts: the player placed a unit, or an enemy unit was brought down.
enum class Ach_MiType : int32_t { Placed = 0, BroughtDown = 1 };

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
    // The first distance i in minRange..maxRange (maxRange 9 in a duel) at which a living
    // opponent stands on the tile's row, looking ahead for the side (rightwards for the
    // player's units); maxRange when there is none.
    virtual int32_t returnRangeX_Min(int32_t minRange, int32_t maxRange, bool isParty, const FieldTile* tile) const = 0;
    // True while the player is placing a unit from a selected summon icon.
    virtual bool isPlacingUnit() const = 0;
    // The unit leaves the field: its tile is freed and it is marked dead; the battle takes it
    // off its list and the screen later. The flag is not read.
    virtual void exitFromMap(bool isParty, UnitSprite* unit) = 0;
    // Counts one step toward the unit-kind achievement of the pair, if it has one.
    virtual void checkAchievementMission(Ach_MiType type, UnitKind kind) = 0;

protected:
    ~FieldUnits() = default;
};
