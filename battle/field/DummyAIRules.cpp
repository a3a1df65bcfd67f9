/*
 * Works out the numbers behind a computer-played versus rival: how strong its deck is, what record
 * it shows, which cards it looks at and how long it waits. The functions are independent of each
 * other and keep no state. Random draws come in as arguments, so the same input gives the same
 * result.
 */
#include "battle/field/DummyAIRules.h"

#include <algorithm>

namespace dummy_ai_rules {

// With a mean of 30, 5 icons, rPlus 0.5 and rPm 0, the level goes 30 + 4 = 34, then 34 / 5 = 6 in
// whole numbers, then 6 + 2 = 8.
int32_t deckLevel(int32_t meanLevel, std::size_t playerIcons, float rPlus, float rPm) {
    int64_t level = playerIcons == 0 ? 1 : meanLevel;
    level = static_cast<int64_t>(static_cast<double>(level) + rPlus * 4 + 2);
    if (playerIcons > 0) level /= static_cast<int64_t>(playerIcons);
    level = static_cast<int64_t>(static_cast<double>(level) + rPm * 5 + 2);
    return static_cast<int32_t>(std::clamp<int64_t>(level, 1, 999));
}

UnitKind producerFor(int32_t roll) {
    if (roll <= 59) return UnitKind::Farmer;
    if (roll <= 79) return UnitKind::BattleFarmer;
    return UnitKind::Daikon;
}

// With 100 player matches and all draws at 0.5, this gives 150 matches, 90 wins (60.5 percent,
// cut) and 30 draws from the remaining 60. The win share can reach 101 percent, hence the clamp to
// the matches.
vs_msg::VsRecord madeUpRecord(int32_t playerMatches, int32_t faceKind, float rPmMatches, float rPlusWins,
                              float rPlusDraws) {
    const double w = std::max(0, playerMatches);
    const auto matches = static_cast<int64_t>(std::max(0.0, w + w * rPmMatches));
    const auto wins = std::clamp<int64_t>(static_cast<int64_t>(static_cast<double>(matches) * (rPlusWins * 81 + 20) / 100), 0,
                                          matches);
    const auto draws = static_cast<int64_t>(static_cast<double>(matches - wins) * rPlusDraws);
    auto held = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, vs_msg::kCountMax)); };
    return {faceKind, held(matches), held(wins), held(draws)};
}

// A deck of 6 with rPlus 0.5 starts at 3 and gives 3, 4, 5, 1. Decks of fewer than two cards give
// an empty walk.
std::vector<std::size_t> plainSummonWalk(std::size_t deckSize, float rPlus) {
    std::vector<std::size_t> walk;
    if (deckSize < 2) return walk;
    const std::size_t n = deckSize - 1;
    const auto start = std::clamp<std::size_t>(static_cast<std::size_t>(rPlus * static_cast<float>(n - 1) + 1), 1, n);
    for (std::size_t i = start; i <= n; ++i) walk.push_back(i);
    for (std::size_t i = 1; i + 1 < start; ++i) walk.push_back(i);
    return walk;
}

int32_t nextWait(int32_t baseTicks, float rPlus) {
    return static_cast<int32_t>(static_cast<double>(baseTicks) * (rPlus * 70 + 30) / 100);
}

}  // namespace dummy_ai_rules
