#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// What an item is: a consumable or the equipment slot it fits. None: no slot chosen.
enum class ItemType : int32_t { None = 0, Consumable, Sword, Helm, Armor, Shoes, Shield, Glove, Ring, Accessory };

// A stored number as an item type; out of range it is logged and becomes None.
ItemType toItemType(int32_t raw);
