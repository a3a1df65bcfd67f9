/*
 * Turns a reward's type and amount into the picture frame, caption and number colour of its popup,
 * using one table of amounts for gold and one for gems.
 */
#include "state/effects/RewardLook.h"

#include "content/enums/GameResType.h"

namespace {

// A row holds amounts up to and including its bound; the last row takes the rest.
struct RewardRow {
    int32_t upTo;
    const char* frame;
};

constexpr RewardRow kGoldRows[] = {
    {7500, "c_cash_00.png"},
    {16500, "c_cash_01.png"},
    {48000, "c_cash_02.png"},
    {125000, "c_cash_03.png"},
    {INT32_MAX, "c_cash_04.png"},
};

constexpr RewardRow kGemRows[] = {
    {50, "c_cash_05.png"},
    {150, "c_cash_06.png"},
    {350, "c_cash_07.png"},
    {800, "c_cash_08.png"},
    {INT32_MAX, "c_cash_09.png"},
};

// The first row whose bound is not exceeded wins, so bounds must ascend: 7500 gold gives
// c_cash_00.png and 7501 gives c_cash_01.png. Zero and negative amounts land in the first row.
template <std::size_t N>
const char* frameFor(const RewardRow (&rows)[N], int32_t amount) {
    for (const RewardRow& row : rows) {
        if (amount <= row.upTo) return row.frame;
    }
    return rows[N - 1].frame;
}

}  // namespace

RewardLook RewardLook::of(int32_t gameResType, int32_t amount) {
    if (gameResType == toInt(GameResType::Gold)) return {frameFor(kGoldRows, amount), "Gold", {233, 205, 63}};
    return {frameFor(kGemRows, amount), "Gem", {109, 227, 94}};
}
