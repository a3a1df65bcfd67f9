/*
 * Converts a number to a skill; the literal bound 45 is Jail and must grow with the enum.
 */
#include "content/enums/UnitSkType.h"

UnitSkType toUnitSkType(int32_t raw) { return checkedEnum(raw, 0, 45, UnitSkType::None, "UnitSkType"); }
