// BattleLayer's rewards: the stage reward by progress and the stages a clear opens, and the
// versus reward by result.
#include "battle/lane/BattleLayer.h"
#include "battle/lane/RewardRules.h"
#include "campaign/StageSprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "state/records/StageData_MEM.h"
#include "state/records/Totals.h"
#include "state/services/GameSharing.h"

namespace {

constexpr float kNoRewardDelay = 1.0f;
constexpr float kRewardShownDelay = 4.0f;
constexpr int32_t kGoldResType = 2;
constexpr int32_t kGemResType = 3;

}  // namespace

void BattleLayer::createReward() {
    if (isVSMode) {
        createReward_VS();
        return;
    }
    accAmt_SingleBattle = state_limits::addCapped(accAmt_SingleBattle, 1);
    getRewardPerStageData();
    StageData_MEM* cleared = curStageSpr ? curStageSpr->stageData : nullptr;
    const bool progressed = isMissionOK && cleared;
    if (progressed) {
        cleared->prog = reward_rules::progAfterClear(cleared->prog);
        openNextStage(*cleared);
    }
    // Everything the clear changed (reward, cash-back gold, counters, progress, the stage it
    // opens) reaches the data folder in this one write, so a kill leaves the old state or the new.
    saveGameData_To_MEM();
    revealRewardCard();
    if (progressed) reportRegionClear(*cleared);
}

void BattleLayer::getRewardPerStageData() {
    const StageData_MEM* record = curStageSpr ? curStageSpr->stageData : nullptr;
    if (!record) eng::log("BattleLayer::getRewardPerStageData - 스테이지 기록이 없음");
    const reward_rules::RewardEntry entry = reward_rules::rewardEntryFor(record ? record->prog : 0);
    if (entry.isRangeError) eng::log("BattleLayer _ getRewardPerStageData 내 prog 범위에러 발생");
    const int32_t type = entry.index < 0 ? RewardNone : curStageSpr->rewardType[entry.index];
    if (type == RewardNone || !isMissionOK) {
        addGoNEXT_Btn_AferSec(false, kNoRewardDelay);
        return;
    }
    const int32_t kind = curStageSpr->rewardKind[entry.index];
    const int32_t amount = curStageSpr->rewardAmt[entry.index];
    bool hadCard = false;
    switch (type) {
        case RewardGold:
            rs_Gold = state_limits::addCapped(rs_Gold, amount);
            viewGetReward(kGoldResType, amount, 0);
            break;
        case RewardGems:
            rs_Gem = state_limits::addCapped(rs_Gem, amount);
            viewGetReward(kGemResType, amount, 0);
            break;
        case RewardCard:
            if (addRewardCard(false, false, kind)) {
                hadCard = true;
                isGoodToReview = 1;
            }
            break;
        default:
            eng::log("BattleLayer::getRewardPerStageData - 보상 타입 범위 에러 : %d", type);
            break;
    }
    addGoNEXT_Btn_AferSec(hadCard, kRewardShownDelay);
}

void BattleLayer::openNextStage(const StageData_MEM& cleared) {
    // The stage that follows the one fought, which is the selected one in every campaign battle.
    const std::optional<reward_rules::StageToOpen> next = reward_rules::stageToOpenAfter(cleared.region, cleared.stageNo);
    StageData_MEM* record = next ? lockedStageRecord(next->region, next->stageNo) : nullptr;
    if (record) {
        record->prog = 1;
        if (next->isNewRegion) {
            isNewMapOpened = 1;
            isShownNewMapBanner = 0;
            curRegion = record->region;
        }
    }
}

// The achievement saves through its own service; it comes after the clear's save.
void BattleLayer::reportRegionClear(const StageData_MEM& cleared) {
    if (cleared.stageNo != reward_rules::kLastStageNo) return;
    if (const std::optional<GCCategory> achievement = reward_rules::regionClearAchievement(cleared.region)) {
        send_GameCenter_Msg(*achievement, 1);
    } else {
        eng::log("BattleLayer_createReward 에서 클리어 챕터 범위 에러 발생!");
    }
}

StageData_MEM* BattleLayer::lockedStageRecord(int32_t region, int32_t stageNo) const {
    StageData_MEM* record = findStageRecord(myStageArray_A_MEM, region, stageNo);
    return record && record->prog <= 0 ? record : nullptr;
}

void BattleLayer::createReward_VS() {
    addScoreAmt(static_cast<int32_t>(vsResult));
    eng::Random& random = eng::Random::instance();
    const uint32_t premiumDraw = random.arc4random();
    const reward_rules::VersusReward reward =
        reward_rules::versusRewardFor(vsResult, amt_Match_Mine_Win, random.random01(), premiumDraw);
    bool hadCard = false;
    switch (reward.kind) {
        case reward_rules::VersusReward::Kind::Card: hadCard = addRewardCard(true, reward.isPremium, 0); break;
        case reward_rules::VersusReward::Kind::Gems:
            rs_Gem = state_limits::addCapped(rs_Gem, reward.amount);
            viewGetReward(kGemResType, reward.amount, 0);
            break;
        case reward_rules::VersusReward::Kind::Gold:
            rs_Gold = state_limits::addCapped(rs_Gold, reward.amount);
            viewGetReward(kGoldResType, reward.amount, 0);
            break;
        case reward_rules::VersusReward::Kind::None: break;
    }
    // The counted match and its reward reach the data folder in this one write; the win's
    // leaderboard and rank achievement, which saves through its own service, come after it.
    saveGameData_To_MEM();
    if (vsResult == VsResultType::Win && GameSharing::isGameCenterAvailable()) {
        GameSharing::SubmitScore(amt_Match_Mine_Win, gc_category::kVersusWins);
        send_GameCenter_Msg(gc_category::kCurrentRank, 1);
    }
    revealRewardCard();
    addGoNEXT_Btn_AferSec(hadCard, reward.nextButtonDelay);
}

bool BattleLayer::addRewardCard(bool isRandom, bool isPremium, int32_t kind) {
    // Into the state only: the reward's caller saves once for everything its battle changed.
    return addCard(isRandom, isPremium, kind, 1, 0, 0, CardSave::ByCaller);
}

void BattleLayer::revealRewardCard() {
    if (!cardForShowArr_MEM.empty()) runCardDramaEff_In_ArrForShow_All();
}
