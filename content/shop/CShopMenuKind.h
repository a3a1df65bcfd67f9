#pragma once

#include <cstdint>

// A shop tab and the kind of its tiles: the cash packs and draws, then the two unit offer tabs.
enum class CShopMenuKind : int32_t { Cash = 0, NormalUnits = 1, PremiumUnits = 2 };
inline constexpr int32_t kCShopMenuKindMax = 2;
