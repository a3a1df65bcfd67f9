/*
 * Checks what happens to items dropped on the battlefield, from the drop to the moment they are
 * taken. droptemWithKind adds an item to dropItemArray; after that the tests let time run so that
 * food and equipment collect themselves, or call getDropItem for gold that waits. Results are read
 * from the battle's BP, gold and item list, from the floating labels and from the sounds started.
 * In a versus battle the recorded ready screen shows whether the peer was told.
 */
#include "actors/item/ItemRules.h"
#include "engine/LabelBMFont.h"
#include "engine/RefPtr.h"
#include "state/records/StateLimits.h"
#include "tests/battle/BattleFixture.h"

namespace {

class DropsTest : public BattleFixture {
protected:
    // played() counts starts of files that exist, so both sounds need a file on disk; the tests
    // use only the count, not the content.
    void SetUp() override {
        BattleFixture::SetUp();
        for (const char* sound : {"Sound/eff_itemdrop.mp3", "Sound/eff_pickup.mp3"}) writeFile(sound, "x");
    }
    // The floating texts on the battle screen.
    static std::vector<std::string> floatingTexts(const FieldBattle* battle) {
        // Looks at direct children only, so a label nested deeper in another node isn't found.
        std::vector<std::string> texts;
        for (eng::Node* child : battle->getChildren()) {
            if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }
    // Compares the whole string: "BP +5" doesn't match "BP +50".
    static bool shows(const FieldBattle* battle, const std::string& text) {
        const std::vector<std::string> texts = floatingTexts(battle);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Needs at least one item on the field, since back() on an empty array is undefined. New drops
    // go to the end, so call it before the next drop.
    ItemSprite* lastDrop(const FieldBattle* battle) { return battle->dropItemArray.back(); }
};

TEST_F(DropsTest, DroppedItemsLandNearThePointAndStayOnScreen) {
    FieldBattle* battle = startedBattle();
    // This point lies 20 from the right and bottom edges of the 1920 x 1080 screen, so the spot
    // has to be pulled in to at least 60 from both.
    battle->droptemWithKind(OwnType::Mine, ItemKind::Gold, 50, {1900, 20}, 0);
    battle->droptemWithKind(OwnType::Mine, ItemKind::Gold, 50, {800, 600}, 0);
    ASSERT_EQ(battle->dropItemArray.size(), 2u);
    const ItemSprite* edge = battle->dropItemArray.at(0);
    const ItemSprite* middle = battle->dropItemArray.at(1);
    EXPECT_LE(edge->getPositionX(), 1860.0f);
    EXPECT_GE(edge->getPositionY(), 60.0f);
    EXPECT_NEAR(middle->getPositionX(), 800.0f, 120.0f);
    // The item lands below the given point, 44 to 124 lower: for y 600 between 476 and 556. No
    // frame runs after the drop, so the position is already in that range at once.
    EXPECT_GE(middle->getPositionY(), 600.0f - 124.0f);
    EXPECT_LE(middle->getPositionY(), 600.0f - 44.0f);
    for (const ItemSprite* item : battle->dropItemArray) {
        EXPECT_EQ(item->getParent(), battle);
        // Draw order follows from the landing height, so items take their place in depth by where
        // they lie.
        EXPECT_EQ(item->getLocalZOrder(), grid_rules::fieldBandZ(item->getPositionY(), 1.0f));
        EXPECT_TRUE(battle->isItemIdInUse(item->itemID));
    }
    EXPECT_NE(edge->itemID, middle->itemID);
    EXPECT_EQ(played("Sound/eff_itemdrop.mp3"), 2u);
}

// Food collects itself when it lands: the player's with the pick-up look, the rival's
// silently into the rival's BP, both held to the BP maximum.
TEST_F(DropsTest, FoodCollectsItselfOnLandingForItsSide) {
    FieldBattle* battle = startedBattle();
    battle->rs_MaxBP = 9999;
    battle->rs_BP = 10;
    // Four below the maximum, so an apple worth more than 4 shows the cap: the sum is held at
    // 9999.
    battle->rs_RivalBP = 9995;
    battle->droptemWithKind(OwnType::Mine, ItemKind::Apple, 0, {800, 600}, 0);
    // Read now, while the player's apple is the only drop; after landing it has left the array and
    // its amount could no longer be asked.
    const int32_t gives = item_rules::amountWithBonus(lastDrop(battle)->baseAmount, lastDrop(battle)->bonus);
    battle->droptemWithKind(OwnType::Enemy, ItemKind::Apple, 0, {1200, 600}, 0);
    seconds(0.5f);
    EXPECT_EQ(battle->rs_BP, 10);  // still falling
    seconds(2.5f);
    EXPECT_TRUE(battle->dropItemArray.empty());
    EXPECT_EQ(battle->rs_BP, 10 + gives);
    EXPECT_EQ(battle->rs_RivalBP, 9999);
    EXPECT_TRUE(shows(battle, "BP +" + std::to_string(gives)));
    const std::vector<std::string> texts = floatingTexts(battle);
    // rfind with position 0 tests only the start of the string, so it picks out labels beginning
    // with BP whatever the amount.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("BP", 0) == 0; }),
              1);  // none for the rival's apple
    // The sound starts for both apples; the floating text is what sets the player's pick-up apart.
    EXPECT_EQ(played("Sound/eff_pickup.mp3"), 2u);
}

TEST_F(DropsTest, GoldWaitsForTheTapThatTheBattleAllows) {
    FieldBattle* battle = startedBattle();
    battle->rs_Gold = 100;
    battle->droptemWithKind(OwnType::Mine, ItemKind::Gold, 75, {800, 600}, 0);
    battle->droptemWithKind(OwnType::Enemy, ItemKind::Gold, 75, {900, 600}, 0);
    seconds(3.0f);
    ASSERT_EQ(battle->dropItemArray.size(), 2u);  // gold lies until it is taken
    // Kept alive while the test reads them after they leave the field.
    const eng::RefPtr<ItemSprite> mine = battle->dropItemArray.at(0);
    const eng::RefPtr<ItemSprite> rivals = battle->dropItemArray.at(1);
    // With false as first argument the player's gold may be taken and the rival's not; with true
    // the rival's may. A null item is refused.
    EXPECT_TRUE(battle->isAble_GetDropItem(false, mine));
    EXPECT_FALSE(battle->isAble_GetDropItem(false, rivals));
    EXPECT_TRUE(battle->isAble_GetDropItem(true, rivals));
    EXPECT_FALSE(battle->isAble_GetDropItem(false, nullptr));
    // Taking the gold does three things at once: 100 + 75 goes to the player, the item leaves the
    // array and it leaves its parent node. Without the RefPtr above, reading its parent afterwards
    // could touch a destroyed object.
    battle->getDropItem(mine);
    EXPECT_EQ(battle->rs_Gold, 175);
    EXPECT_EQ(battle->dropItemArray.size(), 1u);
    EXPECT_EQ(mine->getParent(), nullptr);
    EXPECT_TRUE(shows(battle, "+75G"));
    battle->getDropItem(rivals);  // the rival's gold adds nothing to ours
    EXPECT_EQ(battle->rs_Gold, 175);
    // The rival's gold still leaves the field, although the check with false refused it.
    EXPECT_TRUE(battle->dropItemArray.empty());
}

// Equipment goes into the player's items and leaves the field; with the items full it stays.
TEST_F(DropsTest, EquipmentLeavesOnlyWhenTheItemsHaveRoom) {
    FieldBattle* battle = startedBattle();
    // Starts from an empty list so that the sword must be the entry at index 0.
    battle->myItemArray_MEM.clear();
    battle->droptemWithKind(OwnType::Mine, ItemKind::WoodSword, 0, {800, 600}, 0);
    seconds(3.0f);
    EXPECT_TRUE(battle->dropItemArray.empty());
    ASSERT_EQ(battle->myItemArray_MEM.size(), 1u);
    EXPECT_EQ(battle->myItemArray_MEM.at(0)->itemKind, toInt(ItemKind::WoodSword));

    // Blank records are enough, as the room is judged by the number of entries against the
    // capacity.
    while (battle->myItemArray_MEM.size() < static_cast<std::size_t>(state_limits::kItemCapacity)) {
        battle->myItemArray_MEM.pushBack(ItemData_MEM::create());
    }
    battle->droptemWithKind(OwnType::Mine, ItemKind::WoodSword, 0, {800, 600}, 0);
    seconds(3.0f);
    ASSERT_EQ(battle->dropItemArray.size(), 1u);
    // Ownership is no obstacle here, the sword is the player's; the full list alone makes the
    // answer false.
    EXPECT_FALSE(battle->isAble_GetDropItem(false, lastDrop(battle)));
    EXPECT_EQ(battle->myItemArray_MEM.size(), static_cast<std::size_t>(state_limits::kItemCapacity));
}

TEST_F(DropsTest, VersusDropsGoToAPeerButNotToTheDummy) {
    FakeReadyScreen ready;
    FieldBattle* vs = startedBattle({.vs = true, .link = &ready});
    vs->droptemWithKind(OwnType::Nobody, ItemKind::Apple, 0, {800, 600}, 0);
    // Counts by type, so other messages wouldn't disturb it, whereas the two checks below need the
    // drop to be the last message sent.
    ASSERT_EQ(ready.count(NetMsgType::K_NETMSG_ITEMDROP), 1u);
    EXPECT_EQ(ready.sent.back().item, lastDrop(vs));
    EXPECT_FALSE(ready.sent.back().flag);

    FakeReadyScreen dummyScreen;
    FieldBattle* dummy = startedBattle({.vs = true, .dummy = true, .link = &dummyScreen});
    dummy->droptemWithKind(OwnType::Nobody, ItemKind::Apple, 0, {800, 600}, 0);
    // Stricter than a count of drop messages: neither the start of the battle nor the drop may
    // send anything to a dummy opponent.
    EXPECT_TRUE(dummyScreen.sent.empty());
}

}  // namespace
