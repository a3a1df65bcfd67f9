#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// Battle speed: x1, x2 or x4.
enum class BtSpdMode : int32_t { X1 = 0, X2, X4 };
inline constexpr int32_t kBtSpdModeMax = 2;

// A stored number as a speed; out of range it is logged and becomes X1.
BtSpdMode toBtSpdMode(int32_t raw);
