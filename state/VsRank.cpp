/*
 * Turns a versus win count into a rank title through a table of inclusive upper bounds. indexOf
 * finds the row and titleOf picks the row's text by language, with English as the fallback.
 */
#include "state/VsRank.h"

#include <iterator>

#include "app/AppTypes.h"

namespace vs_rank {
namespace {

struct RankRow {
    int32_t upTo;
    const char* korean;
    const char* english;
    const char* japanese;
};

// The bounds must rise from row to row, because the search stops at the first one that wins does
// not exceed.
constexpr RankRow kLadder[] = {
    {5, "이병", "PRIVATE", "二兵"},
    {15, "일병", "PRIVATE FIRST CLASS", "一兵"},
    {30, "상병", "CORPORAL", "上兵"},
    {48, "병장", "SERGEANT", "兵長"},
    {68, "하사", "STAFF SERGEANT", "下士"},
    {98, "중사", "SERGEANT FIRST CLASS", "中士"},
    {138, "상사", "MASTER SERGEANT", "上士"},
    {188, "소위", "SECOND LIEUTENANT", "少尉"},
    {248, "중위", "FIRST LIEUTENANT", "中尉"},
    {318, "대위", "CAPTAIN", "大尉"},
    {398, "소령", "MAJOR", "少領"},
    {488, "중령", "LIEUTENANT COLONEL", "中領"},
    {588, "대령", "COLONEL", "大領"},
    {788, "준장", "BRIGADIER GENERAL", "准將"},
    {1088, "소장", "MAJOR GENERAL", "少將"},
    {1488, "중장", "LIEUTENANT GENERAL", "中將"},
    {1988, "대장", "GENERAL", "大將"},
    {INT32_MAX, "원수", "GENERAL OF THE ARMY", "元帥"},
};
static_assert(std::size(kLadder) == kRankCount);

}  // namespace

int indexOf(int32_t wins) {
    // For 16 wins the loop passes 5 and 15 and stops at 30, index 2. The last row's bound is never
    // compared, so the index cannot leave the table.
    int index = 0;
    while (index < kRankCount - 1 && wins > kLadder[index].upTo) ++index;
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
