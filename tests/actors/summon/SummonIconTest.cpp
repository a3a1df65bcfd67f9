#include <gtest/gtest.h>

#include <vector>

#include "actors/summon/SummonIconRules.h"
#include "actors/summon/SummonIconSprite.h"
#include "content/roster/SummonIconPictures.h"
#include "engine/LabelAtlas.h"
#include "engine/LogCapture.h"
#include "engine/Sprite.h"
#include "state/screens/SaveLayer.h"
#include "tests/actors/FakeField.h"
#include "tests/state/screens/ProgressFixture.h"

namespace {

// A battle screen: the player state of a progress screen and the battle as actors see it; it
// records the units it is asked to place.
class BattleScreen final : public SaveLayer, public FakeField {
public:
    static BattleScreen* create() { return eng::createAutoreleased<BattleScreen>(); }
    bool addPartyMemeber(CardData_MEM* card, int column, int row) override {
        placed.push_back({card, column, row});
        return placeSucceeds;
    }

    struct Placed {
        CardData_MEM* card;
        int column, row;
    };
    std::vector<Placed> placed;
    bool placeSucceeds = true;
};

class SummonIconTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        battle = BattleScreen::create();
        scene->addChild(battle);
        battle->buildGrid(1.0f);
    }

    CardData_MEM* cardOf(UnitKind kind) {
        CardData_MEM* card = CardData_MEM::create();
        card->setValueEmpty();
        card->unitKind = toInt(kind);
        return card;
    }
    SummonIconSprite* icon(UnitKind kind, bool isParty = true) {
        SummonIconSprite* i = SummonIconSprite::create(cardOf(kind), battle, isParty);
        battle->addChild(i, 1711);
        return i;
    }
    // A unit of the battle standing on a tile.
    UnitSprite* standing(UnitKind kind, bool isParty, int32_t column, int32_t row) {
        UnitSprite* u = UnitSprite::create(false, nullptr, 0, LangType::English, BtType::Lane, battle, 0, kind, 0, 0,
                                           isParty, false, false);
        u->curTile = battle->returnTileWith_pXpY(column, row);
        (isParty ? battle->mine : battle->enemies).pushBack(u);
        return u;
    }
    // Ticks of 0.04 s until the icon is ready again.
    int ticksUntilReady(SummonIconSprite* i) {
        int ticks = 0;
        while (!i->isReady && ticks < 10000) {
            i->resizeCoverY();
            ++ticks;
        }
        return ticks;
    }

    BattleScreen* battle = nullptr;
};

// The cost number stands further right once it has two digits.
TEST_F(SummonIconTest, CostNumberPlace) {
    SummonIconSprite* nine = icon(UnitKind::AngryZombie);
    ASSERT_EQ(nine->cost_BP, 9);
    EXPECT_EQ(nine->lb_Cost->getString(), "9");
    EXPECT_EQ(nine->lb_Cost->getPosition(), eng::Vec2(80, 24));
    SummonIconSprite* ten = icon(UnitKind::BattleFarmer);
    ASSERT_EQ(ten->cost_BP, 10);
    EXPECT_EQ(ten->lb_Cost->getPosition(), eng::Vec2(92, 24));
}

