/*
 * Checks the unit rule functions by calling them on plain values and hand-built card and item
 * records, with no screen or fixture involved. Formations go in as a list of slot numbers, become
 * cards, pass through one operation and are read back as slot numbers, so before and after can be
 * compared as plain lists. The remaining tests pin down page arithmetic, touch areas, shown card
 * numbers, equipment previews and the record clock, mostly at the values where a result changes.
 * Each test that creates records declares its PoolDrain first, ahead of the first create call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppUtils.h"
#include "engine/RefVector.h"
#include "state/records/CardData_MEM.h"
#include "tests/state/StateTestUtil.h"
#include "units/rules/BattleReadyRules.h"
#include "units/rules/CardNumbers.h"
#include "content/enums/ItemKind.h"
#include "units/rules/EquipRules.h"
#include "units/rules/FormationRules.h"
#include "units/rules/UnitPageRules.h"

namespace {

namespace pages = unit_page_rules;

// Cards with the given slots (-1: not formed).
eng::RefVector<CardData_MEM> cardsWithSlots(const std::vector<int>& slots) {
    eng::RefVector<CardData_MEM> cards;
    for (int slot : slots) {
        CardData_MEM* card = CardData_MEM::create();
        card->is_Formed = slot >= 0;
        // An unformed card gets index 0, the same number the leader holds, so idxFormed means
        // something only together with is_Formed.
        card->idxFormed = slot < 0 ? 0 : slot;
        cards.pushBack(card);
    }
    return cards;
}

std::vector<int> slotsOf(const eng::RefVector<CardData_MEM>& cards) {
    std::vector<int> slots;
    // Folds an unformed card back to -1 whatever its idxFormed holds, so the index left behind in
    // such a card is not compared.
    for (const CardData_MEM* card : cards) slots.push_back(card->is_Formed ? card->idxFormed : -1);
    return slots;
}

// Forming and unforming keep the slots whole, with the leader at 0 and at most seven, whatever
// the cards held before (a save is mended when it is read, but nothing here relies on that).
TEST(FormationRulesTest, JoinLeaveAndMoveKeepTheSlotsWhole) {
    PoolDrain drain;
    enum Op { Join, Leave, Move };
    struct Case {
        const char* name;
        std::vector<int> before;
        Op op;
        int card;
        int slot;  // Move's target
        std::vector<int> after;
        bool joined;
    };
    // Slots are renumbered from 0 in slot order, with equal slots keeping list order: {2, 2, -1}
    // becomes 0 and 1, and the joining card takes 2. A refused join can still change cards: with
    // nine formed, slots 7 and 8 are unformed and the result is false. Moving slot 3 to 1 pushes
    // the cards in 1 and 2 to 2 and 3, and a target of 9 among three cards ends at slot 2.
    const Case cases[] = {
        {"join the first", {-1, -1}, Join, 1, 0, {-1, 0}, true},
        {"join after the last", {0, 1, -1}, Join, 2, 0, {0, 1, 2}, true},
        {"join a formed card", {0, 1}, Join, 1, 0, {0, 1}, false},
        {"join the eighth", {0, 1, 2, 3, 4, 5, 6, -1}, Join, 7, 0, {0, 1, 2, 3, 4, 5, 6, -1}, false},
        {"join over a gap", {0, 5, -1}, Join, 2, 0, {0, 1, 2}, true},
        {"join past duplicate slots", {2, 2, -1}, Join, 2, 0, {0, 1, 2}, true},
        {"join past nine formed", {0, 1, 2, 3, 4, 5, 6, 7, 8, -1}, Join, 9, 0, {0, 1, 2, 3, 4, 5, 6, -1, -1, -1}, false},
        {"leave the middle", {0, 1, 2}, Leave, 1, 0, {0, -1, 1}, true},
        {"leave the leader", {1, 0, 2}, Leave, 1, 0, {0, -1, 1}, true},
        {"leave with a negative slot about", {-1, 3, 9}, Leave, 1, 0, {-1, -1, 0}, true},
        {"move 3 to 1 of five", {0, 1, 2, 3, 4}, Move, 3, 1, {0, 2, 3, 1, 4}, true},
        {"move 0 to the end", {0, 1, 2}, Move, 0, 9, {2, 0, 1}, true},
        {"move an unformed card", {0, -1}, Move, 1, 0, {0, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RefVector<CardData_MEM> cards = cardsWithSlots(c.before);
        CardData_MEM* card = cards.at(static_cast<std::size_t>(c.card));
        // Join is the one operation that reports a result, so rows for Leave and Move have to
        // expect true.
        bool joined = true;
        switch (c.op) {
            case Join: joined = formation_rules::join(cards, card); break;
            case Leave: formation_rules::leave(cards, card); break;
            case Move: formation_rules::moveTo(cards, card, c.slot); break;
        }
        EXPECT_EQ(joined, c.joined);
        EXPECT_EQ(slotsOf(cards), c.after);
    }
    EXPECT_EQ(formation_rules::leader(cardsWithSlots({-1, -1})), nullptr);
    // The leader is found by its slot and not by its place in the list: the card at index 2 holds
    // slot 0.
    const eng::RefVector<CardData_MEM> cards = cardsWithSlots({2, -1, 0});
    EXPECT_EQ(formation_rules::leader(cards), cards.at(2));
    EXPECT_FALSE(formation_rules::join(cards, nullptr));
}

TEST(UnitPageRulesTest, PagesCountWrapAndRange) {
    // A page holds 16 cards and the count rounds up, so 17 cards need two pages and 250 need 16
    // (15 full ones and 10 cards over). No cards still give one page, which keeps a valid page
    // number to show.
    EXPECT_EQ(pages::maxPage(0), 1);
    EXPECT_EQ(pages::maxPage(16), 1);
    EXPECT_EQ(pages::maxPage(17), 2);
    EXPECT_EQ(pages::maxPage(250), 16);
    EXPECT_EQ(pages::previousPage(1, 3), 3);
    EXPECT_EQ(pages::nextPage(3, 3), 1);
    EXPECT_EQ(pages::nextPage(1, 1), 1);
    // Selling the only card of the last page leaves the screen on an empty page: 2 of 1.
    EXPECT_EQ(pages::nextPage(2, 1), 1);
    // Ranges are half open and count from 0. Page 2 of 16 cards is empty, its first equal to its
    // end, while page 2 of 17 cards is [16, 17), the single card at index 16.
    const pages::PageRange past = pages::pageRange(2, 16);
    EXPECT_EQ(past.first, past.end);
    const pages::PageRange last = pages::pageRange(2, 17);
    EXPECT_EQ(last.first, 16u);
    EXPECT_EQ(last.end, 17u);
}

// The hit areas at their edges (s = 1, origins at 0): inside on the edge, outside past it.
TEST(UnitPageRulesTest, HitAreasIncludeTheirEdges) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and must spell out their
        // origin and scale themselves.
        bool (*test)(eng::Vec2);
        eng::Vec2 inside, outside;
    };
    // Y grows upwards, and not every box is centred on its origin: the icon's starts at y = 0 and
    // extends up, so {-116, 0} hits and {0, -1} misses. The grid spans from its first icon to its
    // last plus margins: 193.5 at each side (726 + 193.5 = 919.5), 197.5 above the first and 45.5
    // below the last (-456 - 45.5 = -501.5).
    const Case cases[] = {
        {"icon", [](eng::Vec2 t) { return pages::hitsIcon({0, 0}, t, 1); }, {116, 152}, {0, -1}},
        {"icon side", [](eng::Vec2 t) { return pages::hitsIcon({0, 0}, t, 1); }, {-116, 0}, {117, 10}},
        {"card", [](eng::Vec2 t) { return pages::hitsCard({0, 0}, t, 1); }, {260, -420}, {261, 0}},
        {"button", [](eng::Vec2 t) { return pages::hitsButton({0, 0}, t, 1); }, {76, -76}, {0, 77}},
        {"trash can", [](eng::Vec2 t) { return pages::hitsTrashCan({0, 0}, t, 1); }, {60, 64}, {61, 0}},
        // The column reaches 168 above slot 0 and 972 below it (slot 6 is 912 below).
        {"column top", [](eng::Vec2 t) { return pages::inFormationColumn({0, 0}, t, 1); }, {132, 168}, {0, 169}},
        {"column bottom", [](eng::Vec2 t) { return pages::inFormationColumn({0, 0}, t, 1); }, {-132, -972}, {0, -973}},
        {"grid", [](eng::Vec2 t) { return pages::inPageGrid({0, 0}, {726, -456}, t, 1); }, {-193.5f, 197.5f},
         {0, 198}},
        {"grid bottom", [](eng::Vec2 t) { return pages::inPageGrid({0, 0}, {726, -456}, t, 1); }, {919.5f, -501.5f},
         {919.7f, -400}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.test(c.inside)) << c.name;
        EXPECT_FALSE(c.test(c.outside)) << c.name;
    }
    // The threshold is 14 times the scale, taken on each axis apart: {13.9, -13.9} is over 19 long
    // yet no drag, while 14 along one axis is. At scale 0.6667 the limit is about 9.33, between
    // the 9 and 9.34 tried here.
    EXPECT_FALSE(pages::isDrag({13.9f, -13.9f}, 1));
    EXPECT_TRUE(pages::isDrag({0, -14}, 1));
    EXPECT_FALSE(pages::isDrag({9, 9}, 0.6667f));
    EXPECT_TRUE(pages::isDrag({9.34f, 0}, 0.6667f));
}

// Where a carried page icon goes back: over an icon, and on the page buttons.
TEST(UnitPageRulesTest, InsertPlaces) {
    PoolDrain drain;
    // The result is the index of the card to insert before, counted while the carried card is
    // still in the list. Where that would be the carried card itself, the next index is given
    // instead, which leaves the order as it was: 6 for card 5 over itself, 7 for card 6 dropped
    // right of card 5.
    EXPECT_EQ(pages::insertIndexOverIcon(5, 5, true), 6u);   // its own icon
    EXPECT_EQ(pages::insertIndexOverIcon(5, 2, true), 5u);   // left of another
    EXPECT_EQ(pages::insertIndexOverIcon(5, 2, false), 6u);  // right of another
    EXPECT_EQ(pages::insertIndexOverIcon(5, 6, false), 7u);  // right of the icon before it
    EXPECT_EQ(pages::insertBeforeOnLeftButton(16), std::optional<std::size_t>(15));
    EXPECT_EQ(pages::insertBeforeOnLeftButton(0), std::nullopt);
    // The answer is 33 and not 32 because taking out a card at or before 31 shifts the later ones
    // down by one; it then lands at index 32, the first place of the third page. From 39, the last
    // card, it wraps to the front. From 38 the sum is 40, where no card exists to go before.
    EXPECT_EQ(pages::insertBeforeOnRightButton(31, 40), std::optional<std::size_t>(33));
    EXPECT_EQ(pages::insertBeforeOnRightButton(39, 40), std::optional<std::size_t>(0));
    EXPECT_EQ(pages::insertBeforeOnRightButton(38, 40), std::nullopt);

    eng::RefVector<CardData_MEM> cards = cardsWithSlots({-1, -1, -1, -1});
    // Remembers the cards in their first order, since the moves below reorder the list itself.
    std::vector<CardData_MEM*> was(cards.begin(), cards.end());
    pages::moveBefore(cards, was[3], was[1]);
    EXPECT_EQ(std::vector<CardData_MEM*>(cards.begin(), cards.end()), (std::vector<CardData_MEM*>{was[0], was[3], was[1], was[2]}));
    // A null target means the end of the list.
    pages::moveBefore(cards, was[0], nullptr);
    EXPECT_EQ(cards.back(), was[0]);
    // Moving a card before itself must neither drop nor duplicate it.
    pages::moveBefore(cards, was[2], was[2]);
    EXPECT_EQ(cards.size(), 4u);
}

// The card's numbers: shown totals held within int32 whatever the stored values.
TEST(CardNumbersTest, ParamsPricesAndTierWords) {
    PoolDrain drain;
    CardData_MEM* card = CardData_MEM::create();
    card->curHP = 250;
    card->maxHP = 300;
    card->hp_EQ = 30;
    // The sum would be 2147484000, above the int32 limit, so the shown total stops at 2147483647.
    // The attack values below do the same at the lower end.
    card->maxMP = 2147483000;
    card->mp_EQ = 1000;
    card->att = -2147483000;
    card->att_EQ = -1000;
    card->lvHP = 4;
    card->maxLvHP = 30;
    const card_numbers::Params p = card_numbers::paramsOf(*card);
    EXPECT_EQ(p[0], 250);
    EXPECT_EQ(p[1], 330);
    EXPECT_EQ(p[3], 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(p[4], -2147483647 - 1);
    EXPECT_EQ(p[7], 4);
    EXPECT_EQ(p[8], 30);
    const card_numbers::LevelUpPrices prices = card_numbers::levelUpPricesOf(*card, UnitTier::Normal);
    // The price follows the total with its equipment bonus, 300 + 30, and not the bare 300.
    EXPECT_EQ(prices[0], AppUtils::getReqGoldLvUp(EffMaxHp, 330, UnitTier::Normal));
    // Entries 3 to 7 map to 0 to 4 by taking off 3; the neighbours on both sides give -1.
    EXPECT_EQ(card_numbers::levelUpIndex(3), 0);
    EXPECT_EQ(card_numbers::levelUpIndex(7), 4);
    EXPECT_EQ(card_numbers::levelUpIndex(2), -1);
    EXPECT_EQ(card_numbers::levelUpIndex(8), -1);
    EXPECT_STREQ(card_numbers::tierWordOf(0).text, "Normal");
    EXPECT_EQ(card_numbers::tierWordOf(4).colour, 6);
    // Tiers outside the known range get a blank word and colour 0 instead of reading past the
    // table.
    EXPECT_STREQ(card_numbers::tierWordOf(6).text, " ");
    EXPECT_EQ(card_numbers::tierWordOf(-1).colour, 0);
}

TEST(CardNumbersTest, TheLevelCapOfEachStat) {
    PoolDrain drain;
    CardData_MEM* card = CardData_MEM::create();
    card->lvHP = 3;
    card->maxLvHP = 3;
    card->lvMP = 2;
    card->maxLvMP = 3;
    card->lvAtt = 4;  // past the cap, as a stored save may hold
    card->maxLvAtt = 3;
    // The cap is reached at equality and stays reached above it, so a test for equality alone
    // would let the attack level of 4 against 3 keep rising.
    EXPECT_TRUE(card_numbers::isAtLevelCap(*card, EffMaxHp));
    EXPECT_FALSE(card_numbers::isAtLevelCap(*card, EffMaxMp));
    EXPECT_TRUE(card_numbers::isAtLevelCap(*card, EffAttack));
    EXPECT_TRUE(card_numbers::isAtLevelCap(*card, EffGold));  // no stat: nothing to gain
}

TEST(EquipRulesTest, SlotPlacesPagesAndThePreview) {
    PoolDrain drain;
    namespace rules = equip_rules;
    // Side slots lie 320 left or right of the panel's centre and 255 above or below it, the helm
    // 85 above; a consumable sits on the centre itself.
    const eng::Vec2 panel(490, 700);
    const struct {
        ItemType type;
        eng::Vec2 at;
    } slots[] = {
        {ItemType::Sword, {170, 955}},   {ItemType::Shoes, {170, 445}}, {ItemType::Shield, {810, 955}},
        {ItemType::Accessory, {810, 445}}, {ItemType::Helm, {170, 785}}, {ItemType::Consumable, {490, 700}},
    };
    for (const auto& slot : slots) EXPECT_EQ(rules::slotPosition(panel, slot.type, 1.0f), slot.at) << static_cast<int>(slot.type);
    // Kept 72 s from the lower left corner.
    EXPECT_EQ(rules::slotPosition(eng::Vec2(100, 100), ItemType::Shoes, 1.0f), eng::Vec2(72, 72));

    // Unlike the card pages, a full page here already opens the next: the counts fit count / 5 +
    // 1, so 4 items give one page, 5 give two and 10 give three.
    const int32_t pages[] = {1, 1, 1, 2, 2, 3};
    const std::size_t counts[] = {0, 1, 4, 5, 9, 10};
    for (std::size_t i = 0; i < std::size(counts); ++i) EXPECT_EQ(rules::maxPage(counts[i]), pages[i]) << counts[i];
    EXPECT_EQ(rules::turnedPage(1, 3, true), 3);
    EXPECT_EQ(rules::turnedPage(3, 3, false), 1);
    EXPECT_EQ(rules::turnedPage(2, 3, false), 3);

    CardData_MEM* card = CardData_MEM::create();
    card->att = 100;
    // Must agree with the worn sword added below, because the preview takes that sword's 20 back
    // out of this bonus.
    card->att_EQ = 20;
    card->def = 50;
    auto record = [](ItemKind kind, int32_t bonus) {
        ItemData_MEM* item = ItemData_MEM::create();
        item->itemKind = toInt(kind);
        item->bonusLv = bonus;
        return item;
    };
    card->unitEqArr_MEM.pushBack(record(ItemKind::WoodSword, 0));  // the worn sword: ATT + 20
    const card_numbers::StatTotals better = rules::expectedStats(*card, *record(ItemKind::BronzeSword, 4));
    // 100 + 20, less the worn sword's 20, plus the new one's 24. Defence has no part in a sword
    // swap and stays at 50.
    EXPECT_EQ(better[2], 124);
    EXPECT_EQ(better[3], 50);
    const card_numbers::StatTotals shield = rules::expectedStats(*card, *record(ItemKind::WoodShield, 1));
    EXPECT_EQ(shield[2], 120);  // nothing of another type comes off
    // 50 + 21 from the shield, with no worn shield to take off.
    EXPECT_EQ(shield[3], 71);
    EXPECT_EQ(rules::factsOf(*record(ItemKind::None, 3)).type, ItemType::None);

    // The first argument is the current value and the second the expected one: grey for no change,
    // green for a gain, red for a loss. The current value turns yellow when the two differ.
    EXPECT_EQ(rules::expectedColour(5, 5), eng::Color3B(200, 200, 200));
    EXPECT_EQ(rules::expectedColour(5, 9), eng::Color3B(0, 255, 0));
    EXPECT_EQ(rules::expectedColour(5, 1), eng::Color3B(255, 0, 0));
    EXPECT_EQ(rules::currentColour(5, 1), eng::Color3B(255, 255, 0));
    EXPECT_EQ(rules::currentColour(5, 5), eng::Color3B(200, 200, 200));
}

TEST(BattleReadyRulesTest, RecordClockAndBadge) {
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. The outer parentheses keep
    // the preprocessor from splitting the macro's arguments at the commas inside the braces.
    EXPECT_EQ(battle_ready_rules::recordClockOf(3725), (battle_ready_rules::RecordClock{1, 2, 5}));
    EXPECT_EQ(battle_ready_rules::recordClockOf(59), (battle_ready_rules::RecordClock{0, 0, 59}));
    // Equal values show the badge except when both are zero, so a run of no length does not count
    // as a record.
    EXPECT_FALSE(battle_ready_rules::showsNewRecord(0, 0));
    EXPECT_TRUE(battle_ready_rules::showsNewRecord(10, 10));
    EXPECT_FALSE(battle_ready_rules::showsNewRecord(10, 9));
}

}  // namespace
