#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/LogCapture.h"
#include "tests/actors/SkillFixture.h"

namespace {

class SkillEffectsTest : public SkillFixture {
protected:
    int textsOf(const std::string& text) const {
        int n = 0;
        for (const FakeField::Text& t : field.strings) n += t.text == text;
        return n;
    }
};

// Types without an effect of their own, and values outside the table, log the range error and
// change nothing.
TEST_F(SkillEffectsTest, TypesWithoutAnEffectLogTheRangeError) {
    for (const int32_t type : {0, 9, 36, 46, -1, 1000}) {
        SCOPED_TRACE(type);
        UnitSprite* u = caster(UnitKind::Phoenix, true, 2, 2);
        u->skType = static_cast<UnitSkType>(type);
        UnitSprite* other = dummy(UnitKind::Soldier, false, 2, 2);
        eng::LogCapture log;
        u->runSkillEffect_Per_SkType();
        EXPECT_TRUE(log.contains("UnitSprite_trySkill 내 스킬 타입 범위 에러 발생"));
        EXPECT_EQ(other->curHP, other->maxHP);
        EXPECT_TRUE(field.dropped.empty());
    }
    // A rebirth forced through the duel's skill button runs its whole motion all the same.
    FakeDuelField duel;
    scene->addChild(duel.layer);
    UnitSprite* phoenix = unit(UnitKind::Phoenix, BtType::Duel, &duel);
    duel.layer->addChild(phoenix);
    eng::LogCapture log;
    phoenix->runSkill(0, true);
    seconds(motionSeconds(phoenix) + 0.05f);
    EXPECT_TRUE(log.contains("UnitSprite_trySkill 내 스킬 타입 범위 에러 발생"));
    EXPECT_EQ(phoenix->curActState, UnitActState::Ready);
}

// Producers drop one food beside them (two on a farm tile) with a bonus by their level (a card's
// level -1 counting as 1); a rival of a connected peer drops nothing.
TEST_F(SkillEffectsTest, ProducersDropFoodWithALevelBonus) {
    struct Case {
        const char* what;
        UnitKind kind;
        bool isParty;
        int32_t level;
        bool onFarm;
        bool versus;
        bool dummyAI;
        std::size_t drops;
        ItemKind item;
        int32_t bonus;
    };
    const Case cases[] = {
        {"farmer", UnitKind::Farmer, true, 1, false, false, false, 1, ItemKind::Bread, 0},
        {"farmer on a farm", UnitKind::Farmer, true, 1, true, false, false, 2, ItemKind::Bread, 0},
        {"level-25 farmer", UnitKind::Farmer, true, 25, false, false, false, 1, ItemKind::Bread, 22},
        {"card-built farmer", UnitKind::Farmer, true, -1, false, false, false, 1, ItemKind::Bread, 0},
        {"daikon", UnitKind::Daikon, true, 5, false, false, false, 1, ItemKind::Bread, 4},
        {"level-25 battle farmer", UnitKind::BattleFarmer, true, 25, false, false, false, 1, ItemKind::SmallMeat, 14},
        {"enemy farmer", UnitKind::Farmer, false, 1, false, false, false, 1, ItemKind::Bread, 0},
        {"peer's rival", UnitKind::BattleFarmer, false, 1, true, true, false, 0, ItemKind::SmallMeat, 0},
        {"dummy AI's rival", UnitKind::BattleFarmer, false, 1, true, true, true, 2, ItemKind::SmallMeat, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        field.vs = c.versus;
        field.dummyAI = c.dummyAI;
        UnitSprite* u = caster(c.kind, c.isParty, 3, 1);
        u->unitLevel = c.level;
        tile(3, 1)->kind = c.onFarm ? TileType::Farm : TileType::Plain;
        u->runSkillEffect_Per_SkType();
        ASSERT_EQ(field.dropped.size(), c.drops);
        for (const FakeField::Drop& d : field.dropped) {
            EXPECT_EQ(d.kind, c.item);
            EXPECT_EQ(d.bonus, c.bonus);
            EXPECT_EQ(d.owner, c.isParty ? OwnType::Mine : OwnType::Enemy);
            EXPECT_EQ(d.pos, u->getPosition());
        }
    }
}

// The fox heals a tenth of its maximum, no more than it misses, and shows "HP +" with the amount.
TEST_F(SkillEffectsTest, SelfHealHealsATenthUpToTheMaximum) {
    for (const auto& [hp, healed] : {std::pair{95, 100}, {50, 60}}) {
        clearField();
        UnitSprite* fox = caster(UnitKind::Fox, true, 2, 2);
        fox->maxHP = 100;
        fox->curHP = hp;
        fox->runSkillEffect_Per_SkType();
        EXPECT_EQ(fox->curHP, healed);
        ASSERT_EQ(field.strings.size(), 1u);
        EXPECT_EQ(field.strings[0].text, "HP +" + std::to_string(healed - hp));
        EXPECT_EQ(field.strings[0].pos, fox->getPosition() + eng::Vec2(0, static_cast<float>(fox->halfHeight())));
    }
}

// The group heal raises every hurt living ally by a fifth of its maximum; the fallen, the
// unhurt and the opponents are left alone.
TEST_F(SkillEffectsTest, TheGroupHealReachesHurtLivingAllies) {
    UnitSprite* gumiho = caster(UnitKind::Gumiho, true, 0, 0);
    UnitSprite* hurt = dummy(UnitKind::Soldier, true, 1, 4, 100);
    hurt->curHP = 50;
    UnitSprite* nearlyFull = dummy(UnitKind::Soldier, true, 1, 3, 100);
    nearlyFull->curHP = 90;
    UnitSprite* fallen = dummy(UnitKind::Soldier, true, 1, 2, 100);
    fallen->curHP = 0;
    UnitSprite* foe = dummy(UnitKind::Soldier, false, 5, 0, 100);
    foe->curHP = 50;
    gumiho->runSkillEffect_Per_SkType();
    EXPECT_EQ(hurt->curHP, 70);
    EXPECT_EQ(nearlyFull->curHP, 100);
    EXPECT_EQ(fallen->curHP, 0);
    EXPECT_EQ(foe->curHP, 50);
    EXPECT_EQ(gumiho->curHP, gumiho->maxHP);
    EXPECT_EQ(textsOf("HP +20%"), 2);
}

// The attack buffs raise a fifth of the attack of every living ally (type 5) or of those on the
// caster's row (type 6); the weakening lowers the opponents' on the row by 30 %.
TEST_F(SkillEffectsTest, BuffsAndWeakeningChangeAttackBySideAndRow) {
    struct Case {
        UnitSkType type;
        int32_t rowAlly;    // an ally on the caster's row
        int32_t otherAlly;  // an ally on another row
        int32_t rowFoe;
        int32_t otherFoe;
        const char* text;
        int texts;
    };
    const Case cases[] = {
        {UnitSkType::BuffAllies, 120, 120, 100, 100, "Att +20%", 3},
        {UnitSkType::BuffRow, 120, 100, 100, 100, "Att +20%", 2},
        {UnitSkType::WeakenRow, 100, 100, 70, 100, "Att -30%", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        clearField();
        UnitSprite* u = caster(UnitKind::Moirelle, true, 2, 2);
        u->skType = c.type;
        UnitSprite* rowAlly = dummy(UnitKind::Soldier, true, 1, 2);
        UnitSprite* otherAlly = dummy(UnitKind::Soldier, true, 1, 3);
        UnitSprite* fallenAlly = dummy(UnitKind::Soldier, true, 0, 2);
        fallenAlly->curHP = 0;
        UnitSprite* rowFoe = dummy(UnitKind::Soldier, false, 6, 2);
        UnitSprite* otherFoe = dummy(UnitKind::Soldier, false, 6, 1);
        for (UnitSprite* x : {rowAlly, otherAlly, fallenAlly, rowFoe, otherFoe}) x->att = 100;
        u->runSkillEffect_Per_SkType();
        EXPECT_EQ(rowAlly->att, c.rowAlly);
        EXPECT_EQ(otherAlly->att, c.otherAlly);
        EXPECT_EQ(fallenAlly->att, 100);
        EXPECT_EQ(rowFoe->att, c.rowFoe);
        EXPECT_EQ(otherFoe->att, c.otherFoe);
        EXPECT_EQ(textsOf(c.text), c.texts);
    }
}

// A Dravecourt summons a soldier of its level on each row whose 40 % roll passes, at its side's
// edge column, paying 10 BP each; once its side cannot pay, it summons no more.
TEST_F(SkillEffectsTest, SummonedSoldiersArePaidRowByRow) {
    bool sawTwo = false;
    for (int use = 0; use < 40; ++use) {
        clearField();
        const bool isParty = use % 2 == 0;
        UnitSprite* u = caster(UnitKind::DravecourtA, isParty, isParty ? 1 : 7, 2);
        u->unitLevel = 7;
        field.myBP = field.rivalBP = 25;
        u->runSkillEffect_Per_SkType();
        ASSERT_LE(field.skillUnits.size(), 2u);
        EXPECT_EQ(isParty ? field.myBP : field.rivalBP, 25 - 10 * static_cast<int32_t>(field.skillUnits.size()));
        EXPECT_EQ(isParty ? field.rivalBP : field.myBP, 25);
        std::set<int32_t> rows;
        for (const FakeField::SkillUnit& s : field.skillUnits) {
            EXPECT_EQ(s.kind, UnitKind::Soldier);
            EXPECT_EQ(s.isParty, isParty);
            EXPECT_EQ(s.pX, isParty ? 0 : 8);
            EXPECT_EQ(s.level, 7);
            rows.insert(s.pY);
        }
        EXPECT_EQ(rows.size(), field.skillUnits.size()) << "one chance a row";
        sawTwo = sawTwo || field.skillUnits.size() == 2;
    }
    EXPECT_TRUE(sawTwo);

    // A peer's rival summons on the peer's device.
    clearField();
    field.vs = true;
    field.rivalBP = 100;
    caster(UnitKind::DravecourtA, false, 7, 2)->runSkillEffect_Per_SkType();
    EXPECT_TRUE(field.skillUnits.empty());
    EXPECT_EQ(field.rivalBP, 100);

    // In a duel one level-1 soldier joins the caster's side.
    FakeDuelField duel;
    UnitSprite* d = unit(UnitKind::DravecourtA, BtType::Duel, &duel, false);
    d->unitLevel = 9;
    d->runSkillEffect_Per_SkType();
    ASSERT_EQ(duel.added.size(), 1u);
    EXPECT_FALSE(duel.added[0].isMine);
    EXPECT_EQ(duel.added[0].kind, UnitKind::Soldier);
    EXPECT_EQ(duel.added[0].level, 1);
    EXPECT_TRUE(duel.skillUnits.empty());
}

// Every type takes effect in a duel through the duel's own battle, and the unit is ready again
// after its motion: nothing asks for the lane field's BP or its summons.
TEST_F(SkillEffectsTest, EveryTypeRunsInADuelWithoutTheLaneField) {
    FakeDuelField duel;
    duel.buildGrid(kScale);
    scene->addChild(duel.layer);
    duel.myBP = duel.rivalBP = 1000;
    for (int32_t type = 0; type < 46; ++type) {
        SCOPED_TRACE(type);
        duel.mine.clear();
        duel.enemies.clear();
        const auto stand = [&](bool isParty, int32_t column) {
            UnitSprite* u = unit(UnitKind::Soldier, BtType::Duel, &duel, isParty);
            u->fadeToFull(0);
            u->curTile = duel.returnTileWith_pXpY(column, 2);
            u->lineY = 2;
            u->pos_Home = u->pos_Dst = u->curTile->getPosition();
            u->setPosition(u->pos_Home);
            u->maxHP = u->curHP = 100000;
            duel.layer->addChild(u);
            (isParty ? duel.mine : duel.enemies).pushBack(u);
            return u;
        };
        UnitSprite* u = stand(true, 1);
        UnitSprite* foe = stand(false, 2);
        u->skType = static_cast<UnitSkType>(type);
        u->targetEnemy = foe;
        u->runSkill(0, true);
        seconds(motionSeconds(u) + 0.05f);
        EXPECT_EQ(duel.myBP, 1000);
        EXPECT_EQ(duel.rivalBP, 1000);
        EXPECT_TRUE(duel.skillUnits.empty());
        EXPECT_EQ(u->curActState, UnitActState::Ready);
    }
    EXPECT_EQ(duel.added.size(), 1u) << "the summon's duel soldier";
}

}  // namespace
