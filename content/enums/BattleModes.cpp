/*
 * Converts plain numbers to battle enums; each upper bound is the header constant that must match
 * its last enumerator.
 */
#include "content/enums/BattleModes.h"

#include "app/CheckedEnum.h"

BtType toBtType(int32_t raw) { return checkedEnum(raw, 0, kBtTypeMax, BtType::DisplayOnly, "BtType"); }
BtSpdMode toBtSpdMode(int32_t raw) { return checkedEnum(raw, 0, kBtSpdModeMax, BtSpdMode::X1, "BtSpdMode"); }
