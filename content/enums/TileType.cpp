/*
 * Converts a number to a grid tile; Fence is the bound and must stay the last enumerator.
 */
#include "content/enums/TileType.h"

TileType toTileType(int32_t raw) { return checkedEnum(raw, 0, toInt(TileType::Fence), TileType::Plain, "TileType"); }
