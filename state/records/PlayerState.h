#pragma once

#include <cstdint>
#include <string>

#include "content/enums/BtType.h"
#include "engine/RefVector.h"
#include "state/services/AdChance.h"
#include "state/records/CardData_MEM.h"
#include "state/records/SavedPlayerState.h"

// The whole player state that every progress screen holds: the stored part plus what
// lives only while the screen does. The progress-screen base inherits it.
class PlayerState : public SavedPlayerState {
public:
    PlayerState() = default;

    // Fills the state of a fresh game. The device language is the only outside input.
    void resetToFresh(bool koreanDevice);
    // The battle mode of a fresh state, so a data folder without a save can open on the
    // campaign or duel set (the runner's start mode); by default the party's.
    static void setFreshBattleType(BtType type);
    // Appends the 100 fresh stage records, only region 0 stage 0 open.
    void defaultStageData();
    // Appends the two starting cards (Farmer, then Fox).
    void defaultSumIconData();
    // Appends an empty card of the kind; false (logged) when the list is full or the save
    // would outgrow its work area.
    bool addToMyCardArray_SumIconDataByKind(int32_t unitKind);
    // Appends an owned, unequipped item (a pick-up, an unequipped item): the one way the
    // loose list grows. False (logged, the list unchanged) when the save would outgrow its
    // work area; the caller keeps the item where it was.
    bool addToMyItemArray(ItemData_MEM* item);

    // Counts one finished versus match (VsResultType 1 win, 2 draw; 0 and 3 add only the
    // match): the match count is raised to at least wins + draws, each count is capped at
    // 999999999, all without overflow whatever the loaded values. The caller saves.
    void addScoreAmt(int32_t vsResultType);
    // Rank title of amt_Match_Mine_Win in the state's language.
    std::string getStringCurVSRank() const;

    // One interstitial ad chance: nothing before 10 finished battles; then the skip counter
    // counts up through an interval of 5 x purchase points + 4 chances (a value outside
    // it, a negative one included, makes the ad due).
    AdChance countAdChance();
    // After an ad was shown: the skip counter starts again.
    void resetAdCounter() { num_AD_Time = 0; }

    // Not stored.
    std::string userID;          // the account id the host last reported
    int32_t myFaceKind = 0;      // UnitKind of the formation leader
    int32_t rivalFaceKind = 0;   // the versus rival's leader and record
    int32_t amt_Match_Rival = 0;
    int32_t amt_Match_Rival_Win = 0;
    int32_t amt_Match_Rival_Draw = 0;
    uint8_t isCheatDetected = 0;  // the loaded save failed the save-data check
    uint8_t isGoodToReview = 0;
    int32_t curShopMenuKind = 0;
    int32_t rs_RivalBP = 0;
    int32_t curHP_Wall = 0;
    int32_t prologueGuard = 0;  // keeps the prologue from finishing twice
    uint8_t isDrawingCard = 0;
    uint8_t isPremium = 0;
    eng::RefVector<CardData_MEM> cardForShowArr_MEM;  // card copies waiting for the reveal
    int32_t buyResType = 0;  // GameResType of the running card purchase
    int32_t buyPrice = 0;
    uint8_t isCashShopOn = 0;
    int32_t cnt_UnitsOnField = 0;
    std::string bgmName;
    uint8_t isBGMLoop = 0;
    uint8_t isEngageNextScene = 0;
    uint8_t isCloudBusy = 0;
};
