#pragma once

#include <cstdint>

#include "engine/Sprite.h"

// A cell of the 9 x 5 battle grid as units and projectiles read it: its column, its row and
// its position (the node's). The battle's tile derives from it and adds its art and rules.
class FieldTile : public eng::Sprite {
public:
    int32_t pX = 0;  // column 0..8, 0 at the player's edge
    int32_t pY = 0;  // row 0..4, 0 at the top

protected:
    FieldTile() = default;
    ~FieldTile() override = default;
};
