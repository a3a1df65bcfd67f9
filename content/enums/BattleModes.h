#pragma once

#include <cstdint>

// Mode a battle and its units run in. Lane covers stage, infinite and versus battles.
enum class BtType : int32_t { DisplayOnly = 0, Lane, Duel, Party };
inline constexpr int32_t kBtTypeMax = 3;

// Battle speed: x1, x2 or x4.
enum class BtSpdMode : int32_t { X1 = 0, X2, X4 };
inline constexpr int32_t kBtSpdModeMax = 2;

// Conversions of stored or received numbers: a value out of range is logged and
// replaced by the first value.
BtType toBtType(int32_t raw);
BtSpdMode toBtSpdMode(int32_t raw);
