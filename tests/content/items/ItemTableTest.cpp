/*
 * Pins the item table and the checks that raw numbers pass before they are used. Rows are looked
 * up by kind, compared field by field and turned into picture paths, while numbers without a row
 * must give a null pointer. The later tests feed plain integers to the peer item check and to the
 * enumeration conversions, then read the captured log to see that each refusal or fallback was
 * reported.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/enums/InitType.h"
#include "content/enums/OwnType.h"
#include "content/items/ItemTable.h"
#include "content/items/PeerItemCheck.h"
#include "engine/LogCapture.h"

namespace {

// Every row of the item table with its picture file; any other number has none.
TEST(ItemTableTest, RowsOfTheTable) {
    struct Row {
        int32_t kind;
        std::string name;
        ItemType type;
        ItemEffType eff;
        int32_t base;
        std::string picture;
    };
    // A name or a picture does not identify a row: kinds 2 and 4 are both Bread, with amounts 5
    // and 20, and the two swords share one picture.
    const std::vector<Row> rows = {
        {0, "Gold", ItemType::Consumable, EffGold, 0, "Item/ItemImg/item_gold.png"},
        {1, "Apple", ItemType::Consumable, EffBP, 8, "Item/ItemImg/item_apple.png"},
        {2, "Bread", ItemType::Consumable, EffBP, 5, "Item/ItemImg/item_bread.png"},
        {3, "Small Meat", ItemType::Consumable, EffBP, 10, "Item/ItemImg/item_smeat.png"},
        {4, "Bread", ItemType::Consumable, EffBP, 20, "Item/ItemImg/item_bread.png"},
        {5, "Heart", ItemType::Consumable, EffHeart, 20, "Item/ItemImg/item_heart_f.png"},
        {10001, "Wood Sword", ItemType::Sword, EffAttack, 20, "Item/ItemImg/item_sword.png"},
        {10002, "Bronze Sword", ItemType::Sword, EffAttack, 20, "Item/ItemImg/item_sword.png"},
        {10003, "Wood Shield", ItemType::Shield, EffDefense, 20, "Item/ItemImg/item_shield.png"},
    };
    for (const Row& r : rows) {
        const ItemRow* row = findItemRow(r.kind);
        // Ends the test on a missing row, because the checks below dereference the pointer.
        ASSERT_NE(row, nullptr) << r.kind;
        EXPECT_EQ(row->name, r.name);
        EXPECT_EQ(row->itemType, r.type);
        EXPECT_EQ(row->effType, r.eff);
        EXPECT_EQ(row->baseAmount, r.base);
        EXPECT_EQ(itemPicturePath(*row), r.picture);
    }
    // Several of these sit right beside listed kinds: 6 follows 5, and 10000 and 10004 enclose
    // 10001 to 10003. Kind 30 has no row either, so the kept rule tested below also answers for
    // numbers outside the table.
    for (const int32_t other : {-1, 6, 29, 30, 9999, 10000, 10004, INT_MAX}) EXPECT_EQ(findItemRow(other), nullptr) << other;
    EXPECT_EQ(std::string(unknownItemRow().name), "none");
    // The fallback row still yields a usable path, the same one as Gold.
    EXPECT_EQ(itemPicturePath(unknownItemRow()), "Item/ItemImg/item_gold.png");
}

// Kinds from 30 on are kept when taken; 29 and below are used up.
TEST(ItemTableTest, KeptKindsStartAtThirty) {
    EXPECT_FALSE(isKeptItemKind(0));
    EXPECT_FALSE(isKeptItemKind(29));
    EXPECT_TRUE(isKeptItemKind(30));
    EXPECT_TRUE(isKeptItemKind(10001));
}

// A peer's item is built only from sane numbers; each refusal names what was wrong.
TEST(ItemTableTest, PeerItemsAreCheckedBeforeUse) {
    struct Case {
        int32_t kind, initType, amount, value, bonus;
        bool sane;
        const char* logged;
    };
    // Each refused case breaks a single number, so the expected text belongs to that number.
    // Neighbouring values mark the limits: amount 99 passes and 100 fails, initType 5 passes and 6
    // fails, bonus 4 passes and 5 fails.
    const std::vector<Case> cases = {
        {0, 0, 1, 150, 0, true, ""},
        {10003, 5, 99, 0, 4, true, ""},
        {1, 0, 1, kMaxPeerItemValue, 0, true, ""},
        {7, 0, 1, 0, 0, false, "없는 종류 : 7"},
        {INT_MIN, 0, 1, 0, 0, false, "없는 종류"},
        {0, 6, 1, 0, 0, false, "InitType 범위 에러 : 6"},
        {0, -1, 1, 0, 0, false, "InitType"},
        {0, 0, 0, 0, 0, false, "amount 범위 에러 : 0"},
        {0, 0, 100, 0, 0, false, "amount"},
        {0, 0, 1, -1, 0, false, "value 범위 에러 : -1"},
        {0, 0, 1, INT_MAX, 0, false, "value"},
        {10001, 0, 1, 0, 5, false, "bonus 범위 에러 : 5"},
        {10001, 0, 1, 0, -1, false, "bonus"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the line of an earlier refusal from satisfying a later
        // one.
        eng::LogCapture log;
        EXPECT_EQ(isSanePeerItem(c.kind, c.initType, c.amount, c.value, c.bonus), c.sane) << c.logged;
        if (!c.sane) EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    }
}

// A received owner or presentation out of range is logged and becomes one that does nothing by itself.
TEST(ItemTableTest, ReceivedOwnerAndPresentationFallBack) {
    eng::LogCapture log;
    EXPECT_EQ(toOwnType(1), OwnType::Enemy);
    EXPECT_EQ(toOwnType(3), OwnType::Nobody);
    EXPECT_EQ(toInitType(4), InitType::Slotted);
    EXPECT_EQ(toInitType(-2), InitType::Plain);
    EXPECT_TRUE(log.contains("OwnType 범위 에러 발생 : 3"));
    EXPECT_TRUE(log.contains("InitType 범위 에러 발생 : -2"));
}

}  // namespace
