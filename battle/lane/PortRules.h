#pragma once

#include <array>
#include <cstdint>

#include "engine/Vec2.h"

// Where the magic ports stand at the edges of the lane field, and which edge tiles of a
// versus battle get a base wall.
namespace port_rules {

inline constexpr int32_t kRows = 5;

// A port stands 160 screen-scaled units outside its edge tile (left of the player's, right
// of the rival's) and 40 below its centre, in whole units.
eng::Vec2 portPosition(eng::Vec2 tileCentre, bool isParty, float screenScale);

// The rows of one side that get a base wall: walking down from row 0, a row gets one when
// its edge tile is free and the row before did not get one.
using RowFlags = std::array<bool, kRows>;
RowFlags baseWallRows(const RowFlags& isTileFree);

}  // namespace port_rules
