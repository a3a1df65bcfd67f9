#pragma once

#include <cstdint>

// Which item. Kinds 1..9999 are consumables (food and the heart), kinds above 9999 equipment.
enum class ItemKind : int32_t {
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

// Records may hold any number; the item table (content/items/ItemTable.h) answers whether it
// names a kind, and an unknown number is shown as a "none" item.