// The player's summon needs BP at least the cost and leaves the rest, so exactly the cost leaves 0;
// the cost is red only while it is above the BP. The dummy AI's test wants BP above the cost.
TEST_F(SummonIconTest, BPStateAndSummon) {
    struct Case {
        int32_t bpOverCost;
        bool summons, aiMay;
    };
    const Case cases[] = {{-1, false, false}, {0, true, false}, {1, true, true}};
    for (const Case& c : cases) {
        SummonIconSprite* i = icon(UnitKind::Soldier);
        battle->rs_BP = i->cost_BP + c.bpOverCost;
        i->refreshCon_Per_CurBP();
        EXPECT_EQ(i->isNoBP, !c.summons);
        EXPECT_EQ(i->lb_Cost->getColor(), c.summons ? eng::Color3B::WHITE : eng::Color3B::RED);
        EXPECT_EQ(i->isAbleSummonBase(), c.aiMay) << c.bpOverCost;
        battle->placed.clear();
        EXPECT_EQ(i->summonCharacterIn(3, 2), c.summons) << c.bpOverCost;
        if (c.summons) {
            EXPECT_EQ(battle->rs_BP, c.bpOverCost);
            ASSERT_EQ(battle->placed.size(), 1u);
            EXPECT_EQ(battle->placed[0].card, i->cardMEM.get());
            EXPECT_EQ(battle->placed[0].column, 3);
            EXPECT_EQ(battle->placed[0].row, 2);
            EXPECT_FALSE(i->isReady);
            EXPECT_TRUE(i->spr_CoolCover->isVisible());
            EXPECT_TRUE(i->spr_CoolShade->isVisible());
            // Cooling down: no second summon.
            battle->rs_BP = 999;
            i->refreshCon_Per_CurBP();
            EXPECT_FALSE(i->summonCharacterIn(3, 2));
            EXPECT_FALSE(i->isAbleSummonBase());
        } else {
            EXPECT_TRUE(battle->placed.empty());
        }
    }
}

// A unit the screen could not place costs nothing: the BP comes back and the icon stays ready.
TEST_F(SummonIconTest, FailedPlacementIsNotPaid) {
    SummonIconSprite* i = icon(UnitKind::Soldier);
    battle->rs_BP = i->cost_BP + 5;
    i->refreshCon_Per_CurBP();
    battle->placeSucceeds = false;
    EXPECT_FALSE(i->summonCharacterIn(3, 2));
    EXPECT_EQ(battle->placed.size(), 1u);
    EXPECT_EQ(battle->rs_BP, i->cost_BP + 5);
    EXPECT_TRUE(i->isReady);
    EXPECT_FALSE(i->spr_CoolCover->isVisible());
    EXPECT_FALSE(i->isNoBP);
}

// The rival's icon pays from the rival's BP and builds nothing itself.
TEST_F(SummonIconTest, RivalIconPaysRivalBP) {
    SummonIconSprite* i = icon(UnitKind::Soldier, false);
    battle->rs_BP = 0;
    battle->rs_RivalBP = i->cost_BP + 3;
    i->refreshCon_Per_CurBP();
    EXPECT_TRUE(i->isAbleSummonBase());
    EXPECT_TRUE(i->summonCharacterIn(6, 0));
    EXPECT_EQ(battle->rs_RivalBP, 3);
    EXPECT_TRUE(battle->placed.empty());
}

// A fixed unit's icon refuses a tile held by a living fixed unit of either side; a dead one, or a
// unit that is not fixed, does not hold it; an icon of a unit that is not fixed refuses no tile.
TEST_F(SummonIconTest, FixedUnitTileBlock) {
    battle->rs_BP = 9999;
    UnitSprite* ownFixed = standing(UnitKind::Farmer, true, 2, 1);
    standing(UnitKind::Artillery, false, 5, 3);
    standing(UnitKind::Soldier, true, 4, 0);
    struct Case {
        UnitKind icon;
        int32_t column, row;
        bool summons;
        const char* logged;
    };
    const Case cases[] = {
        {UnitKind::Farmer, 2, 1, false, "고정 아군 유닛이 발견되어 리턴"},
        {UnitKind::Farmer, 5, 3, false, "고정 적군 유닛이 발견되어 리턴"},
        {UnitKind::Farmer, 4, 0, true, ""},
        {UnitKind::Soldier, 2, 1, true, ""},
    };
    for (const Case& c : cases) {
        eng::LogCapture capture;
        EXPECT_EQ(icon(c.icon)->summonCharacterIn(c.column, c.row), c.summons) << c.column;
        if (!c.summons) {
            EXPECT_TRUE(capture.contains(c.logged));
        }
    }
    ownFixed->curHP = 0;
    EXPECT_TRUE(icon(UnitKind::Farmer)->summonCharacterIn(2, 1));
}

