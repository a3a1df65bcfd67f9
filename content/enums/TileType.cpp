#include "content/enums/TileType.h"

#include "app/CheckedEnum.h"

TileType toTileType(int32_t raw) { return checkedEnum(raw, 0, kTileTypeMax, TileType::Plain, "TileType"); }
