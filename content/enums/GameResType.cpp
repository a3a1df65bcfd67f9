/*
 * Converts a number to a resource; None lies outside the accepted range, so even a 0 is logged.
 */
#include "content/enums/GameResType.h"

GameResType toGameResType(int32_t raw) {
    return checkedEnum(raw, toInt(GameResType::Gold), toInt(GameResType::Gems), GameResType::None, "GameResType");
}
