// The unit book's tier collection lines.
#include "units/rules/UnitBookRules.h"

namespace unit_book {

// The cast drops the fraction, so 2 of 3 reads 66, and 100 appears only once the tier is complete
// for small counts such as these.
int32_t ownedPercent(int32_t owned, int32_t total) {
    if (total <= 0) return 0;
    return static_cast<int32_t>(static_cast<float>(owned) / static_cast<float>(total) * 100.0f);
}

// With 3 owned of 12 the line is " : 3 / 12  ( 25% )".
std::string tierLine(int32_t owned, int32_t total) {
    return " : " + std::to_string(owned) + " / " + std::to_string(total) + "  ( " +
           std::to_string(ownedPercent(owned, total)) + "% )";
}

const char* tierName(int tier) {
    static constexpr const char* kNames[kTierCount] = {"Normal", "Special", "Rare", "Unique", "Legend", "Cosmic"};
    return tier >= 0 && tier < kTierCount ? kNames[tier] : "";
}

}  // namespace unit_book
