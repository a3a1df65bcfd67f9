#pragma once

#include <cstdint>

// Result of a versus battle: decided by score when the clock runs out, or won, drawn, lost.
enum class VsResultType : int32_t { ByScore = 0, Win, Draw, Lose };
