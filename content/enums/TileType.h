#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// A cell of the battle grid.
enum class TileType : int32_t { Plain = 0, Farm, Flare, Fence };

// A stored number as a tile; out of range it is logged and becomes Plain.
TileType toTileType(int32_t raw);
