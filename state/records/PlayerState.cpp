/*
 * Sets up a new game's player state and keeps the rules for adding cards and items, counting
 * versus matches and spacing ads. resetToFresh writes the plain values, empties the lists and then
 * appends the default stages and cards; the starting cards pass through the same guarded add as
 * any later card. The add methods test for room before they touch a list, so a refusal leaves it
 * unchanged. The battle mode of a fresh state is shared by all instances.
 */
#include "state/records/PlayerState.h"

#include <algorithm>
#include <iterator>

#include "app/AppTypes.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "content/enums/BtSpdMode.h"
#include "content/enums/BtType.h"
#include "state/records/BuildVersion.h"
#include "state/records/StageData_MEM.h"
#include "state/records/StateLimits.h"
#include "state/save/SaveByteCode.h"
#include "state/effects/VsRank.h"

namespace {

constexpr int32_t kFreshReservedWords[4] = {1, 0, 0, 0};
constexpr int32_t kStartingCardKinds[] = {0, 40};  // Farmer, Fox
constexpr int32_t kVsWin = 1;
constexpr int32_t kVsDraw = 2;
constexpr int32_t kAdsAfterBattles = 10;

BtType freshBattleType = BtType::Party;
// The mode lives outside any PlayerState, so resetToFresh reads it but never restores it; this
// registered function puts it back to the party's.
const bool resetRegistered = eng::ProcessReset::add([] { freshBattleType = BtType::Party; });

// Only the upper end is held, which makes the narrowing fit for counts that have grown too large.
int32_t cappedCount(int64_t n) { return static_cast<int32_t>(std::min<int64_t>(n, state_limits::kVersusCountCap)); }

}  // namespace

void PlayerState::setFreshBattleType(BtType type) { freshBattleType = type; }

void PlayerState::resetToFresh(bool koreanDevice) {
    setToBuildVersion(appVersion);
    setToBuildVersion(compensationVer);
    setToBuildVersion(verNotiVersion);
    std::copy(std::begin(kFreshReservedWords), std::end(kFreshReservedWords), reservedWords);
    std::fill(std::begin(cnt_MissionAch), std::end(cnt_MissionAch), 0);
    bestRecord_Party = lastRecord_Party = 0;

    userID = "Unknown";
    myFaceKind = 0;
    amt_Match_Mine = amt_Match_Mine_Win = amt_Match_Mine_Draw = 0;
    rivalFaceKind = amt_Match_Rival = amt_Match_Rival_Win = amt_Match_Rival_Draw = 0;
    time_ShopRefresh = 0.0;
    bestRecord_Infinite = lastRecord_Infinite = num_AD_Time = 0;
    isBGMOn = isEffOn = reservedByte = 1;
    bgmName = " ";
    isBGMLoop = 0;

    languageType = static_cast<int32_t>(koreanDevice ? LangType::Korean : LangType::English);
    eng::log("LangType %d", languageType);

    isOpenSellMenu = isOpenFusionMenu = isShownNewMapBanner = isNewMapOpened = 0;
    curShopMenuKind = 0;
    // Takes the mode as it is now; calling setFreshBattleType later does not change this state.
    curBtType = toInt(freshBattleType);
    btSpdMode = toInt(BtSpdMode::X1);
    rs_Gold = 200;
    rs_Gem = 30;
    rs_BP = 0;
    rs_MaxBP = 10;
    rs_RivalBP = 0;

    // The lists must be emptied here because the default fillers below append; stages left from
    // before would push the new ones off their region x 10 + stage places.
    myStageArray_A_MEM.clear();
    myStageArray_A_MEM.reserve(state_limits::kStageCount);
    curRegion = curStageNo = prologueGuard = 0;
    myCardArray_MEM.clear();
    myCardArray_MEM.reserve(state_limits::kCardCapacity);
    myItemArray_MEM.clear();
    // Sets storage aside but limits nothing; the list can still grow past this size.
    myItemArray_MEM.reserve(state_limits::kItemCapacity);
    myShopItemDataArray_MEM.clear();
    myShopItemDataArray_MEM.reserve(state_limits::kOfferCapacity);
    cardForShowArr_MEM.clear();
    cardForShowArr_MEM.reserve(state_limits::kRevealCapacity);

    // Has to follow the gold, gems and wins it is computed from. With 200 gold and 30 gems,
    // mixData_A becomes 3.17 x 200 + 7.43 x 30 = 856.9.
    refreshMixData();

    isCheatDetected = isGoodToReview = 0;
    accAmt_Purchase = accAmt_SingleBattle = 0;
    curHP_Wall = 1;
    isDrawingCard = isPremium = 0;
    buyResType = buyPrice = 0;
    isCashShopOn = isEngageNextScene = isCloudBusy = 0;
    cnt_UnitsOnField = 0;

    defaultStageData();
    defaultSumIconData();
}

