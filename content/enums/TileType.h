#pragma once

#include <cstdint>

// Kind of a battle-field tile: plain ground, a farm, a volcano that erupts now and then,
// or a fence that nothing can be placed on.
enum class TileType : int32_t { Plain = 0, Farm, Flare, Fence };
inline constexpr int32_t kTileTypeMax = 3;

// A stored tile kind; a value out of range is logged and read as plain ground.
TileType toTileType(int32_t raw);
