/*
 * Converts a number to a battle mode: 3 gives Party, 4 falls back to DisplayOnly.
 */
#include "content/enums/BtType.h"

BtType toBtType(int32_t raw) { return checkedEnum(raw, 0, kBtTypeMax, BtType::DisplayOnly, "BtType"); }
