/*
 * Holds the binary save format in place from both sides. A blob spelled out value by value is read
 * into a state and compared with its members, and writing that state must give the same bytes
 * again. The other tests send filled states through writer and reader, fix the exact lengths of a
 * fresh and a very large state, and try a state too big to write and a blob whose closing bytes
 * differ. Comparing whole blobs through bytesOf also covers the stored fields that no expectation
 * names.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "tests/state/StateTestUtil.h"

namespace {

// A blob laid out by hand from the stored layout, with a distinct value in each field.
std::vector<uint8_t> handMadeBlob() {
    BlobBuilder b;
    b.i32(1).i32(0).i32(5);  // appVersion
    b.i32(1).i32(0).i32(4);  // compensationVer
    b.i32(1).i32(0).i32(3);  // verNotiVersion
    b.i32(9).i32(8).i32(7).i32(6);
    for (int i = 0; i < 10; ++i) b.i32(100 + i);
    b.i32(50).i32(20).i32(5);  // matches, wins, draws
    b.f64(1500000000.5);
    b.i32(300).i32(200).i32(7);
    b.f64(1.25).f64(2.5).f64(3.75);
    b.u8(1).u8(0).u8(1);
    b.i32(2);  // languageType
    b.u8(1).u8(1).u8(0).u8(1);
    b.i32(1).i32(2);  // curBtType, btSpdMode
    b.i32(5000).i32(60).i32(7).i32(12);
    // The head is the fixed-size part before the stage count. Up to the shop time it takes 36 + 16
    // + 40 + 12 + 8 = 112 bytes, and the rest adds 12 + 24 + 3 + 4 + 4 + 8 + 16, which makes 183.
    // A field added here moves the offset of everything behind it. This is an EXPECT because
    // ASSERT works only in functions that return void.
    EXPECT_EQ(b.bytes.size(), SaveByteCode::kHeadBytes);
    b.i32(100);
    // Entry i carries region i / 10 and stage i % 10, so entry 57 is written as 5, 7 and 57 % 6 =
    // 3.
    for (int i = 0; i < 100; ++i) b.i32(i / 10).i32(i % 10).i32(i % 6);
    b.i32(3).i32(4);
    b.i32(2);  // cards
    b.i32(10);
    for (int f = 1; f <= 17; ++f) b.i32(1000 + f);
    b.u8(1).i32(0);
    b.i32(11).i32(12).i32(13).i32(14).i32(15);
    b.i32(2);
    b.i32(21).i32(22).i32(23).i32(24).i32(25);
    b.i32(31).i32(32).i32(33).i32(34).i32(35);
    b.i32(41);
    // The second card has -1 in all seventeen values, which isValueEmpty must still recognise
    // after the load.
    for (int f = 1; f <= 17; ++f) b.i32(-1);
    b.u8(0).i32(0);
    for (int f = 0; f < 5; ++f) b.i32(0);
    b.i32(0);
    b.i32(1).i32(51).i32(52).i32(53).i32(54).i32(55);  // one loose item
    b.i32(2).i32(1).i32(8).i32(25).i32(2).i32(60).i32(75);
    b.i32(91).i32(92).i32(93).i32(94);
    b.i32(0);
    return b.bytes;
}

TEST(SaveByteCodeTest, ReaderFollowsTheHandMadeLayoutAndWriterReproducesIt) {
    PoolDrain drain;
    const std::vector<uint8_t> blob = handMadeBlob();
    PlayerState s;
    s.resetToFresh(false);
    ASSERT_TRUE(SaveByteCode::restoreStrToSave(s, blob.data(), blob.size()));
    EXPECT_EQ(s.appVersion[2], 5);
    EXPECT_EQ(s.compensationVer[2], 4);
    EXPECT_EQ(s.verNotiVersion[2], 3);
    EXPECT_EQ(s.reservedWords[0], 9);
    EXPECT_EQ(s.reservedWords[3], 6);
    EXPECT_EQ(s.cnt_MissionAch[9], 109);
    EXPECT_EQ(s.amt_Match_Mine, 50);
    EXPECT_EQ(s.amt_Match_Mine_Win, 20);
    EXPECT_EQ(s.amt_Match_Mine_Draw, 5);
    EXPECT_DOUBLE_EQ(s.time_ShopRefresh, 1500000000.5);
    EXPECT_EQ(s.bestRecord_Infinite, 300);
    EXPECT_EQ(s.lastRecord_Infinite, 200);
    EXPECT_EQ(s.num_AD_Time, 7);
    EXPECT_DOUBLE_EQ(s.mixData_A, 1.25);
    EXPECT_DOUBLE_EQ(s.mixData_C, 3.75);
    EXPECT_EQ(s.isBGMOn, 1);
    EXPECT_EQ(s.isEffOn, 0);
    EXPECT_EQ(s.reservedByte, 1);
    EXPECT_EQ(s.languageType, 2);
    EXPECT_EQ(s.isOpenSellMenu, 1);
    EXPECT_EQ(s.isShownNewMapBanner, 0);
    EXPECT_EQ(s.isNewMapOpened, 1);
    EXPECT_EQ(s.curBtType, 1);
    EXPECT_EQ(s.btSpdMode, 2);
    EXPECT_EQ(s.rs_Gold, 5000);
    EXPECT_EQ(s.rs_Gem, 60);
    EXPECT_EQ(s.rs_BP, 7);
    EXPECT_EQ(s.rs_MaxBP, 12);
    ASSERT_EQ(s.myStageArray_A_MEM.size(), 100u);
    EXPECT_EQ(s.myStageArray_A_MEM.at(57)->region, 5);
    EXPECT_EQ(s.myStageArray_A_MEM.at(57)->stageNo, 7);
    EXPECT_EQ(s.myStageArray_A_MEM.at(57)->prog, 57 % 6);
    EXPECT_EQ(s.curRegion, 3);
    EXPECT_EQ(s.curStageNo, 4);
    ASSERT_EQ(s.myCardArray_MEM.size(), 2u);
    const CardData_MEM* a = s.myCardArray_MEM.at(0);
    EXPECT_EQ(a->unitKind, 10);
    EXPECT_EQ(a->maxHP, 1001);
    EXPECT_EQ(a->luck, 1007);
    EXPECT_EQ(a->maxLvHP, 1008);
    EXPECT_EQ(a->lvLuck, 1017);
    EXPECT_EQ(a->is_Formed, 1);
    EXPECT_EQ(a->idxFormed, 0);
    EXPECT_EQ(a->hp_EQ, 11);
    EXPECT_EQ(a->luck_EQ, 15);
    ASSERT_EQ(a->unitEqArr_MEM.size(), 2u);
    EXPECT_EQ(a->unitEqArr_MEM.at(0)->itemKind, 21);
    EXPECT_EQ(a->unitEqArr_MEM.at(1)->spareValue, 35);
    EXPECT_TRUE(s.myCardArray_MEM.at(1)->isValueEmpty());
    EXPECT_EQ(s.myCardArray_MEM.at(1)->unitKind, 41);
    ASSERT_EQ(s.myItemArray_MEM.size(), 1u);
    EXPECT_EQ(s.myItemArray_MEM.at(0)->amount, 53);
    ASSERT_EQ(s.myShopItemDataArray_MEM.size(), 2u);
    EXPECT_EQ(s.myShopItemDataArray_MEM.at(1)->shopMenuKind, 2);
    EXPECT_EQ(s.myShopItemDataArray_MEM.at(1)->unitKind, 60);
    EXPECT_EQ(s.myShopItemDataArray_MEM.at(1)->per_Discount, 75);
    EXPECT_EQ(s.accAmt_Purchase, 91);
    EXPECT_EQ(s.lastRecord_Party, 94);

    // The check values 1.25, 2.5 and 3.75 must come out again too, so neither the load nor bytesOf
    // may recompute them. Equal bytes also mean that the load mended nothing.
    EXPECT_EQ(bytesOf(s), blob);
}

TEST(SaveByteCodeTest, WriteThenReadReproducesEveryStoredFieldAndNothingElse) {
    PoolDrain drain;
    PlayerState written;
    fillRichState(written);
    std::vector<uint8_t> blob;
    ASSERT_TRUE(SaveByteCode::getByteCodeOfSave(written, blob));

    PlayerState read;
    read.resetToFresh(true);
    // These two fields have no place in the blob. They are set before the load so that a reader
    // that resets the whole state would be noticed.
    read.isCashShopOn = 1;
    read.userID = "player-7";
    ASSERT_TRUE(SaveByteCode::restoreStrToSave(read, blob.data(), blob.size()));
    EXPECT_EQ(bytesOf(read), blob);
    EXPECT_EQ(read.myCardArray_MEM.at(2)->unitEqArr_MEM.size(), 8u);
    EXPECT_EQ(read.myCardArray_MEM.at(2)->unitEqArr_MEM.at(7)->spareValue, -14);
    EXPECT_EQ(read.languageType, 2);
    EXPECT_TRUE(read.isOKfromCheat());
    EXPECT_NE(read.myCardArray_MEM.at(0), written.myCardArray_MEM.at(0));  // new records
    EXPECT_EQ(read.isCashShopOn, 1);  // fields that are not stored are left alone
    EXPECT_EQ(read.userID, "player-7");
}

TEST(SaveByteCodeTest, FreshAndLargestStatesHaveTheirKnownLengths) {
    PoolDrain drain;
    PlayerState fresh;
    fresh.resetToFresh(false);
    std::vector<uint8_t> blob;
    ASSERT_TRUE(SaveByteCode::getByteCodeOfSave(fresh, blob));
    // 183 head bytes, 4 + 100 * 12 for the stages, 8 for the current stage, 4 + 2 * 101 for two
    // cards without items, 4 + 4 for the empty item and offer lists, 16 for the tail and 4 closing
    // zeros make 1629.
    EXPECT_EQ(blob.size(), 1629u);
    EXPECT_EQ(readI32At(blob, 183), 100);
    EXPECT_EQ(readI32At(blob, 1395), 2);
    EXPECT_EQ(readI32At(blob, 1625), 0);

    PlayerState largest;
    fillLargestState(largest);
    ASSERT_TRUE(SaveByteCode::getByteCodeOfSave(largest, blob));
    EXPECT_EQ(blob.size(), 71893u);
}

TEST(SaveByteCodeTest, WriterRefusesAStateBeyondItsWorkArea) {
    PoolDrain drain;
    eng::LogCapture log;
    PlayerState s;
    fillLargestState(s);
    // A card takes 101 bytes plus 20 for each of its 8 items, so 600 of them add 156600 to the
    // 71893 of the largest state and pass the 204800 bytes of the work area.
    for (int i = 0; i < 600; ++i) s.myCardArray_MEM.pushBack(makeCard(1, i, 8));
    // Starts with contents so that an empty vector afterwards proves that a refused write clears
    // it.
    std::vector<uint8_t> blob = {1, 2, 3};
    EXPECT_FALSE(SaveByteCode::write(s, blob));
    EXPECT_TRUE(blob.empty());
    EXPECT_TRUE(log.contains("Save not written"));
}

TEST(SaveByteCodeTest, BytesAfterTheTailAreOptional) {
    PoolDrain drain;
    PlayerState s;
    fillRichState(s);
    std::vector<uint8_t> blob = bytesOf(s);
    for (std::size_t extra : {0u, 4u, 100u}) {
        // Replaces the four closing zeros with nothing, with four bytes of 0xAB or with a hundred.
        // The reader must accept all three, and bytesOf writes the zeros again, so the result
        // equals the untouched blob.
        std::vector<uint8_t> changed(blob.begin(), blob.end() - SaveByteCode::kEndZeroBytes);
        changed.insert(changed.end(), extra, 0xAB);
        PlayerState read;
        read.resetToFresh(false);
        ASSERT_TRUE(SaveByteCode::restoreStrToSave(read, changed.data(), changed.size())) << extra;
        EXPECT_EQ(bytesOf(read), blob);
    }
}

}  // namespace
