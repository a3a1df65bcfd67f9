#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// An item: 1 to 9999 are consumables (food and the heart), above 9999 equipment. None is an
// empty record.
enum class ItemKind : int32_t {
    None = -1,
    Gold = 0,
    Apple = 1,
    Bread = 2,
    SmallMeat = 3,
    BreadLarge = 4,
    Heart = 5,
    WoodSword = 10001,
    BronzeSword = 10002,
    WoodShield = 10003,
};

constexpr int32_t toInt(ItemKind k) { return static_cast<int32_t>(k); }

// A stored or received number as an item of the item table; any other number is logged and becomes None.
ItemKind toItemKind(int32_t raw);
