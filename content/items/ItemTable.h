#pragma once

#include <cstdint>
#include <string>

#include "app/AppTypes.h"
#include "content/enums/ItemKind.h"
#include "content/enums/ItemType.h"

// One row of the item table: what a kind is, what it does, its base amount, its name (the same
// in every language) and the name of its picture (itemPicturePath gives the file).
struct ItemRow {
    ItemKind kind = ItemKind::Gold;
    const char* name = "none";
    ItemType itemType = ItemType::Consumable;
    ItemEffType effType = EffGold;
    int32_t baseAmount = 0;
    const char* picture = "item_gold";
};

// The row of a kind, or null for a number that names no kind.
const ItemRow* findItemRow(int32_t kind);
// The row shown for a number that names no kind: "none" with the gold picture.
const ItemRow& unknownItemRow();
// The picture file of a row: "Item/ItemImg/" + picture + ".png".
std::string itemPicturePath(const ItemRow& row);

// Kinds from 30 up are kept in the player's items when taken (equipment); a full inventory
// refuses them. Kinds below 30 are used up where they are taken.
inline constexpr int32_t kFirstKeptItemKind = 30;
constexpr bool isKeptItemKind(int32_t kind) { return kind >= kFirstKeptItemKind; }
