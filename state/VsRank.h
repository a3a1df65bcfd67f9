#pragma once

#include <cstdint>

// The military rank that a versus win count earns: 18 ranks, each holding win counts up
// to and including its bound; the last holds everything above 1988.
namespace vs_rank {

constexpr int kRankCount = 18;

// Rank 0..17 of a win count; counts up to 5, negative ones included, are rank 0.
int indexOf(int32_t wins);
// Title of the rank in the language (LangType 1 Korean, 2 Japanese, any other English).
const char* titleOf(int32_t wins, int32_t langType);

}  // namespace vs_rank
