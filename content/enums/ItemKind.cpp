#include "content/enums/ItemKind.h"

bool isItemKind(int32_t raw) {
    return (raw >= toInt(ItemKind::Gold) && raw <= toInt(ItemKind::Heart)) ||
           (raw >= toInt(ItemKind::WoodSword) && raw <= toInt(ItemKind::WoodShield));
}
