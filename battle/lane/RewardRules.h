#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/enums/GCCategory.h"
#include "content/enums/VsResultType.h"
#include "state/records/StateLimits.h"

// The numbers of a lane battle's end: the BP cash-back, the stage reward by progress, the
// progress a clear leaves, which stage a clear opens, and the versus reward by win count.
namespace reward_rules {

inline constexpr int32_t kMaxProg = state_limits::kMaxProg;
inline constexpr int32_t kLastRegion = state_limits::kRegionCount - 1;
inline constexpr int32_t kLastStageNo = state_limits::kStagesPerRegion - 1;
// Regions whose clear has an achievement (2990 + region).
inline constexpr int32_t kLastAchievedRegion = 6;

// Gold of the BP cash-back: BP / 20, at least 1 and at most 300.
int32_t bpCashBackGold(int32_t bp);
// Its floating text: "MAX!! Gold +300" at the top, else "Gold +n".
std::string bpCashBackText(int32_t gold);

// Which reward triple a stage's progress pays: 1, 2, 3 take the first three, 4 and 5 the
// fourth; 0 (a locked stage) takes none; anything else takes none and is a range error.
struct RewardEntry {
    int index = -1;  // 0..3, -1 for none
    bool isRangeError = false;
};
RewardEntry rewardEntryFor(int32_t prog);

// Progress after a clear with the mission held: one more, at most 5.
int32_t progAfterClear(int32_t prog);

// The stage a clear with the mission held opens: the next stage of the region, or after a
// region's last stage the first stage of the next region (none after the last region).
struct StageToOpen {
    int32_t region = 0;
    int32_t stageNo = 0;
    bool isNewRegion = false;
};
std::optional<StageToOpen> stageToOpenAfter(int32_t region, int32_t stageNo);
// The achievement of a region's clear, for regions 0 to 6.
std::optional<GCCategory> regionClearAchievement(int32_t region);

// The versus reward. A win counted as the n-th pays a random card every 10th win (premium
// when the 32-bit draw mod 100 is above 94), 3 to 6 gems every other 5th, else 150 to 450
// gold; a draw 10 to 60 gold; a loss nothing. `unit` is a draw in [0, 1].
struct VersusReward {
    enum class Kind { None, Card, Gems, Gold };
    Kind kind = Kind::None;
    int32_t amount = 0;
    bool isPremium = false;
    float nextButtonDelay = 1.0f;  // seconds until the next button
};
VersusReward versusRewardFor(VsResultType result, int32_t winsAfterCount, float unit, uint32_t premiumDraw);

}  // namespace reward_rules
