/*
 * Maps a versus win count to a rank number and that rank to its title in the player's language.
 * titleOf relies on indexOf for a valid row, so the ladder here and the bounds in the header must
 * keep the same order.
 */
#include "state/effects/VsRank.h"

#include <iterator>

#include "app/AppTypes.h"

namespace vs_rank {
namespace {

struct RankRow {
    const char* korean;
    const char* english;
    const char* japanese;
};

constexpr RankRow kLadder[] = {
    {"이병", "PRIVATE", "二兵"},
    {"일병", "PRIVATE FIRST CLASS", "一兵"},
    {"상병", "CORPORAL", "上兵"},
    {"병장", "SERGEANT", "兵長"},
    {"하사", "STAFF SERGEANT", "下士"},
    {"중사", "SERGEANT FIRST CLASS", "中士"},
    {"상사", "MASTER SERGEANT", "上士"},
    {"소위", "SECOND LIEUTENANT", "少尉"},
    {"중위", "FIRST LIEUTENANT", "中尉"},
    {"대위", "CAPTAIN", "大尉"},
    {"소령", "MAJOR", "少領"},
    {"중령", "LIEUTENANT COLONEL", "中領"},
    {"대령", "COLONEL", "大領"},
    {"준장", "BRIGADIER GENERAL", "准將"},
    {"소장", "MAJOR GENERAL", "少將"},
    {"중장", "LIEUTENANT GENERAL", "中將"},
    {"대장", "GENERAL", "大將"},
    {"원수", "GENERAL OF THE ARMY", "元帥"},
};
static_assert(std::size(kLadder) == kRankCount);

}  // namespace

// Stopping at the last rank keeps the loop from reading past the bounds, which have one entry
// fewer. For example, 16 wins pass 5 and 15 but not 30, giving index 2, CORPORAL.
int indexOf(int32_t wins) {
    int index = 0;
    while (index < kRankCount - 1 && wins > kUpperBounds[index]) ++index;
    return index;
}

const char* titleOf(int32_t wins, int32_t langType) {
    const RankRow& row = kLadder[indexOf(wins)];
    const auto lang = static_cast<LangType>(langType);
    if (lang == LangType::Korean) return row.korean;
    if (lang == LangType::Japanese) return row.japanese;
    return row.english;
}

}  // namespace vs_rank
