/*
 * Converts a number to a presentation, using the same kInitTypeMax that bounds items from the
 * versus peer.
 */
#include "content/enums/InitType.h"

#include "app/CheckedEnum.h"

InitType toInitType(int32_t raw) { return checkedEnum(raw, 0, kInitTypeMax, InitType::Plain, "InitType"); }
