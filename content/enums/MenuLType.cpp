/*
 * Converts a number to a scene target; Stay is both the highest accepted value and the fallback.
 */
#include "content/enums/MenuLType.h"

MenuLType toMenuLType(int32_t raw) { return checkedEnum(raw, 0, toInt(MenuLType::Stay), MenuLType::Stay, "MenuLType"); }
