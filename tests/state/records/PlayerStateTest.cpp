/*
 * Checks what a reset leaves in the player's state and where the card list stops growing. The
 * reset gives fixed starting values, a hundred stages and two cards that have a kind but no stats
 * yet; on a filled state it replaces the old lists instead of adding to them. Each test declares
 * its pool drain before the state, so the state is destroyed first.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "tests/state/StateTestUtil.h"

namespace {

TEST(PlayerStateTest, FreshDefaultsOnAnEnglishDevice) {
    PoolDrain drain;
    PlayerState s;
    s.resetToFresh(false);
    EXPECT_EQ(s.languageType, 0);
    EXPECT_EQ(s.curBtType, 3);
    EXPECT_EQ(s.btSpdMode, 0);
    EXPECT_EQ(s.rs_Gold, 200);
    EXPECT_EQ(s.rs_Gem, 30);
    EXPECT_EQ(s.rs_BP, 0);
    EXPECT_EQ(s.rs_MaxBP, 10);
    EXPECT_EQ(s.curHP_Wall, 1);
    EXPECT_EQ(s.userID, "Unknown");
    EXPECT_EQ(s.bgmName, " ");
    EXPECT_EQ(s.isBGMOn, 1);
    EXPECT_EQ(s.isEffOn, 1);
    EXPECT_EQ(s.reservedByte, 1);
    EXPECT_EQ(s.isCheatDetected, 0);
    for (const int32_t* version : {s.appVersion, s.compensationVer, s.verNotiVersion}) {
        EXPECT_EQ(version[0], 1);
        EXPECT_EQ(version[1], 0);
        EXPECT_EQ(version[2], 6);
    }
    EXPECT_EQ(s.reservedWords[0], 1);
    EXPECT_EQ(s.reservedWords[3], 0);

    ASSERT_EQ(s.myStageArray_A_MEM.size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        const StageData_MEM* st = s.myStageArray_A_MEM.at(i);
        // The index is region * 10 + stageNo, so index 37 is region 3, stage 7. Only index 0
        // starts with progress.
        EXPECT_EQ(st->region, static_cast<int32_t>(i / 10));
        EXPECT_EQ(st->stageNo, static_cast<int32_t>(i % 10));
        EXPECT_EQ(st->prog, i == 0 ? 1 : 0);
    }
    ASSERT_EQ(s.myCardArray_MEM.size(), 2u);
    EXPECT_EQ(s.myCardArray_MEM.at(0)->unitKind, 0);
    EXPECT_EQ(s.myCardArray_MEM.at(1)->unitKind, 40);
    // The kind is already set, yet the card counts as empty, because emptiness looks at the stats
    // and not at the kind.
    EXPECT_TRUE(s.myCardArray_MEM.at(0)->isValueEmpty());
    EXPECT_TRUE(s.myCardArray_MEM.at(1)->isValueEmpty());
    EXPECT_TRUE(s.myItemArray_MEM.empty());
    EXPECT_TRUE(s.myShopItemDataArray_MEM.empty());
    EXPECT_TRUE(s.isOKfromCheat());
}

TEST(PlayerStateTest, KoreanDeviceStartsInKoreanAndResetReplacesEverything) {
    PoolDrain drain;
    eng::LogCapture log;
    PlayerState s;
    fillRichState(s);
    s.isCashShopOn = 1;
    s.resetToFresh(true);
    EXPECT_EQ(s.languageType, 1);
    EXPECT_TRUE(log.contains("LangType 1"));
    EXPECT_EQ(s.myStageArray_A_MEM.size(), 100u);
    EXPECT_EQ(s.myCardArray_MEM.size(), 2u);
    EXPECT_TRUE(s.myItemArray_MEM.empty());
    EXPECT_TRUE(s.myShopItemDataArray_MEM.empty());
    EXPECT_EQ(s.isCashShopOn, 0);
    EXPECT_EQ(s.rs_Gold, 200);
}

TEST(PlayerStateTest, CardListRefusesThe251stCard) {
    PoolDrain drain;
    eng::LogCapture log;
    PlayerState s;
    // The reset already gives two cards, so the loop below adds 248. Its ASSERT also ends the test
    // on an early refusal, where the loop would otherwise never finish.
    s.resetToFresh(false);
    while (s.myCardArray_MEM.size() < 250) ASSERT_TRUE(s.addToMyCardArray_SumIconDataByKind(3));
    EXPECT_FALSE(s.addToMyCardArray_SumIconDataByKind(3));
    EXPECT_EQ(s.myCardArray_MEM.size(), 250u);
    EXPECT_TRUE(log.contains("Card list full"));
}

}  // namespace
