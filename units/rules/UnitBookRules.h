#pragma once

#include <array>
#include <cstdint>
#include <string>

// The unit book's pure rules: its fixed order of the 68 collectable kinds and the lines of the
// tier collection panel.
namespace unit_book {

inline constexpr int kEntryCount = 68;
inline constexpr int kTierCount = 6;

// Every collectable kind once, 16 to a page.
inline constexpr std::array<int32_t, kEntryCount> kBookOrder = {
    0,  6,  17, 42, 39, 38, 3,  34, 15, 11, 5,  14, 44, 40, 35, 47,  //
    9,  51, 1,  7,  4,  16, 12, 52, 18, 37, 8,  41, 33, 19, 46, 10,  //
    26, 28, 30, 56, 65, 66, 29, 2,  25, 27, 45, 48, 55, 58, 64, 67,  //
    13, 32, 36, 20, 21, 22, 23, 24, 53, 57, 59, 60, 61, 62, 63, 31,  //
    54, 49, 43, 50};

constexpr bool holdsEveryKindOnce() {
    std::array<bool, kEntryCount> seen{};
    for (int32_t kind : kBookOrder) {
        if (kind < 0 || kind >= kEntryCount || seen[static_cast<std::size_t>(kind)]) return false;
        seen[static_cast<std::size_t>(kind)] = true;
    }
    return true;
}
static_assert(holdsEveryKindOnce(), "the book lists every collectable kind exactly once");

// The integer part of owned / total in percent, in single precision; a tier without kinds reads 0.
int32_t ownedPercent(int32_t owned, int32_t total);
// " : owned / total  ( percent% )".
std::string tierLine(int32_t owned, int32_t total);
// "Normal" .. "Cosmic"; empty out of range.
const char* tierName(int tier);

}  // namespace unit_book
