// The item table: one row per item kind.
#include "content/items/ItemTable.h"

#include <array>

namespace {

using K = ItemKind;
using T = ItemType;

// Rows are found by their kind, so their order is free, but each kind may appear only once because
// the first match wins. Bread and BreadLarge share a name and picture and differ in kind and
// amount (5 and 20). ItemKind::None has no row.
constexpr std::array<ItemRow, 9> kItemTable = {{
    {K::Gold, "Gold", T::Consumable, EffGold, 0, "item_gold"},
    {K::Apple, "Apple", T::Consumable, EffBP, 8, "item_apple"},
    {K::Bread, "Bread", T::Consumable, EffBP, 5, "item_bread"},
    {K::SmallMeat, "Small Meat", T::Consumable, EffBP, 10, "item_smeat"},
    {K::BreadLarge, "Bread", T::Consumable, EffBP, 20, "item_bread"},
    {K::Heart, "Heart", T::Consumable, EffHeart, 20, "item_heart_f"},
    {K::WoodSword, "Wood Sword", T::Sword, EffAttack, 20, "item_sword"},
    {K::BronzeSword, "Bronze Sword", T::Sword, EffAttack, 20, "item_sword"},
    {K::WoodShield, "Wood Shield", T::Shield, EffDefense, 20, "item_shield"},
}};

// Holds the struct's defaults, so its kind reads Gold and its amount 0; the name "none" sets it
// apart from the real gold row.
constexpr ItemRow kUnknown{};

}  // namespace

// Takes a plain number so that unchecked input can be tested directly: 10002 finds the bronze
// sword, -1 and 6 give null. The pointer refers to static data and must not be freed.
const ItemRow* findItemRow(int32_t kind) {
    for (const ItemRow& row : kItemTable)
        if (toInt(row.kind) == kind) return &row;
    return nullptr;
}

const ItemRow& unknownItemRow() { return kUnknown; }

// The row for Heart gives "Item/ItemImg/item_heart_f.png".
std::string itemPicturePath(const ItemRow& row) { return std::string("Item/ItemImg/") + row.picture + ".png"; }