// The cooldown ticks 4 / factor hundredths every 0.04 s: a 12 s cooldown lasts 12 s at x1, 6 s
// at x2 and 3 s at x4 (75 ticks of 16); a speed factor of 0 is refused.
TEST_F(SummonIconTest, CooldownAtEachSpeed) {
    battle->rs_BP = 9999;
    const std::pair<float, int> speeds[] = {{1.0f, 300}, {0.5f, 150}, {0.25f, 75}};
    for (const auto& [factor, ticks] : speeds) {
        SummonIconSprite* farmer = icon(UnitKind::Farmer);
        ASSERT_EQ(farmer->sec_CoolTime, 12);
        farmer->adjustBtSpdMulti(factor);
        ASSERT_TRUE(farmer->summonCharacterIn(0, 0));
        farmer->resizeCoverY();
        EXPECT_EQ(farmer->cnt_CoolTime, 1200 - static_cast<int>(4 / factor));
        EXPECT_FLOAT_EQ(farmer->spr_CoolCover->getScaleY(), static_cast<float>(farmer->cnt_CoolTime) / 1200.0f);
        EXPECT_EQ(1 + ticksUntilReady(farmer), ticks) << factor;
        EXPECT_FALSE(farmer->spr_CoolCover->isVisible());
        EXPECT_FALSE(farmer->spr_CoolShade->isVisible());
        EXPECT_EQ(farmer->cnt_CoolTime, 1200);
        EXPECT_FLOAT_EQ(farmer->spr_CoolCover->getScaleY(), 1.0f);
    }
    // The tick rule rounds: 5 s at x2 takes 63 ticks, 2.52 s.
    int count = 500, ticks = 0;
    while (count > 0) {
        count = summon_rules::tickCoolCount(count, 0.5f);
        ++ticks;
    }
    EXPECT_EQ(ticks, 63);

    SummonIconSprite* i = icon(UnitKind::Farmer);
    i->adjustBtSpdMulti(0.5f);
    i->adjustBtSpdMulti(0.0f);
    i->adjustBtSpdMulti(-1.0f);
    EXPECT_FLOAT_EQ(i->btSpdMulti, 0.5f);
}

// The ready icon pops: up to 1.1 in 0.08 s and back to 1.0 in 0.12 s.
TEST_F(SummonIconTest, ReadyIconPops) {
    battle->rs_BP = 9999;
    SummonIconSprite* i = icon(UnitKind::Soldier);
    i->adjustBtSpdMulti(0.25f);
    ASSERT_TRUE(i->summonCharacterIn(0, 0));
    ticksUntilReady(i);
    frames(5);
    EXPECT_NEAR(i->getScale(), 1.1f, 0.03f);
    frames(12);
    EXPECT_FLOAT_EQ(i->getScale(), 1.0f);
}

// The picture of a kind; the wall, the magic port and anything else show "si_none".
TEST(SummonIconPictureTest, PictureByKind) {
    EXPECT_EQ(summonIconPicture(0), "ObbImg/SumIcon/Fhd/si_farmer.png");
    EXPECT_EQ(summonIconPicture(21), "ObbImg/SumIcon/Fhd/si_dravecourt.png");
    EXPECT_EQ(summonIconPicture(36), "ObbImg/SumIcon/Fhd/si_samurai.png");
    EXPECT_EQ(summonIconPicture(67), "ObbImg/SumIcon/Fhd/si_acidman.png");
    for (const int32_t other : {-1, 68, 69, 70, 1000}) EXPECT_EQ(summonIconPicture(other), "ObbImg/SumIcon/Fhd/si_none.png");
}

