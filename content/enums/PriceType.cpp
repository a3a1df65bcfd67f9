/*
 * Converts a number to a price type; the literal bound 3 is Gems and must grow with the enum.
 */
#include "content/enums/PriceType.h"

PriceType toPriceType(int32_t raw) { return checkedEnum(raw, 0, 3, PriceType::None, "PriceType"); }
