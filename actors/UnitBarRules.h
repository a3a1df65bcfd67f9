#pragma once

#include <cstdint>

// The HP bar's arithmetic, free of nodes: how the shown value slides toward the HP and how wide
// the fill is for a value.
namespace bar_rules {

// The bar holds 40 cells; its fill moves in 21 widths of 2 cells.
inline constexpr int32_t kCells = 40;

// One frame's slide of the shown value toward the HP: 1 within 3, 2 within 10, 5 within 25,
// 10 within 50, else 40; never past the HP.
int32_t slideToward(int32_t shown, int32_t hp);
// The fill's horizontal scale for a shown value: (cells / 2) x 4 x s with cells =
// int(shown / maxHP x 40), at most 40; an empty bar when max HP is 0 or less.
float fillScaleX(int32_t shown, int32_t maxHP, float s);

}  // namespace bar_rules
