/*
 * Converts a speed's position, not its multiplier: 2 gives X4, while 4 is out of range.
 */
#include "content/enums/BtSpdMode.h"

BtSpdMode toBtSpdMode(int32_t raw) { return checkedEnum(raw, 0, kBtSpdModeMax, BtSpdMode::X1, "BtSpdMode"); }
