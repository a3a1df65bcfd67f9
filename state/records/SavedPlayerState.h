#pragma once

#include <cstdint>

#include "engine/RefVector.h"
#include "state/records/CardData_MEM.h"
#include "state/records/ItemData_MEM.h"
#include "state/records/ShopItemData_MEM.h"
#include "state/records/StageData_MEM.h"

// The part of the player's state that the save stores, in stored order. A loaded save
// replaces exactly these fields; a zero-filled one is the reader's staging area.
class SavedPlayerState {
public:
    SavedPlayerState() = default;
    SavedPlayerState(const SavedPlayerState&) = delete;  // the lists would be shared, not copied
    SavedPlayerState& operator=(const SavedPlayerState&) = delete;
    SavedPlayerState(SavedPlayerState&&) = default;
    SavedPlayerState& operator=(SavedPlayerState&&) = default;
    virtual ~SavedPlayerState() = default;

    // The three check values recomputed from the current gold, gems and versus wins.
    double return_MixData_A() const;
    double return_MixData_B() const;
    double return_MixData_C() const;
    // Stores the recomputed check values (the writer does this before every write).
    void refreshMixData();
    // Whether the stored check values agree with the state: the win cap fails first,
    // then each value must lie within the tolerance (a NaN never does).
    bool isOKfromCheat() const;

    int32_t appVersion[3] = {};
    int32_t compensationVer[3] = {};
    int32_t verNotiVersion[3] = {};
    int32_t reservedWords[4] = {};  // carried through save and load unchanged
    int32_t cnt_MissionAch[10] = {};
    int32_t amt_Match_Mine = 0;
    int32_t amt_Match_Mine_Win = 0;
    int32_t amt_Match_Mine_Draw = 0;
    double time_ShopRefresh = 0.0;  // seconds since the epoch
    int32_t bestRecord_Infinite = 0;
    int32_t lastRecord_Infinite = 0;
    int32_t num_AD_Time = 0;
    double mixData_A = 0.0;
    double mixData_B = 0.0;
    double mixData_C = 0.0;
    uint8_t isBGMOn = 0;
    uint8_t isEffOn = 0;
    uint8_t reservedByte = 0;  // carried through save and load unchanged
    int32_t languageType = 0;  // LangType: 1 Korean, 2 Japanese, else English
    uint8_t isOpenSellMenu = 0;
    uint8_t isOpenFusionMenu = 0;
    uint8_t isShownNewMapBanner = 0;
    uint8_t isNewMapOpened = 0;
    int32_t curBtType = 0;  // BtType
    int32_t btSpdMode = 0;  // BtSpdMode
    int32_t rs_Gold = 0;
    int32_t rs_Gem = 0;
    int32_t rs_BP = 0;
    int32_t rs_MaxBP = 0;
    eng::RefVector<StageData_MEM> myStageArray_A_MEM;  // index region x 10 + stage
    int32_t curRegion = 0;
    int32_t curStageNo = 0;
    eng::RefVector<CardData_MEM> myCardArray_MEM;   // collection order = unit page order
    eng::RefVector<ItemData_MEM> myItemArray_MEM;   // owned items not equipped
    eng::RefVector<ShopItemData_MEM> myShopItemDataArray_MEM;
    int32_t accAmt_Purchase = 0;
    int32_t accAmt_SingleBattle = 0;
    int32_t bestRecord_Party = 0;
    int32_t lastRecord_Party = 0;
};
