#pragma once

#include <cstdint>

#include "content/enums/TileType.h"
#include "engine/Sprite.h"

// A cell of the 9 x 5 battle grid as units and projectiles read it: its column, its row, its
// kind, whether a fence or a fixed unit holds it, and its position (the node's). The battle's
// tile derives from it and adds its art and rules.
class FieldTile : public eng::Sprite {
public:
    int32_t pX = 0;  // column 0..8, 0 at the player's edge
    int32_t pY = 0;  // row 0..4, 0 at the top
    TileType kind = TileType::Plain;
    bool isFilled = false;  // a fence or a fixed unit stands on it

    // Re-evaluates the placement highlight while the player places a unit; a cell without
    // a highlight has nothing to do.
    virtual void turnOn_PlantMode_IfAble() {}

protected:
    FieldTile() = default;
    ~FieldTile() override = default;
};
