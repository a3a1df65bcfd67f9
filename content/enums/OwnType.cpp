/*
 * Converts a number to an owner; kOwnTypeMax must follow the last enumerator.
 */
#include "content/enums/OwnType.h"

#include "app/CheckedEnum.h"

OwnType toOwnType(int32_t raw) { return checkedEnum(raw, 0, kOwnTypeMax, OwnType::Nobody, "OwnType"); }
