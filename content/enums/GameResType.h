#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// A resource that is paid or won: gold or gems. None between purchases.
enum class GameResType : int32_t { None = 0, Gold = 2, Gems = 3 };

// A stored or received number as a resource; anything but 2 and 3 is logged and becomes None.
GameResType toGameResType(int32_t raw);
