#pragma once

#include <array>
#include <cstdint>

// The military rank that a versus win count earns: 18 ranks, each holding win counts up
// to and including its bound; the last holds everything above 1988.
namespace vs_rank {

constexpr int kRankCount = 18;
// Highest win count of each rank but the last, which holds everything above.
constexpr std::array<int32_t, kRankCount - 1> kUpperBounds = {5,   15,  30,  48,  68,  98,   138,  188, 248,
                                                              318, 398, 488, 588, 788, 1088, 1488, 1988};

// Rank 0..17 of a win count; counts up to 5, negative ones included, are rank 0.
int indexOf(int32_t wins);
// Title of the rank in the language (LangType 1 Korean, 2 Japanese, any other English).
const char* titleOf(int32_t wins, int32_t langType);

}  // namespace vs_rank