void PlayerState::defaultStageData() {
    for (int region = 0; region < state_limits::kRegionCount; ++region) {
        for (int stage = 0; stage < state_limits::kStagesPerRegion; ++stage) {
            const int32_t prog = (region == 0 && stage == 0) ? 1 : 0;
            // The loop order gives each record its index: region 3, stage 4 is appended as number
            // 34, where findStageRecord looks first.
            myStageArray_A_MEM.pushBack(StageData_MEM::create(region, stage, prog));
        }
    }
    eng::log("Stage records: %zu", myStageArray_A_MEM.size());
}

void PlayerState::defaultSumIconData() {
    for (int32_t kind : kStartingCardKinds) addToMyCardArray_SumIconDataByKind(kind);
}

bool PlayerState::addToMyCardArray_SumIconDataByKind(int32_t unitKind) {
    if (myCardArray_MEM.size() >= static_cast<std::size_t>(state_limits::kCardCapacity)) {
        eng::log("Card list full (%d); card of kind %d not added", state_limits::kCardCapacity, unitKind);
        return false;
    }
    // A list below its card limit can still be too big in bytes, since items share the same save.
    if (!SaveByteCode::hasRoomFor(*this, SaveByteCode::kCardBytes)) {
        eng::log("Card of kind %d not added: the save would outgrow its %zu-byte work area", unitKind,
                 SaveByteCode::kWorkAreaBytes);
        return false;
    }
    CardData_MEM* card = CardData_MEM::create();
    if (!card) return false;
    card->setValueEmpty();
    // Written after setValueEmpty, so the emptying cannot overwrite the kind.
    card->unitKind = unitKind;
    myCardArray_MEM.pushBack(card);
    return true;
}

bool PlayerState::addToMyItemArray(ItemData_MEM* item) {
    if (!item) return false;
    // Only the byte room is tested, not kItemCapacity, so an unequipped item can still return to a
    // list that is full for pick-ups.
    if (!SaveByteCode::hasRoomFor(*this, SaveByteCode::kItemBytes)) {
        eng::log("Item of kind %d not added: the save would outgrow its %zu-byte work area", item->itemKind,
                 SaveByteCode::kWorkAreaBytes);
        return false;
    }
    myItemArray_MEM.pushBack(item);
    return true;
}

void PlayerState::addScoreAmt(int32_t vsResultType) {
    int64_t matches = int64_t{amt_Match_Mine} + 1;
    int64_t wins = amt_Match_Mine_Win;
    int64_t draws = amt_Match_Mine_Draw;
    if (vsResultType == kVsWin) ++wins;
    if (vsResultType == kVsDraw) ++draws;
    // Repairs loaded counts that do not add up: 5 matches, 4 wins and 3 draws plus a new win give
    // 6 matches against 5 + 3, so matches becomes 8.
    if (matches < wins + draws) {
        matches = wins + draws;
        eng::log("스코어 보정 발생");
    }
    amt_Match_Mine = cappedCount(matches);
    amt_Match_Mine_Win = cappedCount(wins);
    amt_Match_Mine_Draw = cappedCount(draws);
}

std::string PlayerState::getStringCurVSRank() const { return vs_rank::titleOf(amt_Match_Mine_Win, languageType); }

AdChance PlayerState::countAdChance() {
    // These early calls leave the skip counter alone, so the interval starts counting only after
    // the tenth battle.
    if (accAmt_SingleBattle < kAdsAfterBattles) return AdChance::TooEarly;
    // Capped at the counter's own range, so counting up never overflows it.
    const int64_t interval = std::min<int64_t>(int64_t{accAmt_Purchase} * 5 + 4, INT32_MAX);
    // With 0 purchase points the interval is 4: counters 0 to 3 are counted up, and at 4 the ad is
    // due. The counter then stays put, so each further call answers Due until resetAdCounter runs.
    if (num_AD_Time >= 0 && num_AD_Time < interval) {
        ++num_AD_Time;
        return AdChance::Counted;
    }
    return AdChance::Due;
}
