#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/AppTypes.h"

// The fixed products of the shop that are bought with real money: the gold and gem packs and
// the two three-unit draws on the shelf (indexes 0..9, 11, 12), and the single units sold
// outside the shelf. A product's grant is its reward and amount; its points (whole dollars)
// raise the player's purchase points.
namespace cashtem {

enum class Reward : int32_t { Gold = 2, Gems = 3, Units = 4 };

struct Row {
    int32_t index = -1;          // shelf index; -1 for a product the shelf never shows
    const char* productName;     // the key the purchase service knows the product by
    const char* name;            // shown in every language ("" for a product off the shelf)
    int32_t priceDollars = 0;    // the list price, also the purchase points
    Reward reward = Reward::Gold;
    int32_t amount = 0;          // gold, gems or units given
    bool isRandomDraw = false;   // units: random draws instead of a fixed kind
    bool isPremium = false;      // a premium random draw
    int32_t unitKind = 0;        // units of a fixed kind; for draws the unit shown on the tile
    std::array<const char*, 3> desc;  // Korean, Japanese, English
    const char* picture;         // frame of "Item/cashtem-ipadhd.plist", or "" for a unit
};

inline constexpr int32_t kNormalDrawIndex = 11;
inline constexpr int32_t kPremiumDrawIndex = 12;
inline constexpr int32_t kLastPackIndex = 9;
inline constexpr const char* kSheet = "Item/cashtem-ipadhd.plist";

// The row of a shelf index, or null (10 and anything outside 0..12 name no row).
const Row* findRow(int32_t index);
// The row of a product name, or null for a name the shop does not sell.
const Row* findProduct(const std::string& productName);
// Every product, shelf rows first in index order, then the hidden single units.
const Row* begin();
const Row* end();

// The description in the language: 1 Korean, 2 Japanese, anything else English.
const char* descriptionOf(const Row& row, LangType lang);
// The list price as the shelf prints it: one cent below the whole dollars, "%0.2f$".
std::string priceLabelOf(int32_t dollars);

}  // namespace cashtem
