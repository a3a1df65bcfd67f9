#pragma once

#include <cstdint>

// What an item is: a consumable, or the equipment slot it goes into.
enum class ItemType : int32_t {
    Consumable = 1,
    Sword,
    Helm,
    Armor,
    Shoes,
    Shield,
    Glove,
    Ring,
    Accessory,
};
