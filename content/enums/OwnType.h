#pragma once

#include <cstdint>

// Whose item: the player's, the enemy's (or the versus rival's), or nobody's (party mini-game).
enum class OwnType : int32_t { Mine = 0, Enemy, Nobody };
inline constexpr int32_t kOwnTypeMax = 2;

// Owner of a received number; a number out of range is logged and becomes Nobody, whose
// items are never collected by themselves.
OwnType toOwnType(int32_t raw);
