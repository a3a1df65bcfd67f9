/*
 * Builds units through UnitSprite::create, directly or by the fixture's helpers, and checks what
 * the unit and its card hold afterward. A filled card is the source of the unit's values, an empty
 * card is filled from the roster entry of its kind during the build, and without a card the kind,
 * level, HP and MP arguments decide. Later tests look at what the mode adds, such as battle links,
 * bars and marks, and at kinds or skeletons that cannot be loaded. New objects belong to the pool
 * until a frame runs, so a test that steps frames must hold what it still reads, by retain or a
 * parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/records/UnitLevelUp.h"
#include "content/roster/UnitRoster.h"
#include "engine/LogCapture.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/UnitFixture.h"

namespace {

using Stats = std::vector<int32_t>;

// Flattens a card into one list so that a single comparison covers its kind, stats, levels,
// formation and equipment bonuses. A unit can be passed wherever a card is expected, so the same
// list serves both. The item records are not in it, which is why the tests compare unitEqArr_MEM
// apart.
Stats statsOf(const CardData_MEM& c) {
    return {c.unitKind, c.maxHP, c.maxMP, c.curHP, c.curMP, c.att, c.def, c.luck, c.maxLvHP, c.lvHP, c.maxLvMP,
            c.lvMP, c.maxLvAtt, c.lvAtt, c.maxLvDef, c.lvDef, c.maxLvLuck, c.lvLuck, c.is_Formed, c.idxFormed,
            c.hp_EQ, c.mp_EQ, c.att_EQ, c.def_EQ, c.luck_EQ};
}

// The bonus level of 2 is a mark: a test reads it back to see that a build left the card's own
// record alone.
ItemData_MEM* item(int32_t kind, int32_t id) {
    ItemData_MEM* it = ItemData_MEM::create();
    it->itemKind = kind;
    it->uniqueID = id;
    it->amount = 1;
    it->bonusLv = 2;
    return it;
}

// A filled card of an Old Barbarian with two equipped swords and a formation slot.
CardData_MEM* filledCard() {
    // HP 300 of 420 and MP 20 of 60 are partly used up, so a build that refilled them or took them
    // from the roster would show in the comparison.
    CardData_MEM* c = CardData_MEM::create();
    c->unitKind = 2;
    c->maxHP = 420, c->maxMP = 60, c->curHP = 300, c->curMP = 20, c->att = 44, c->def = 3, c->luck = 5;
    c->maxLvHP = 120, c->lvHP = 4, c->maxLvMP = 70, c->lvMP = 2, c->maxLvAtt = 100, c->lvAtt = 3;
    c->maxLvDef = 100, c->lvDef = 1, c->maxLvLuck = 70, c->lvLuck = 1;
    c->is_Formed = 1, c->idxFormed = 2, c->att_EQ = 40;
    c->unitEqArr_MEM.pushBack(item(10001, 11));
    c->unitEqArr_MEM.pushBack(item(10003, 12));
    return c;
}

class UnitCreationTest : public UnitFixture {};

// Runs the same build twice, once for data only and once in full, against a snapshot taken before
// the first. The card must come through unchanged, so the second pass starts from the same values.
TEST_F(UnitCreationTest, RosterReadsLeaveTheCardAndItsItemRecordsAsTheyAre) {
    CardData_MEM* card = filledCard();
    const std::vector<ItemData_MEM*> records(card->unitEqArr_MEM.begin(), card->unitEqArr_MEM.end());
    const Stats before = statsOf(*card);
    for (bool dataOnly : {true, false}) {
        UnitSprite* u = UnitSprite::create(dataOnly, card, -1, LangType::English, BtType::DisplayOnly, nullptr, 0,
                                           UnitKind::Farmer, card->curHP, card->curMP, true, false, false);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(statsOf(*u), before);  // the card's kind and values, not the kind argument
        ASSERT_EQ(u->unitEqArr_MEM.size(), 2u);
        // The pointers must differ while the ids agree, so that a change to the unit's equipment
        // stays off the card's records.
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NE(u->unitEqArr_MEM.at(i), records[i]) << "the unit holds copies";
            EXPECT_EQ(u->unitEqArr_MEM.at(i)->uniqueID, records[i]->uniqueID);
        }
        EXPECT_EQ(statsOf(*card), before);
        ASSERT_EQ(card->unitEqArr_MEM.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(card->unitEqArr_MEM.at(i), records[i]) << "same records";
        EXPECT_EQ(records[0]->bonusLv, 2);
    }
}

// The first build on an empty card writes the roster values into the card itself, and the unit
// then holds the same ones. The item put on before the build must survive that filling as the same
// object.
TEST_F(UnitCreationTest, AnEmptyCardTakesTheRosterValuesOfItsKindAndKeepsItsItems) {
    CardData_MEM* card = CardData_MEM::create();
    card->setValueEmpty();
    card->unitKind = 2;
    ItemData_MEM* sword = item(10001, 31);
    card->unitEqArr_MEM.pushBack(sword);
    // HP and MP of -1 ask for full values, which is why the card's current HP is expected at the
    // roster maximum. Farmer is only a decoy, since the card's kind 2 decides.
    UnitSprite* u = UnitSprite::create(true, card, -1, LangType::English, BtType::DisplayOnly, nullptr, 0,
                                       UnitKind::Farmer, -1, -1, true, false, false);
    ASSERT_NE(u, nullptr);
    // The expected stats come from the roster in the same mode and language as the build, so a
    // change of balance does not break them. Luck and the level fields are checked against fixed
    // numbers.
    const UnitClassData d = makeClassData(UnitKind::OldBarbarian, BtType::DisplayOnly, LangType::English);
    EXPECT_EQ(card->maxHP, d.maxHP);
    EXPECT_EQ(card->curHP, d.maxHP);
    EXPECT_EQ(card->curMP, d.maxMP);
    EXPECT_EQ(card->att, d.att);
    EXPECT_EQ(card->luck, 0);
    EXPECT_EQ(card->maxLvHP, 120);
    EXPECT_EQ(card->lvHP, 1);
    EXPECT_EQ(card->lvLuck, 1);
    EXPECT_FALSE(card->isValueEmpty());
    ASSERT_EQ(card->unitEqArr_MEM.size(), 1u);
    EXPECT_EQ(card->unitEqArr_MEM.at(0), sword);
    EXPECT_EQ(statsOf(*u), statsOf(*card));
}

// The starting cards stay empty until a unit is first built on them, also in the formation.
TEST_F(UnitCreationTest, AnEmptyFormedCardKeepsItsFormationSlot) {
    // The formation fields are set after setValueEmpty, so the card is empty in its values yet
    // holds slot 3. Filling it must leave these two fields alone.
    CardData_MEM* card = CardData_MEM::create();
    card->setValueEmpty();
    card->unitKind = 40;
    card->is_Formed = 1;
    card->idxFormed = 3;
    ASSERT_NE(UnitSprite::create(true, card, 1, LangType::English, BtType::DisplayOnly, nullptr, 0, UnitKind::Farmer,
                                 0, 0, true, false, false),
              nullptr);
    EXPECT_FALSE(card->isValueEmpty());
    EXPECT_EQ(card->is_Formed, 1);
    EXPECT_EQ(card->idxFormed, 3);
}

TEST_F(UnitCreationTest, HpAndMpOfZeroOrLessMeanFullAndAFilledCardComesBackFull) {
    struct Case {
        int32_t hp, mp, wantHP, wantMP;
    };
    const int32_t maxHP = makeClassData(UnitKind::Soldier, BtType::Lane, LangType::English).maxHP;
    // HP 0 and MP -3 count as not given and become the maximum, 50 MP for the Soldier; 30 and 7
    // are above zero and taken as they stand.
    for (const Case& c : {Case{0, -3, maxHP, 50}, Case{30, 7, 30, 7}}) {
        UnitSprite* v = UnitSprite::create(true, nullptr, 0, LangType::English, BtType::Lane, nullptr, 0,
                                           UnitKind::Soldier, c.hp, c.mp, true, false, false);
        EXPECT_EQ(v->curHP, c.wantHP);
        EXPECT_EQ(v->curMP, c.wantMP);
    }
    CardData_MEM* card = filledCard();
    card->curHP = 0;
    // With a card the two 99s are ignored. The card's HP of 0 is raised to its maximum of 420, in
    // the unit and in the card as well, while its MP of 20 is above zero and stays.
    UnitSprite* u = UnitSprite::create(true, card, -1, LangType::English, BtType::Lane, nullptr, 0, UnitKind::Farmer,
                                       99, 99, true, false, false);
    EXPECT_EQ(u->curHP, 420) << "the card's HP replaces the argument";
    EXPECT_EQ(u->curMP, 20);
    EXPECT_EQ(card->curHP, 420);
}

TEST_F(UnitCreationTest, TheLevelArgumentGrowsEveryStatWithoutACard) {
    // Levels 0 and -1 add nothing: the five stats stay at level 1, which makes the sum 5.
    for (int32_t level : {0, -1}) {
        UnitSprite* u = UnitSprite::create(true, nullptr, level, LangType::English, BtType::Lane, nullptr, 0,
                                           UnitKind::OldBarbarian, 0, 0, false, false, false);
        EXPECT_EQ(u->lvHP + u->lvMP + u->lvAtt + u->lvDef + u->lvLuck, 5) << level;
    }
    // The expected growth is made by the level rule itself: a unit built at level 0 lends its
    // starting stats, and tryLvUP raises them by three levels each. copyStats has to come first,
    // since the level-up works on the values already in the card. The argument counts levels
    // added, so 3 ends at level 4.
    CardData_MEM* expected = CardData_MEM::create();
    UnitSprite* fresh = UnitSprite::create(true, nullptr, 0, LangType::English, BtType::Lane, nullptr, 0,
                                           UnitKind::OldBarbarian, 0, 0, false, false, false);
    expected->copyStats(fresh);
    ASSERT_TRUE(tryLvUP(*expected, 3, 3, 3, 3, 3));
    UnitSprite* u = UnitSprite::create(true, nullptr, 3, LangType::English, BtType::Lane, nullptr, 0,
                                       UnitKind::OldBarbarian, 0, 0, false, false, false);
    EXPECT_EQ(u->lvHP, 4);
    EXPECT_EQ(u->lvLuck, 4);
    EXPECT_EQ(u->maxHP, expected->maxHP);
    EXPECT_GT(u->maxHP, fresh->maxHP);
    EXPECT_EQ(u->curHP, u->maxHP);
    EXPECT_EQ(u->att, expected->att);
    EXPECT_EQ(u->baseAtt, u->att);
}

// The helper's units draw their ids from 1 to 32000, while an id passed in, here 5555, is kept.
TEST_F(UnitCreationTest, IdsAreDrawnUniqueWithinTheBattleAndGivenIdsStay) {
    FakeField field;
    UnitSprite* given = unit(UnitKind::Soldier, BtType::Lane, &field);
    EXPECT_GE(given->theID, 1);
    EXPECT_LE(given->theID, 32000);
    UnitSprite* mission = UnitSprite::create(true, nullptr, 1, LangType::English, BtType::Lane, &field, 5555,
                                             UnitKind::Soldier, 0, 0, true, true, false);
    EXPECT_EQ(mission->theID, 5555);

    // Seeding twice with 3 makes the draw known beforehand. The formula must match the one
    // creation uses: a random value of 0.5 would give 1 + 16000 = 16001. With that id taken the
    // unit has to draw again. This relies on the id being the first random number that creation
    // asks for.
    eng::Random::instance().seed(3);
    const int32_t firstDraw = 1 + static_cast<int32_t>(eng::Random::instance().random01() * 32000.0f);
    eng::Random::instance().seed(3);
    field.takenIds = {firstDraw};
    EXPECT_NE(unit(UnitKind::Soldier, BtType::Lane, &field)->theID, firstDraw);

    field.takenIds.clear();
    field.allIdsBut = 17;  // a crowded battle: the last free id is found
    EXPECT_EQ(unit(UnitKind::Soldier, BtType::Lane, &field)->theID, 17);
}

// Follows the holds on the card. After the build there are the pool's, the test's and the unit's;
// the frame drops the pool's and leaves 2, and the unit's end leaves 1.
TEST_F(UnitCreationTest, TheUnitKeepsItsCardAliveWhileItPointsAtIt) {
    CardData_MEM* card = filledCard();
    card->retain();  // the test's own hold, to watch the count
    UnitSprite* u = UnitSprite::create(false, card, -1, LangType::English, BtType::Lane, nullptr, 0, UnitKind::Farmer,
                                       0, 0, true, false, false);
    // Without this hold the pool would free the unit too in the next frame, because it has no
    // parent, and the reads below would touch a dead object.
    u->retain();
    frames(1);  // the pool lets go of the card
    EXPECT_EQ(card->getReferenceCount(), 2u);
    EXPECT_EQ(u->curCdMEM, card);
    // This was the last hold on the unit, so it is destroyed here and gives up its card.
    u->release();
    EXPECT_EQ(card->getReferenceCount(), 1u);
    card->release();
}

TEST_F(UnitCreationTest, ADisplayOnlyReadHasValuesTextsAndSizesButNoPictures) {
    UnitSprite* u = readOf(UnitKind::Farmer, LangType::Korean);
    const UnitClassData d = makeClassData(UnitKind::Farmer, BtType::DisplayOnly, LangType::Korean);
    EXPECT_EQ(u->skell_Node, nullptr);
    EXPECT_EQ(u->hpBar_Base, nullptr);
    EXPECT_EQ(u->hpBar_Fill, nullptr);
    EXPECT_EQ(u->avoidOkSpr, nullptr);
    // The action node is the exception among the nodes checked here: it exists even when nothing
    // is drawn.
    EXPECT_NE(u->actionNode, nullptr);
    EXPECT_EQ(u->str_Name, "Farmer");
    EXPECT_EQ(u->str_Saying, d.str_Saying);
    EXPECT_EQ(u->str_SkillDesc, d.str_SkillDesc);
    EXPECT_EQ(u->att, 5);
    EXPECT_FLOAT_EQ(u->skillDelayTime, 6.0f);
    // A new unit starts with its full number of skill uses and with a whole skill delay still to
    // wait, 6 s for the Farmer.
    EXPECT_EQ(u->cnt_SkillLeft, d.max_CtSkill);
    EXPECT_FLOAT_EQ(u->curCtSkl, 6.0f);
    EXPECT_EQ(u->cost_BP, d.cost_BP);
    // Sizes are cut to whole numbers after scaling. At a kScale of 0.5, for example, 312 x 0.5 x
    // 0.6 is 93.6 and gives a body height of 93.
    EXPECT_EQ(u->halfWidth, static_cast<int32_t>(120 * kScale * 0.6f));
    EXPECT_EQ(u->bodyHeight, static_cast<int32_t>(312 * kScale * 0.6f));
    EXPECT_FLOAT_EQ(u->screenScale, kScale);
    EXPECT_FALSE(u->isWide);
    EXPECT_FALSE(u->is_Created);
    EXPECT_GT(u->turnDelayTime, 1.1f);
    EXPECT_FLOAT_EQ(u->avoidDelayTime, u->turnDelayTime / 2);
    EXPECT_EQ(u->getParent(), nullptr);
}

// battleBaseLayer keeps the battle that was passed in even for a display-only unit. Of the modes
// tried here, only Lane sets battleLayer and only Duel sets duelLayer.
TEST_F(UnitCreationTest, ModesOtherThanLaneAndDuelLogAndLinkNoBattle) {
    FakeField field;
    eng::LogCapture log;
    UnitSprite* shown = unit(UnitKind::Farmer, BtType::DisplayOnly, &field);
    EXPECT_TRUE(log.contains("UnitSprite_createUnit - 예외 케이스 발생! btType 이 없다"));
    EXPECT_EQ(shown->battleBaseLayer, &field);
    EXPECT_EQ(shown->battleLayer, nullptr);
    EXPECT_EQ(shown->duelLayer, nullptr);
    UnitSprite* lane = unit(UnitKind::Farmer, BtType::Lane, &field);
    EXPECT_EQ(lane->battleLayer, &field);
    EXPECT_EQ(lane->duelLayer, nullptr);
    FakeDuelField duelField;
    UnitSprite* duel = unit(UnitKind::Farmer, BtType::Duel, &duelField);
    EXPECT_EQ(duel->duelLayer, static_cast<FieldDuel*>(&duelField));
    EXPECT_EQ(duel->battleLayer, nullptr);
    // The mode alone is not enough for the duel link: the field passed here is a lane battle, so
    // the link stays null instead of pointing at an object of another type.
    EXPECT_EQ(unit(UnitKind::Farmer, BtType::Duel, &field)->duelLayer, nullptr) << "a battle that is no duel screen";
}

// Party units do have bars, only hidden and switched off, whereas a display-only read has none.
// The avoid marks come with the duel and start hidden.
TEST_F(UnitCreationTest, ModeExtrasPartyBarsOffAndDuelAvoidMarks) {
    UnitSprite* party = unit(UnitKind::Soldier, BtType::Party);
    EXPECT_TRUE(party->isBarOff);
    EXPECT_TRUE(party->isMuted);
    for (eng::Sprite* bar : {party->hpBar_Base, party->hpBar_Trail, party->hpBar_Fill}) {
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->isVisible());
    }
    EXPECT_EQ(party->avoidOkSpr, nullptr);
    EXPECT_TRUE(unit(UnitKind::Soldier, BtType::Party, nullptr, true, false, true)->isMuted) << "a party read too";
    EXPECT_FALSE(unit(UnitKind::Soldier, BtType::Lane)->isMuted);

    UnitSprite* duel = unit(UnitKind::Soldier, BtType::Duel);
    // The marks are children of the unit and so follow it wherever it moves.
    for (eng::Sprite* mark : {duel->avoidOkSpr, duel->avoidBadSpr}) {
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(mark->isVisible());
        EXPECT_EQ(mark->getLocalZOrder(), 10);
        EXPECT_EQ(mark->getParent(), duel);
        EXPECT_FLOAT_EQ(mark->getScale(), 2 * kScale);
    }
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("UI/missionUI/mission_ok.png"));
    EXPECT_FALSE(duel->isBarOff);
}

// Kind 68 has no roster entry, so the unit gets fallback values, 80 HP among them, and an empty
// skeleton folder, which leaves it without skeleton and shadow. It must still finish appearing,
// because damageJudge refuses hits on a unit that has not appeared.
TEST_F(UnitCreationTest, AKindWithoutEntryStillAppearsAndCanBeHit) {
    eng::LogCapture log;
    UnitSprite* u = staged(unit(static_cast<UnitKind>(68), BtType::Lane, nullptr, false));
    EXPECT_TRUE(log.contains("UnitSprite_InitClassData 중 범위 에러 발생 : kind - 68"));
    EXPECT_TRUE(log.contains("UnitSprite::attachSpineData -  str_Folder:  , kind : 68"));
    EXPECT_EQ(u->skell_Node, nullptr);
    EXPECT_EQ(u->shadowSpr, nullptr);
    EXPECT_EQ(u->maxHP, 80);
    ASSERT_NE(u->hpBar_Fill, nullptr);
    seconds(1.1f);
    EXPECT_TRUE(u->is_Created);
    EXPECT_EQ(u->hpBar_Fill->getOpacity(), 255);
}

TEST_F(UnitCreationTest, MissingSkeletonFilesGiveAStandInThatAppears) {
    // The capture has to be in place before the unit is built, since the line it looks for is
    // logged meanwhile. Unlike an unknown kind, a known one whose files are missing gets a node,
    // even though that line speaks of NULL.
    eng::LogCapture log;
    UnitSprite* u = staged(unit(UnitKind::Soldier, BtType::Lane));
    ASSERT_NE(u->skell_Node, nullptr);
    EXPECT_TRUE(u->skell_Node->isStandIn());
    EXPECT_TRUE(log.contains("UnitSprite::attachSpineData - skell_Node 세팅 싪패 - NULL 임"));
    seconds(1.1f);
    EXPECT_TRUE(u->is_Created);
    EXPECT_EQ(u->skell_Node->getOpacity(), 255);
}

}  // namespace
