#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "actors/item/ItemRules.h"
#include "engine/LabelAtlas.h"
#include "engine/LogCapture.h"
#include "engine/input/Touch.h"
#include "state/records/StateLimits.h"
#include "tests/actors/FieldFixture.h"

namespace {

class ItemNodeTest : public FieldFixture {
protected:
    ItemSprite* make(ItemKind kind, OwnType own = OwnType::Mine, InitType init = InitType::Plain, int32_t value = 0,
                     int32_t bonus = 0, int32_t amount = 1, BattleField* layer = nullptr) {
        return ItemSprite::create(true, layer ? layer : &field, own, init, false, 0, kind, amount, bonus, value);
    }
    // An item dropped on the field as the battle drops one, left to land.
    ItemSprite* dropAndLand(ItemKind kind, OwnType own, int32_t value = 0) {
        ItemSprite* item = ItemSprite::create(true, &field, own, InitType::Dropped, true, 0, kind, 1, 0, value);
        item->setPosition(eng::Vec2(300, 300));
        field.drops.pushBack(item);
        field.layer->addChild(item, 1);
        EXPECT_TRUE(item->isDropping);
        seconds(2.0f);
        EXPECT_FALSE(item->isDropping);
        return item;
    }
    bool onField(const ItemSprite* item) const { return field.drops.contains(item); }
    ItemData_MEM* record(ItemKind kind, int32_t id, int32_t bonus) {
        ItemData_MEM* r = ItemData_MEM::create();
        r->itemKind = toInt(kind);
        r->uniqueID = id;
        r->amount = 1;
        r->bonusLv = bonus;
        r->spareValue = 0;
        return r;
    }
    // A display-only unit on a card filled from the roster, holding the given records.
    UnitSprite* unitOnCard(const std::vector<ItemData_MEM*>& equipped = {}) {
        CardData_MEM* card = CardData_MEM::create();
        card->setValueEmpty();
        card->unitKind = toInt(UnitKind::Soldier);
        auto onCard = [card] {
            return UnitSprite::create(true, card, -1, LangType::English, BtType::DisplayOnly, nullptr, 0,
                                      UnitKind::Soldier, 0, 0, true, false, false);
        };
        onCard();  // fills the empty card from the roster
        for (ItemData_MEM* r : equipped) card->unitEqArr_MEM.pushBack(r);
        return onCard();
    }
};

// A node made from values holds them with the kind's table values; id 0 draws an id no item of
// the battle carries.
TEST_F(ItemNodeTest, NodeFromValues) {
    ItemSprite* bread = ItemSprite::create(true, &field, OwnType::Mine, InitType::Plain, false, 77, ItemKind::Bread, 3, 1, 9);
    EXPECT_EQ(bread->itemID, 77);
    EXPECT_EQ(bread->amount, 3);
    EXPECT_EQ(bread->bonus, 1);
    EXPECT_EQ(bread->value, 9);
    EXPECT_EQ(bread->spareValue, -1);
    EXPECT_EQ(bread->itemName, "Bread");
    EXPECT_EQ(bread->itEffType, EffBP);
    EXPECT_EQ(bread->baseAmount, 5);
    EXPECT_FALSE(bread->srcItemMEM);

    eng::Random::instance().seed(11);
    const int32_t first = make(ItemKind::Apple)->itemID;
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 32000);
    field.takenItemIds.insert(first);
    eng::Random::instance().seed(11);
    EXPECT_NE(make(ItemKind::Apple)->itemID, first);
}

// A node made from a record holds its five values and the record, value 0 and no random bonus.
TEST_F(ItemNodeTest, NodeFromRecord) {
    ItemData_MEM* r = record(ItemKind::WoodShield, 501, 3);
    r->spareValue = 12;
    ItemSprite* shield = ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Slotted, r);
    EXPECT_EQ(shield->srcItemMEM.get(), r);
    EXPECT_EQ(shield->itemKind, ItemKind::WoodShield);
    EXPECT_EQ(shield->itemID, 501);
    EXPECT_EQ(shield->bonus, 3);
    EXPECT_EQ(shield->spareValue, 12);
    EXPECT_EQ(shield->value, 0);
    EXPECT_EQ(shield->itemType, ItemType::Shield);
    EXPECT_EQ(ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Slotted, nullptr), nullptr);
}

