/*
 * Turns the result of a battle into amounts, indexes and next stages; paying out and saving are
 * left to the caller. Values outside a table come back as an empty optional or as index -1, so
 * callers must check before using them.
 */
#include "battle/lane/RewardRules.h"

#include <algorithm>

namespace reward_rules {

namespace {

constexpr int32_t kBpPerGold = 20;
constexpr int32_t kMaxBpGold = 300;

}  // namespace

// BP 19 divides to 0 and is raised to 1; 450 gives 22, and 6000 or more gives 300.
int32_t bpCashBackGold(int32_t bp) { return std::clamp(bp / kBpPerGold, 1, kMaxBpGold); }

std::string bpCashBackText(int32_t gold) {
    return (gold == kMaxBpGold ? "MAX!! Gold +" : "Gold +") + std::to_string(gold);
}

RewardEntry rewardEntryFor(int32_t prog) {
    // A locked stage returns the default entry, with index -1 but no range error, which sets it
    // apart from the last return.
    if (prog == 0) return {};
    if (prog >= 1 && prog <= 3) return {prog - 1, false};
    if (prog == 4 || prog == 5) return {3, false};
    return {-1, true};
}

int32_t progAfterClear(int32_t prog) { return prog <= kMaxProg - 1 ? prog + 1 : prog; }

std::optional<StageToOpen> stageToOpenAfter(int32_t region, int32_t stageNo) {
    if (stageNo < kLastStageNo) return StageToOpen{region, stageNo + 1, false};
    if (region >= kLastRegion) return std::nullopt;
    return StageToOpen{region + 1, 0, true};
}

std::optional<GCCategory> regionClearAchievement(int32_t region) {
    if (region < 0 || region > kLastAchievedRegion) return std::nullopt;
    return gc_category::kFirstUnlockOnly + region;
}

VersusReward versusRewardFor(VsResultType result, int32_t winsAfterCount, float unit, uint32_t premiumDraw) {
    VersusReward reward;
    if (result == VsResultType::Draw) {
        reward.nextButtonDelay = 4.0f;
        reward.kind = VersusReward::Kind::Gold;
        // A unit of 0.5 gives 35 gold.
        reward.amount = static_cast<int32_t>(unit * 5 * 10 + 10);
        return reward;
    }
    if (result != VsResultType::Win) return reward;
    reward.nextButtonDelay = 4.0f;
    // Tens are tested before fives because each multiple of 10 is also one of 5: win 20 pays a
    // card, win 15 gems.
    if (winsAfterCount % 10 == 0) {
        reward.kind = VersusReward::Kind::Card;
        reward.amount = 1;
        reward.isPremium = premiumDraw % 100 > 94;
    } else if (winsAfterCount % 5 == 0) {
        reward.kind = VersusReward::Kind::Gems;
        // A unit of 0.5 gives 4 gems; 6 comes only at exactly 1.0.
        reward.amount = static_cast<int32_t>(unit * 3 + 3);
    } else {
        reward.kind = VersusReward::Kind::Gold;
        reward.amount = static_cast<int32_t>(unit * 6 * 50 + 150);
    }
    return reward;
}

}  // namespace reward_rules
