#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// Tile rule used when the enemy side places a fixed unit; other values act as Random.
enum class AppearType : int32_t { FarmTiles = 0, BesidePlayerUnit, FromBack, FromFront, Random };

// A stored or received number as a tile rule; out of range it is logged and becomes Random.
AppearType toAppearType(int32_t raw);