// A kind outside the table is logged and shown as a "none" item that does nothing when taken.
TEST_F(ItemNodeTest, UnknownKindDoesNothing) {
    eng::LogCapture log;
    field.state.rs_Gold = 100;
    ItemSprite* odd = make(static_cast<ItemKind>(77), OwnType::Mine, InitType::Plain, 500);
    EXPECT_TRUE(log.contains("범위에러 발생. 종류 : 77"));
    EXPECT_EQ(odd->itemName, "none");
    EXPECT_TRUE(odd->useEffect());
    EXPECT_EQ(field.state.rs_Gold, 100);
    EXPECT_TRUE(field.bpItems.empty());
}

// Equipment with the random bonus gets 0 with 50 %, then 1, 2, 3 with 10 % each and 4 with 20 %;
// food never gets one.
TEST_F(ItemNodeTest, RandomBonus) {
    const std::map<int32_t, int32_t> draws = {{0, 0}, {49, 0}, {50, 1}, {59, 1}, {60, 2}, {69, 2}, {70, 3}, {79, 3}, {80, 4}, {99, 4}};
    for (const auto& [n, bonus] : draws) EXPECT_EQ(item_rules::randomBonusOfDraw(n), bonus) << n;
    std::map<int32_t, int> seen;
    for (int i = 0; i < 400; ++i) {
        ItemSprite* sword = ItemSprite::create(true, &field, OwnType::Mine, InitType::Plain, true, 1, ItemKind::WoodSword, 1, 0, 0);
        ++seen[sword->bonus];
        EXPECT_FALSE(sword->isRandBonus);
        ItemSprite* apple = ItemSprite::create(true, &field, OwnType::Mine, InitType::Plain, true, 1, ItemKind::Apple, 1, 2, 0);
        EXPECT_EQ(apple->bonus, 2);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_GT(seen[0], seen[4]);
    EXPECT_GT(seen[4], seen[1]);
}

// The amount shows only above 1.
TEST_F(ItemNodeTest, AmountLabel) {
    EXPECT_FALSE(make(ItemKind::Apple, OwnType::Mine, InitType::Plain, 0, 0, 1)->lbAmount->isVisible());
    ItemSprite* two = make(ItemKind::Apple, OwnType::Mine, InitType::Plain, 0, 0, 2);
    EXPECT_TRUE(two->lbAmount->isVisible());
    EXPECT_EQ(two->lbAmount->getString(), "2");
}

// What each presentation shows.
TEST_F(ItemNodeTest, PresentationByInitType) {
    struct Case {
        InitType init;
        bool picture, holder, shadow, clipped;
    };
    const Case cases[] = {
        {InitType::Plain, true, false, true, false},   {InitType::Bare, true, false, false, false},
        {InitType::Clipped, false, true, false, true}, {InitType::Slotted, false, true, false, true},
        {InitType::Held, true, true, false, false},
    };
    for (const Case& c : cases) {
        ItemSprite* item = make(ItemKind::WoodSword, OwnType::Mine, c.init);
        SCOPED_TRACE(static_cast<int>(c.init));
        EXPECT_EQ(item->imgItem->isVisible(), c.picture);
        EXPECT_EQ(item->holder->isVisible(), c.holder);
        EXPECT_EQ(item->shadow->isVisible(), c.shadow);
        EXPECT_EQ(item->imgClip != nullptr, c.clipped);
        EXPECT_FALSE(item->isTurnOnActive());
        item->turnToActive(true);
        EXPECT_TRUE(item->isTurnOnActive());
    }
    ItemSprite* enemy = make(ItemKind::Apple, OwnType::Enemy);
    EXPECT_EQ(enemy->imgItem->getColor(), eng::Color3B(200, 100, 100));
    ItemSprite* slotted = make(ItemKind::Apple, OwnType::Mine, InitType::Slotted);
    slotted->setItemOpacity(150);
    EXPECT_EQ(slotted->imgClip->getOpacity(), 150);
    EXPECT_EQ(slotted->holder->getOpacity(), 150);
}

// The touch box is the 120 s square around the item, edges included; the lift area 420 s around it.
TEST_F(ItemNodeTest, TouchTests) {
    ItemSprite* item = make(ItemKind::Apple);
    item->setPosition(eng::Vec2(300, 200));
    const float half = 120 * kScale / 2;
    EXPECT_TRUE(item->isTouchInside(eng::Vec2(300 + half, 200 - half)));
    EXPECT_FALSE(item->isTouchInside(eng::Vec2(300 + half + 1, 200)));
    EXPECT_FALSE(item->isTouchInside(eng::Vec2(300, 200 - half - 1)));
    const eng::RefPtr<eng::Touch> near(new eng::Touch(1, eng::Vec2(300, 200 + 420 * kScale)));
    near->release();
    const eng::RefPtr<eng::Touch> far(new eng::Touch(2, eng::Vec2(300, 201 + 420 * kScale)));
    far->release();
    EXPECT_TRUE(item->isTouchInsideArea(near));
    EXPECT_FALSE(item->isTouchInsideArea(far));
    EXPECT_FALSE(item->isTouchInside(near.get()));
}

// At landing an item collects itself, except gold outside versus (it waits for a tap) and
// nobody's items; an enemy's food feeds the rival.
TEST_F(ItemNodeTest, LandingCollects) {
    ItemSprite* apple = dropAndLand(ItemKind::Apple, OwnType::Mine);
    EXPECT_FALSE(onField(apple));
    ASSERT_EQ(field.bpItems.size(), 1u);
    EXPECT_TRUE(field.bpItems[0].isMine);
    EXPECT_EQ(field.bpItems[0].amount, 8);

    ItemSprite* gold = dropAndLand(ItemKind::Gold, OwnType::Mine, 30);
    EXPECT_TRUE(onField(gold));
    ItemSprite* nobodys = dropAndLand(ItemKind::Apple, OwnType::Nobody);
    EXPECT_TRUE(onField(nobodys));
    EXPECT_EQ(field.collected.size(), 1u);

    field.vs = true;
    field.state.rs_Gold = 10;
    ItemSprite* vsGold = dropAndLand(ItemKind::Gold, OwnType::Mine, 30);
    EXPECT_FALSE(onField(vsGold));
    EXPECT_EQ(field.state.rs_Gold, 40);
    ItemSprite* rivalMeat = dropAndLand(ItemKind::SmallMeat, OwnType::Enemy);
    EXPECT_FALSE(onField(rivalMeat));
    EXPECT_FALSE(field.bpItems.back().isMine);
    EXPECT_EQ(field.bpItems.back().amount, 10);
    // An enemy's gold is never credited to the player.
    dropAndLand(ItemKind::Gold, OwnType::Enemy, 500);
    EXPECT_EQ(field.state.rs_Gold, 40);
}

// Food gives its base amount plus its bonus as BP; gold stays within 0..999999999 whatever its value.
TEST_F(ItemNodeTest, UseEffects) {
    const std::pair<ItemKind, int32_t> foods[] = {
        {ItemKind::Bread, 5}, {ItemKind::BreadLarge, 20}, {ItemKind::Apple, 8}, {ItemKind::SmallMeat, 10}};
    for (const auto& [kind, base] : foods) {
        EXPECT_TRUE(make(kind, OwnType::Mine, InitType::Plain, 0, 2)->useEffect());
        EXPECT_EQ(field.bpItems.back().amount, base + 2);
    }
    field.state.rs_Gold = item_rules::kGoldCap - 10;
    make(ItemKind::Gold, OwnType::Mine, InitType::Plain, INT_MAX)->useEffect();
    EXPECT_EQ(field.state.rs_Gold, item_rules::kGoldCap);
    field.state.rs_Gold = 5;
    make(ItemKind::Gold, OwnType::Mine, InitType::Plain, INT_MIN)->useEffect();
    EXPECT_EQ(field.state.rs_Gold, 0);

    eng::LogCapture log;
    const std::size_t bp = field.bpItems.size();
    EXPECT_TRUE(make(ItemKind::Heart)->useEffect());
    EXPECT_TRUE(log.contains("ItemSprite::useEffect 에서 예외 발생. kind : 5"));
    EXPECT_EQ(field.bpItems.size(), bp);
}

// The player may not take an enemy's item, gold at the cap, or equipment while holding 250 items.
TEST_F(ItemNodeTest, PickUpCondition) {
    EXPECT_TRUE(make(ItemKind::Apple)->isICanGetCondition());
    EXPECT_FALSE(make(ItemKind::Apple, OwnType::Enemy)->isICanGetCondition());
    field.state.rs_Gold = item_rules::kGoldCap;
    EXPECT_FALSE(make(ItemKind::Gold)->isICanGetCondition());
    EXPECT_TRUE(make(ItemKind::Apple)->isICanGetCondition());
    for (int i = 0; i < state_limits::kItemCapacity; ++i) field.state.myItemArray_MEM.pushBack(record(ItemKind::WoodSword, i, 0));
    EXPECT_FALSE(make(ItemKind::WoodSword)->isICanGetCondition());
    EXPECT_TRUE(make(ItemKind::Apple)->isICanGetCondition());
}

// Taken equipment becomes one record of the player's items and leaves the field; a full inventory
// refuses it and it stays, untaken.
TEST_F(ItemNodeTest, EquipmentIsGrantedOnce) {
    ItemSprite* sword = dropAndLand(ItemKind::BronzeSword, OwnType::Mine);
    ASSERT_EQ(field.state.myItemArray_MEM.size(), 1u);
    const ItemData_MEM* kept = field.state.myItemArray_MEM.at(0);
    EXPECT_EQ(kept->itemKind, toInt(ItemKind::BronzeSword));
    EXPECT_EQ(kept->uniqueID, sword->itemID);
    EXPECT_EQ(kept->bonusLv, sword->bonus);
    EXPECT_EQ(kept->amount, 1);
    EXPECT_FALSE(onField(sword));
    seconds(1.0f);
    EXPECT_EQ(field.state.myItemArray_MEM.size(), 1u);

    while (field.state.myItemArray_MEM.size() < static_cast<std::size_t>(state_limits::kItemCapacity))
        field.state.myItemArray_MEM.pushBack(record(ItemKind::WoodSword, 9000, 0));
    ItemSprite* refused = dropAndLand(ItemKind::WoodShield, OwnType::Mine);
    EXPECT_TRUE(onField(refused));
    EXPECT_EQ(field.state.myItemArray_MEM.size(), static_cast<std::size_t>(state_limits::kItemCapacity));
}

// A Wood Sword with bonus 2 raises att_EQ by 22 on the unit and on its card; taking it off lowers both.
TEST_F(ItemNodeTest, EquipmentBonusOnUnitAndCard) {
    UnitSprite* u = unitOnCard();
    ItemSprite* sword = ItemSprite::create(true, nullptr, OwnType::Mine, InitType::Clipped, record(ItemKind::WoodSword, 1, 2));
    sword->runEquipEff(true, u);
    EXPECT_EQ(u->att_EQ, 22);
    EXPECT_EQ(u->curCdMEM->att_EQ, 22);
    sword->runEquipEff(false, u);
    EXPECT_EQ(u->att_EQ, 0);
    EXPECT_EQ(u->curCdMEM->att_EQ, 0);

    ItemSprite* shield = ItemSprite::create(true, nullptr, OwnType::Mine, InitType::Clipped, record(ItemKind::WoodShield, 2, INT_MAX));
    shield->runEquipEff(true, u);
    EXPECT_EQ(u->def_EQ, INT_MAX);  // a stored bonus that large saturates instead of wrapping

    eng::LogCapture log;
    make(ItemKind::Apple)->runEquipEff(true, u);
    EXPECT_TRUE(log.contains("itEffType 의 범위 에러 발생 : 1"));
    make(ItemKind::Apple)->runEquipEff(true, nullptr);
    EXPECT_TRUE(log.contains("_unit 이 NULL"));
}

// doEquip changes the bonuses only when the unit's list really changes.
TEST_F(ItemNodeTest, EquipTwiceAddsOnceAndUnequipNeedsAnEquippedPiece) {
    UnitSprite* u = unitOnCard();
    ItemData_MEM* sword = record(ItemKind::WoodSword, 40, 0);
    u->doEquip(true, sword);
    u->doEquip(true, sword);
    EXPECT_EQ(u->att_EQ, 20);
    EXPECT_EQ(u->unitEqArr_MEM.size(), 1u);
    EXPECT_EQ(u->curCdMEM->unitEqArr_MEM.size(), 1u);
    u->doEquip(false, record(ItemKind::WoodShield, 41, 0));
    EXPECT_EQ(u->def_EQ, 0);
    u->doEquip(false, sword);
    u->doEquip(false, sword);
    EXPECT_EQ(u->att_EQ, 0);
    EXPECT_TRUE(u->unitEqArr_MEM.empty());
    EXPECT_TRUE(u->curCdMEM->unitEqArr_MEM.empty());
}

// A unit built on a card holds copies of the card's pieces; taking one off by its record still
// takes its bonus away. A ninth piece does not fit.
TEST_F(ItemNodeTest, UnequipAPieceTheUnitCopiedFromItsCard) {
    ItemData_MEM* shield = record(ItemKind::WoodShield, 7, 1);
    UnitSprite* u = unitOnCard({shield});
    ASSERT_EQ(u->unitEqArr_MEM.size(), 1u);
    ASSERT_NE(u->unitEqArr_MEM.at(0), shield);
    u->def_EQ = 21;
    u->curCdMEM->def_EQ = 21;
    u->doEquip(false, shield);
    EXPECT_EQ(u->def_EQ, 0);
    EXPECT_EQ(u->curCdMEM->def_EQ, 0);
    EXPECT_TRUE(u->curCdMEM->unitEqArr_MEM.empty());

    for (int i = 0; i < CardData_MEM::kEquipCapacity; ++i) u->doEquip(true, record(ItemKind::WoodSword, 100 + i, 0));
    EXPECT_EQ(u->att_EQ, 20 * CardData_MEM::kEquipCapacity);
    u->doEquip(true, record(ItemKind::WoodSword, 200, 0));
    EXPECT_EQ(u->att_EQ, 20 * CardData_MEM::kEquipCapacity);
    EXPECT_EQ(u->unitEqArr_MEM.size(), static_cast<std::size_t>(CardData_MEM::kEquipCapacity));
}

// The lift-area ring grows to 840 s across, fades and goes.
TEST_F(ItemNodeTest, LiftAreaRing) {
    ItemSprite* item = make(ItemKind::Apple, OwnType::Nobody);
    field.layer->addChild(item);
    const std::size_t before = item->getChildrenCount();
    item->showLiftArea();
    ASSERT_EQ(item->getChildrenCount(), before + 1);
    seconds(0.6f);
    bool grown = false;
    for (eng::Node* child : item->getChildren())
        grown |= std::fabs(child->getContentSize().width * child->getScale() - 840 * kScale) < 1;
    EXPECT_TRUE(grown);
    seconds(2.5f);
    EXPECT_EQ(item->getChildrenCount(), before);
}

}  // namespace