// The glide: a fifth of a far gap, a third of a near one, a snap below 4 across and below 3 up and down.
TEST_F(SummonIconTest, Glide) {
    EXPECT_FLOAT_EQ(summon_rules::glideX(0, 100), 20);
    EXPECT_FLOAT_EQ(summon_rules::glideX(0, 16), 5);
    EXPECT_FLOAT_EQ(summon_rules::glideX(0, 4), 1);
    EXPECT_FLOAT_EQ(summon_rules::glideX(0, 3.9f), 3.9f);
    EXPECT_FLOAT_EQ(summon_rules::glideX(0, -100), -20);
    EXPECT_FLOAT_EQ(summon_rules::glideY(0, 10), 2);
    EXPECT_FLOAT_EQ(summon_rules::glideY(0, 9), 3);
    EXPECT_FLOAT_EQ(summon_rules::glideY(0, -3), -1);
    EXPECT_FLOAT_EQ(summon_rules::glideY(0, 2.5f), 2.5f);

    SummonIconSprite* i = icon(UnitKind::Soldier);
    i->setPosition(eng::Vec2(0, 0));
    i->pos_Dst = eng::Vec2(100, -50);
    i->frameDraw();
    EXPECT_EQ(i->getPosition(), eng::Vec2(20, -10));
    for (int n = 0; n < 40; ++n) i->frameDraw();
    EXPECT_EQ(i->getPosition(), i->pos_Dst);
}

// The list icon's looks: selection frame, lift fades, a picture-only icon, name and badge.
TEST_F(SummonIconTest, ListIconLooks) {
    SummonIconSprite* i = icon(UnitKind::Soldier);
    EXPECT_FALSE(i->spr_Select->isVisible());
    i->viewOn_Choose();
    EXPECT_TRUE(i->spr_Select->isVisible());
    EXPECT_EQ(i->spr_Select->getOpacity(), 210);
    i->viewOff_Choose();
    EXPECT_FALSE(i->spr_Select->isVisible());
    EXPECT_EQ(i->spr_Select->getOpacity(), 255);
    i->viewOn_SelectMode();
    frames(18);  // fading out again
    EXPECT_LT(i->spr_Select->getOpacity(), 255);
    i->viewOff_SelectMode();
    EXPECT_FALSE(i->spr_Select->isVisible());

    i->fadeToLiftUp();
    for (eng::Node* part : {static_cast<eng::Node*>(i->spr_CostWin), static_cast<eng::Node*>(i->lb_Cost),
                            static_cast<eng::Node*>(i->spr_Icon), static_cast<eng::Node*>(i->spr_FixSign)})
        EXPECT_EQ(part->getOpacity(), 150);
    i->fadeToLiftDown();
    EXPECT_EQ(i->spr_Icon->getOpacity(), 255);
    EXPECT_EQ(i->spr_FixSign->getOpacity(), 160);

    const std::size_t parts = i->getChildrenCount();
    i->viewOnName();
    EXPECT_EQ(i->getChildrenCount(), parts + 2);

    SummonIconSprite* enemyList = SummonIconSprite::createWithDummy(UnitKind::Soldier);
    enemyList->viewOff_allBP();
    EXPECT_FALSE(enemyList->spr_CostWin->isVisible());
    EXPECT_FALSE(enemyList->lb_Cost->isVisible());
    EXPECT_TRUE(enemyList->spr_FixSign->isVisible());
    EXPECT_FALSE(enemyList->isFixed);
}

// A dummy icon has a card of its own and no owner: no BP state and no summons.
TEST_F(SummonIconTest, DummyIconSummonsNothing) {
    eng::LogCapture capture;
    SummonIconSprite* dummy = SummonIconSprite::createWithDummy(UnitKind::Dragon);
    EXPECT_TRUE(capture.contains("createWithDummy - tCardMem->kind : 31"));
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->cardMEM->unitKind, 31);
    EXPECT_EQ(dummy->ownerLayer, nullptr);
    EXPECT_FALSE(dummy->isParty);
    dummy->refreshCon_Per_CurBP();
    EXPECT_FALSE(dummy->isNoBP);
    EXPECT_FALSE(dummy->summonCharacterIn(0, 0));
    EXPECT_FALSE(dummy->isAbleSummonBase());
    EXPECT_TRUE(dummy->isReady);
    EXPECT_EQ(SummonIconSprite::create(nullptr, battle, true), nullptr);
}

}  // namespace
