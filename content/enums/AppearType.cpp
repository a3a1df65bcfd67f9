/*
 * Range-checks a number into a tile rule; the bound 4 is a literal that must follow the last
 * enumerator.
 */
#include "content/enums/AppearType.h"

AppearType toAppearType(int32_t raw) { return checkedEnum(raw, 0, 4, AppearType::Random, "AppearType"); }
