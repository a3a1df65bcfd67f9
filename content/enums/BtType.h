#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// Mode a battle and its units run in. Lane covers stage, infinite and versus battles.
enum class BtType : int32_t { DisplayOnly = 0, Lane, Duel, Party };
inline constexpr int32_t kBtTypeMax = 3;

// A stored or received number as a mode; out of range it is logged and becomes DisplayOnly.
BtType toBtType(int32_t raw);
