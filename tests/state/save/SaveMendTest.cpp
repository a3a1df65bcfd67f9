/*
 * Shows how a load treats values that are well-formed in the blob but unusable in the game. Each
 * case damages one rich state, writes it, loads it into a fresh state and expects both a repaired
 * result and a log line. Cards and items are saved where possible, numbers are clamped or
 * replaced, and a bad offer costs the whole shelf. The last test makes sure that an undamaged blob
 * is loaded without such a line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/LogCapture.h"
#include "tests/state/StateTestUtil.h"

namespace {

struct MendCase {
    const char* name;
    std::function<void(PlayerState&)> damage;  // applied before writing
    std::function<void(const PlayerState&)> expect;
    // Part of a log line that the load must write; the loop checks the line's prefix separately.
    const char* logged;
};

// Gives a changeable card even from a const state, because the list holds pointers. That lets the
// damage and expect functions share it.
CardData_MEM* card(const PlayerState& s, std::size_t i) { return s.myCardArray_MEM.at(i); }

TEST(SaveMendTest, UnusableValuesAreMendedFieldByFieldWithALogLine) {
    PoolDrain drain;
    const MendCase cases[] = {
        {"card kind above 67",
         [](PlayerState& s) { card(s, 0)->unitKind = 68; },
         [](const PlayerState& s) {
             ASSERT_EQ(s.myCardArray_MEM.size(), 2u);
             // Card 0 was dropped, so the former card 1 has moved up. The loop had given it kind
             // 67, the highest valid one, which must not be mended.
             EXPECT_EQ(card(s, 0)->unitKind, 67);
             ASSERT_EQ(s.myItemArray_MEM.size(), 5u);  // its 3 items join the 2 loose ones
             // Rescued items go behind the loose ones already there, so the first of them is at
             // index 2.
             EXPECT_EQ(s.myItemArray_MEM.at(2)->itemKind, 1);
         },
         "unknown kind 68 dropped"},
        {"negative card kind",
         [](PlayerState& s) { card(s, 1)->unitKind = -1; },
         [](const PlayerState& s) { EXPECT_EQ(s.myCardArray_MEM.size(), 2u); }, "unknown kind -1 dropped"},
        {"prog above 5",
         [](PlayerState& s) { s.myStageArray_A_MEM.at(7)->prog = 9; },
         [](const PlayerState& s) { EXPECT_EQ(s.myStageArray_A_MEM.at(7)->prog, 5); }, "stage prog 9 clamped to 5"},
        {"negative prog",
         [](PlayerState& s) { s.myStageArray_A_MEM.at(3)->prog = -4; },
         [](const PlayerState& s) { EXPECT_EQ(s.myStageArray_A_MEM.at(3)->prog, 0); }, "stage prog -4 clamped to 0"},
        {"stage numbers off their place",
         [](PlayerState& s) { s.myStageArray_A_MEM.at(42)->region = 77; },
         [](const PlayerState& s) {
             // The position wins over the stored numbers: entry 42 is region 42 / 10 = 4 and stage
             // 42 % 10 = 2.
             EXPECT_EQ(s.myStageArray_A_MEM.at(42)->region, 4);
             EXPECT_EQ(s.myStageArray_A_MEM.at(42)->stageNo, 2);
         },
         "said region 77"},
        {"curRegion too high",
         [](PlayerState& s) { s.curRegion = 12; },
         [](const PlayerState& s) { EXPECT_EQ(s.curRegion, 9); }, "curRegion 12 clamped to 9"},
        {"curStageNo negative",
         [](PlayerState& s) { s.curStageNo = -2; },
         [](const PlayerState& s) { EXPECT_EQ(s.curStageNo, 0); }, "curStageNo -2 clamped to 0"},
        {"formation slot out of range",
         [](PlayerState& s) { card(s, 2)->idxFormed = 7; },
         [](const PlayerState& s) {
             EXPECT_EQ(card(s, 2)->is_Formed, 0);
             // An unformed card also gets slot 0, so idxFormed means something only together with
             // is_Formed.
             EXPECT_EQ(card(s, 2)->idxFormed, 0);
             EXPECT_EQ(card(s, 0)->is_Formed, 1);
         },
         "formation slot 7 unformed"},
        {"formation slot taken twice",
         [](PlayerState& s) { card(s, 2)->idxFormed = 0; },
         [](const PlayerState& s) {
             EXPECT_EQ(card(s, 0)->is_Formed, 1);  // the first holder keeps the slot
             EXPECT_EQ(card(s, 2)->is_Formed, 0);
         },
         "formation slot 0 unformed"},
        {"gap left by an unformed slot",
         [](PlayerState& s) {
             // Slot 8 does not exist, so card 0 is unformed. That leaves card 2 in slot 1 and card
             // 1 in slot 3, and closing the gaps must keep this order and give them slots 0 and 1.
             card(s, 0)->idxFormed = 8;
             card(s, 1)->is_Formed = 1;
             card(s, 1)->idxFormed = 3;
         },
         [](const PlayerState& s) {
             EXPECT_EQ(card(s, 0)->is_Formed, 0);
             EXPECT_EQ(card(s, 2)->idxFormed, 0);  // the new leader
             EXPECT_EQ(card(s, 1)->idxFormed, 1);
         },
         "card 1 moved from formation slot 3 to 1"},
        {"gap left by a dropped card",
         [](PlayerState& s) { card(s, 0)->unitKind = 90; },
         [](const PlayerState& s) {
             ASSERT_EQ(s.myCardArray_MEM.size(), 2u);
             // This is the former card 2. The log line also calls it card 1, so slots are closed
             // up after the dropped card has left the list.
             EXPECT_EQ(card(s, 1)->is_Formed, 1);
             EXPECT_EQ(card(s, 1)->idxFormed, 0);
         },
         "card 1 moved from formation slot 1 to 0"},
        {"more than 8 equipped items",
         [](PlayerState& s) {
             // The card already carries 8 items, so these make 11. The last three, kinds 70 to 72,
             // must move to the 2 loose ones, which puts kind 72 at index 4.
             for (int i = 0; i < 3; ++i) card(s, 2)->unitEqArr_MEM.pushBack(makeItem(70 + i, 0, 0, 0, 0));
         },
         [](const PlayerState& s) {
             EXPECT_EQ(card(s, 2)->unitEqArr_MEM.size(), 8u);
             ASSERT_EQ(s.myItemArray_MEM.size(), 5u);
             EXPECT_EQ(s.myItemArray_MEM.at(4)->itemKind, 72);
         },
         "had 11 equipped items"},
        {"curBtType out of range",
         [](PlayerState& s) { s.curBtType = 9; },
         [](const PlayerState& s) { EXPECT_EQ(s.curBtType, 3); }, "curBtType 9 is out of range, set to 3"},
        {"btSpdMode out of range",
         [](PlayerState& s) { s.btSpdMode = -1; },
         [](const PlayerState& s) { EXPECT_EQ(s.btSpdMode, 0); }, "btSpdMode -1 is out of range, set to 0"},
        {"languageType out of range takes the device language",
         [](PlayerState& s) { s.languageType = 3; },
         [](const PlayerState& s) { EXPECT_EQ(s.languageType, 1); }, "languageType 3 is out of range, set to 1"},
        {"shop time not a number",
         [](PlayerState& s) { s.time_ShopRefresh = std::numeric_limits<double>::quiet_NaN(); },
         [](const PlayerState& s) { EXPECT_EQ(s.time_ShopRefresh, 0.0); }, "time_ShopRefresh is not a number"},
        {"offer of an unknown kind",
         [](PlayerState& s) { s.myShopItemDataArray_MEM.at(1)->unitKind = 200; },
         [](const PlayerState& s) {
             // One bad offer empties the whole list, including the good ones, and the refresh time
             // goes back to 0.
             EXPECT_TRUE(s.myShopItemDataArray_MEM.empty());
             EXPECT_EQ(s.time_ShopRefresh, 0.0);
         },
         "offer 1 (tab 2, kind 200) cannot be sold, offers made again"},
        {"offer outside its tab's tiers",
         [](PlayerState& s) { s.myShopItemDataArray_MEM.at(0)->unitKind = 29; },
         [](const PlayerState& s) { EXPECT_TRUE(s.myShopItemDataArray_MEM.empty()); },
         "offer 0 (tab 1, kind 29) cannot be sold"},
        {"offer of a kind not sold in the shop",
         [](PlayerState& s) { s.myShopItemDataArray_MEM.at(1)->unitKind = 31; },  // the dragon
         [](const PlayerState& s) { EXPECT_TRUE(s.myShopItemDataArray_MEM.empty()); },
         "offer 1 (tab 2, kind 31) cannot be sold"},
        {"offer of an unknown tab",
         [](PlayerState& s) { s.myShopItemDataArray_MEM.at(2)->shopMenuKind = 0; },
         [](const PlayerState& s) { EXPECT_TRUE(s.myShopItemDataArray_MEM.empty()); },
         "offer 2 (tab 0, kind 14) cannot be sold"},
        {"offer with an unknown discount",
         [](PlayerState& s) { s.myShopItemDataArray_MEM.at(2)->per_Discount = 100; },
         [](const PlayerState& s) { EXPECT_TRUE(s.myShopItemDataArray_MEM.empty()); },
         "offer 2 (tab 1, kind 14) cannot be sold"},
        {"more offers than the shelf holds",
         [](PlayerState& s) {
             // The shelf holds ten offers, so eleven is the smallest number that is too many.
             while (s.myShopItemDataArray_MEM.size() < 11) {
                 ShopItemData_MEM* o = ShopItemData_MEM::create();
                 o->shopMenuKind = 1;
                 s.myShopItemDataArray_MEM.pushBack(o);
             }
         },
         [](const PlayerState& s) { EXPECT_TRUE(s.myShopItemDataArray_MEM.empty()); },
         "11 offers are more than the shelf holds"},
    };
    for (const MendCase& c : cases) {
        PlayerState source;
        fillRichState(source);
        // Set before the damage, so that a case may still overwrite it, as the negative card kind
        // does.
        card(source, 1)->unitKind = 67;
        c.damage(source);
        // bytesOf writes the damaged values as they are, so mending is left to the load.
        const std::vector<uint8_t> blob = bytesOf(source);
        PlayerState live;
        // This language, 1, is what the languageType case must fall back to, as the source's own
        // value was overwritten with 3.
        live.resetToFresh(true);  // a Korean device
        // Created after the source was written, so it collects only what is logged from the load
        // onwards.
        eng::LogCapture log;
        ASSERT_TRUE(SaveByteCode::restoreStrToSave(live, blob.data(), blob.size())) << c.name;
        const long line = log.find(c.logged);
        // Has to stop the test here, since a negative result would be used as an index into the
        // lines below.
        ASSERT_GE(line, 0) << c.name;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with the prefix.
        EXPECT_EQ(log.lines()[line].rfind("Save mended: ", 0), 0u) << c.name;
        // A failed ASSERT inside the case's function leaves only that function, so the remaining
        // checks and cases still run.
        c.expect(live);
        EXPECT_EQ(live.rs_Gold, source.rs_Gold) << c.name;  // the rest is loaded as stored
    }
}

TEST(SaveMendTest, AGoodBlobNeedsNoMend) {
    PoolDrain drain;
    PlayerState source;
    fillRichState(source);
    const std::vector<uint8_t> blob = bytesOf(source);
    PlayerState live;
    eng::LogCapture log;
    ASSERT_TRUE(SaveByteCode::restoreStrToSave(live, blob.data(), blob.size()));
    // The rich state must stay free of anything a load would mend, or the cases above could find
    // lines that their own damage did not cause.
    EXPECT_FALSE(log.contains("Save mended"));
    EXPECT_TRUE(log.contains("Save loaded: 3 cards"));
}

}  // namespace
