/*
 * Checks the readable JSON form of a save, made either from bytes in memory or from the blob in
 * the settings store. The dump must show values as they are stored, list separately what a load
 * would mend, and give a reason when there is no save or the reader refuses it. The states are
 * written with bytesOf, which keeps odd values as they are.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/SettingsStore.h"
#include "state/save/SaveDump.h"
#include "state/save/SaveStore.h"
#include "tests/state/StateTestUtil.h"

namespace {

TEST(SaveDumpTest, JsonHoldsEveryStoredFieldByName) {
    PoolDrain drain;
    PlayerState s;
    fillRichState(s);
    // JSON has no number for NaN, so the dump must give it as the string checked below.
    s.mixData_B = std::numeric_limits<double>::quiet_NaN();
    const std::vector<uint8_t> blob = bytesOf(s);
    const SaveDump::Result dump = SaveDump::fromBytes(blob.data(), blob.size());
    ASSERT_TRUE(dump.ok) << dump.text;
    const nlohmann::json j = nlohmann::json::parse(dump.text);
    for (const char* key :
         {"appVersion", "compensationVer", "verNotiVersion", "reservedWords", "cnt_MissionAch", "amt_Match_Mine",
          "amt_Match_Mine_Win", "amt_Match_Mine_Draw", "time_ShopRefresh", "bestRecord_Infinite", "lastRecord_Infinite",
          "num_AD_Time", "mixData_A", "mixData_B", "mixData_C", "isBGMOn", "isEffOn", "reservedByte", "languageType",
          "isOpenSellMenu", "isOpenFusionMenu", "isShownNewMapBanner", "isNewMapOpened", "curBtType", "btSpdMode",
          "rs_Gold", "rs_Gem", "rs_BP", "rs_MaxBP", "myStageArray_A_MEM", "curRegion", "curStageNo", "myCardArray_MEM",
          "myItemArray_MEM", "myShopItemDataArray_MEM", "accAmt_Purchase", "accAmt_SingleBattle", "bestRecord_Party",
          "lastRecord_Party"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
    EXPECT_EQ(j["rs_Gold"], 123456);
    EXPECT_EQ(j["appVersion"][0], 11);
    EXPECT_EQ(j["mixData_B"], "NaN");
    EXPECT_EQ(j["myStageArray_A_MEM"].size(), 100u);
    EXPECT_EQ(j["myStageArray_A_MEM"][57]["stageNo"], 7);
    ASSERT_EQ(j["myCardArray_MEM"].size(), 3u);
    const auto& card = j["myCardArray_MEM"][2];
    EXPECT_EQ(card["unitKind"], 0);
    EXPECT_EQ(card["lvLuck"], s.myCardArray_MEM.at(2)->lvLuck);
    ASSERT_EQ(card["unitEqArr_MEM"].size(), 8u);
    EXPECT_EQ(card["unitEqArr_MEM"][7]["spareValue"], -14);
    EXPECT_EQ(j["myShopItemDataArray_MEM"][2]["per_Discount"], 50);
    EXPECT_EQ(j["lastRecord_Party"], 78);
    EXPECT_EQ(j["blobLength"], blob.size());
    EXPECT_TRUE(j["loadWouldMend"].empty());
}

TEST(SaveDumpTest, ShowsStoredValuesAndTheMendsALoadWouldMake) {
    PoolDrain drain;
    PlayerState s;
    fillRichState(s);
    // The valid regions are 0 to 9. The dump must still say 40, because that is what is stored,
    // and report the clamp to 9 only under loadWouldMend.
    s.curRegion = 40;
    const std::vector<uint8_t> blob = bytesOf(s);
    const nlohmann::json j = nlohmann::json::parse(SaveDump::fromBytes(blob.data(), blob.size()).text);
    EXPECT_EQ(j["curRegion"], 40);
    ASSERT_EQ(j["loadWouldMend"].size(), 1u);
    EXPECT_NE(j["loadWouldMend"][0].get<std::string>().find("curRegion 40 clamped to 9"), std::string::npos);
}

TEST(SaveDumpTest, SaysWhyThereIsNothingToShow) {
    PoolDrain drain;
    // The store is shared by the whole process, so it is emptied first to make sure that no save
    // is found, and again at the end so that later tests don't meet the cut blob.
    eng::SettingsStore::instance().resetInMemory();
    SaveDump::Result none = SaveDump::fromStore();
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.text, "There is no stored save.");

    PlayerState s;
    s.resetToFresh(false);
    std::vector<uint8_t> blob = bytesOf(s);
    // Cuts the blob inside the stage list. The head takes 183 bytes and the stage count 4, which
    // leaves 300 - 187 = 113, while 100 stages of 12 bytes need 1200.
    blob.resize(300);
    eng::SettingsStore::instance().setDataForKey(SaveStore::kDataKey, blob.data(), blob.size());
    // The length is stored under its own key beside the data and has to match the cut blob.
    eng::SettingsStore::instance().setIntegerForKey(SaveStore::kLengthKey, 300);
    SaveDump::Result refused = SaveDump::fromStore();
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.text, "The stored save (300 bytes) is refused: the stage count 100 needs more than the 113 bytes left");
    eng::SettingsStore::instance().resetInMemory();
}

}  // namespace
