#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// Currency of a kind's unit offer: gold and gems share the numbers of GameResType, 1 marks a
// kind never offered in the shop's unit tabs, 0 the magic port.
enum class PriceType : int32_t { None = 0, NotOffered = 1, Gold = 2, Gems = 3 };

// A stored or received number as a price type; out of range it is logged and becomes None.
PriceType toPriceType(int32_t raw);
