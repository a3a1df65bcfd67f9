/*
 * Converts a number to a unit kind, accepting the span from None to MagicPort, so new kinds belong
 * between them.
 */
#include "content/enums/UnitKind.h"

UnitKind toUnitKind(int32_t raw) {
    return checkedEnum(raw, toInt(UnitKind::None), toInt(UnitKind::MagicPort), UnitKind::None, "UnitKind");
}
