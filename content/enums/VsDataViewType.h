#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// Where a versus record panel stands: 0 centre, 1 left (the player), 2 right (the rival).
enum class VsDataViewType : int32_t { Centre = 0, Left = 1, Right = 2 };

// A received number as a panel place; out of range it is logged and becomes Centre.
VsDataViewType toVsDataViewType(int32_t raw);
