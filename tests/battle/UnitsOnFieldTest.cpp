/*
 * Covers what the field does with units and points from arrival to fall: placing units on tiles,
 * telling the versus peer, freeing tiles, counting missions, healing, and showing scores and
 * explosions. engageUnit() is the way in; it sets the unit's tile, row, depth and walking target
 * and puts it on its side's list, which later calls such as getMostHittedUnit() search.
 * exitFromMap() marks a unit as died and frees the tile of a fixed one, but leaves the lists
 * alone. Tests that need a versus peer use FakeReadyScreen and read the messages it collected.
 */
#include "battle/field/FieldRules.h"
#include "campaign/StageSprite.h"
#include "engine/LabelBMFont.h"
#include "tests/battle/BattleFixture.h"

namespace {

using UnitsOnFieldTest = BattleFixture;

TEST_F(UnitsOnFieldTest, EngagedUnitsStandOnTheirTileAtTheirDepth) {
    struct Case {
        UnitKind kind;
        bool isParty;
        int32_t pX, pY;
        bool noRecycle;
    };
    const Case cases[] = {
        {UnitKind::Farmer, true, 0, 2, true},    // fixed, the player's
        {UnitKind::Farmer, false, 7, 4, false},  // fixed, an enemy
        {UnitKind::Soldier, true, 0, 1, true},   // walkers
        {UnitKind::Soldier, false, 8, 3, false},
    };
    FieldBattle* battle = openBattle();
    // Offsets from a tile grow with the screen scale, so each expected distance below is
    // multiplied by it.
    const float s = battle->getScreenScale();
    for (const Case& c : cases) {
        UnitSprite* unit = unitOf(battle, c.kind, c.isParty);
        // The branches below rely on this: a farmer is fixed and a soldier walks.
        ASSERT_EQ(unit->isFixed, c.kind == UnitKind::Farmer);
        battle->engageUnit(unit, c.pX, c.pY, c.noRecycle);
        TileSprite* tile = battle->returnTileWith_pXpY(c.pX, c.pY);
        EXPECT_EQ(unit->curTile, tile);
        EXPECT_EQ(unit->lineY, c.pY);
        EXPECT_EQ(unit->isNoRecycle, c.noRecycle);
        EXPECT_EQ(unit->getParent(), battle);
        // The depth follows the unit's final height, so it has to be worked out after the position
        // is set.
        EXPECT_EQ(unit->getLocalZOrder(), grid_rules::fieldBandZ(unit->getPositionY(), s));
        // The tile's x is cut to a whole number, hence the double cast in the expected value.
        EXPECT_EQ(unit->getPositionX(), static_cast<float>(static_cast<int>(tile->getPositionX())));
        // Only a fixed unit occupies its tile; walkers leave it open for others.
        EXPECT_EQ(tile->isFilled, unit->isFixed);
        if (unit->isFixed) {
            EXPECT_EQ(unit->getPositionY(), static_cast<float>(field_rules::fixedUnitY(tile->getPositionY(), c.pX, s)));
        } else {
            // A walker stands somewhere between 20 and 68 scaled units below the tile's position,
            // so a range is checked instead of one value. The extra 1 leaves room for rounding.
            EXPECT_LE(unit->getPositionY(), tile->getPositionY() - 20 * s);
            EXPECT_GE(unit->getPositionY(), tile->getPositionY() - 68 * s - 1);
        }
        // The player's units walk past column 8, enemies past column 0 of their row.
        const float endX = c.isParty ? battle->returnTileWith_pXpY(8, 0)->getPositionX() + 80 * s
                                     : battle->returnTileWith_pXpY(0, c.pY)->getPositionX() - 80 * s;
        // The target keeps the unit's own height, so it walks in a level line.
        EXPECT_EQ(unit->pos_Walk, eng::Vec2(static_cast<float>(static_cast<int>(endX)), unit->getPositionY()));
        EXPECT_TRUE((c.isParty ? battle->myUnitArray : battle->enemyUnitArray).contains(unit));
    }
    EXPECT_EQ(battle->myUnitArray.size(), 2u);
    EXPECT_EQ(battle->enemyUnitArray.size(), 2u);
    EXPECT_TRUE(battle->isUnitIdInUse(battle->myUnitArray.at(0)->theID));
}

TEST_F(UnitsOnFieldTest, CellsWithoutATileRefuseTheUnit) {
    FieldBattle* battle = openBattle();
    // Columns run from 0 to 8 and rows from 0 to 4: the first cell is past the last column, the
    // second past the last row, the third before both.
    for (auto [pX, pY] : {std::pair{9, 0}, {0, 5}, {-1, -1}}) {
        UnitSprite* unit = unitOf(battle, UnitKind::Soldier, false);
        battle->engageUnit(unit, pX, pY, true);
        EXPECT_EQ(unit->getParent(), nullptr);
        EXPECT_EQ(unit->curTile, nullptr);
    }
    EXPECT_TRUE(battle->enemyUnitArray.empty());
    EXPECT_EQ(logLines("유닛 배치 거부"), 3u);
    // A null unit must simply be ignored; the call comes after the log count so that it cannot
    // affect it.
    battle->engageUnit(nullptr, 1, 1, true);
}

// In versus the player's placements go to the peer; a rival's fixed unit arriving on a
// tile that holds one strikes the older down.
TEST_F(UnitsOnFieldTest, VersusSendsOwnPlacementsAndReplacesFixedRivals) {
    FakeReadyScreen ready;
    FieldBattle* battle = openBattle({.vs = true, .link = &ready});
    UnitSprite* mine = unitOf(battle, UnitKind::Soldier, true);
    battle->engageUnit(mine, 0, 2, true);
    ASSERT_EQ(ready.sent.size(), 1u);
    EXPECT_EQ(ready.sent[0].type, NetMsgType::K_NETMSG_SUMMON);
    // The flag is false and the unit is the very one placed, so the peer can be told what to
    // summon.
    EXPECT_FALSE(ready.sent[0].flag);
    EXPECT_EQ(ready.sent[0].unit, mine);

    UnitSprite* older = unitOf(battle, UnitKind::Farmer, false);
    UnitSprite* newer = unitOf(battle, UnitKind::Farmer, false);
    battle->engageUnit(older, 6, 1, true);
    // The older unit is finished before the newer one arrives, so the tile holds a complete unit
    // when the replacement happens.
    older->creatingComplete();
    battle->engageUnit(newer, 6, 1, true);
    newer->creatingComplete();
    // The older unit loses its HP but keeps its tile pointer, which is why both can be compared to
    // the same tile below.
    EXPECT_EQ(older->curHP, 0);
    EXPECT_EQ(newer->curHP, newer->maxHP);
    EXPECT_EQ(newer->curTile, older->curTile);
    EXPECT_EQ(ready.sent.size(), 1u);  // the rival's units are not sent back
}

TEST_F(UnitsOnFieldTest, LeavingMarksTheUnitAndFreesAFixedUnitsTile) {
    FieldBattle* battle = openBattle();
    UnitSprite* farmer = unitOf(battle, UnitKind::Farmer, true);
    UnitSprite* walker = unitOf(battle, UnitKind::Soldier, true);
    battle->engageUnit(farmer, 2, 2, true);
    battle->engageUnit(walker, 0, 2, true);
    // The walker is moved onto the farmer's tile, so that only its being a walker can keep that
    // tile filled when it leaves.
    walker->curTile = farmer->curTile;
    battle->exitFromMap(true, walker);
    EXPECT_TRUE(walker->is_Died);
    EXPECT_TRUE(battle->returnTileWith_pXpY(2, 2)->isFilled);  // a walker holds no tile
    battle->exitFromMap(false, farmer);
    EXPECT_TRUE(farmer->is_Died);
    EXPECT_FALSE(battle->returnTileWith_pXpY(2, 2)->isFilled);
    // Taking the unit off the lists is the subclass's frame step.
    EXPECT_EQ(battle->myUnitArray.size(), 2u);
}

TEST_F(UnitsOnFieldTest, PlacementsAndKillsCountTowardUnitMissions) {
    FieldBattle* battle = openBattle();
    battle->checkAchievementMission(Ach_MiType::Placed, UnitKind::TinyTree);
    battle->checkAchievementMission(Ach_MiType::Placed, UnitKind::TinyTree);
    // This kill matches no mission: a TinyTree counts when placed, in slot 0, and a Xenox when
    // brought down, in slot 9. The total of 3 shows that the fourth call landed nowhere.
    battle->checkAchievementMission(Ach_MiType::BroughtDown, UnitKind::TinyTree);
    battle->checkAchievementMission(Ach_MiType::BroughtDown, UnitKind::Xenox);
    EXPECT_EQ(battle->cnt_MissionAch[0], 2);
    EXPECT_EQ(battle->cnt_MissionAch[9], 1);
    int32_t total = 0;
    for (int32_t n : battle->cnt_MissionAch) total += n;
    EXPECT_EQ(total, 3);
}

TEST_F(UnitsOnFieldTest, MostHitUnitIsTheLiveOneWithTheLowestRatio) {
    FieldBattle* battle = openBattle();
    EXPECT_EQ(battle->getMostHittedUnit(true), nullptr);
    UnitSprite* a = unitOf(battle, UnitKind::Soldier, true);
    UnitSprite* b = unitOf(battle, UnitKind::Soldier, true);
    UnitSprite* c = unitOf(battle, UnitKind::Soldier, true);
    // The order of engaging is the order of the list, which settles the tie between a and b.
    for (UnitSprite* u : {a, b, c}) battle->engageUnit(u, 0, 0, true);
    a->curHP = a->maxHP / 2;
    b->curHP = b->maxHP / 2;  // the same ratio: the earlier one stays
    c->curHP = c->maxHP;
    EXPECT_EQ(battle->getMostHittedUnit(true), a);
    a->is_Died = true;
    EXPECT_EQ(battle->getMostHittedUnit(true), b);
    // HP of 0 or less rules a unit out even when is_Died is not set; the negative value below
    // checks the same for c.
    b->curHP = 0;
    EXPECT_EQ(battle->getMostHittedUnit(true), c);
    c->curHP = -5;
    EXPECT_EQ(battle->getMostHittedUnit(true), nullptr);
    EXPECT_EQ(battle->getMostHittedUnit(false), nullptr);
}

// BP items fill the player's BP up to the maximum and the rival's just the same; in a duel
// they heal the side's most-hit unit past its maximum; elsewhere they do nothing.
TEST_F(UnitsOnFieldTest, BpItemsByBattleMode) {
    FieldBattle* lane = openBattle();
    lane->rs_MaxBP = 9999;
    lane->rs_BP = 9997;
    // 9997 + 5 would be 10002 and is cut to the maximum of 9999; the large negative amount after
    // it stops at 0.
    lane->runBPItem(true, 5);
    EXPECT_EQ(lane->rs_BP, 9999);
    lane->runBPItem(true, -20000);
    EXPECT_EQ(lane->rs_BP, 0);
    lane->rs_RivalBP = 9990;
    lane->runBPItem(false, 100);
    EXPECT_EQ(lane->rs_RivalBP, 9999);
    // The rival's item must not touch the player's BP, still 0 from the step before.
    EXPECT_EQ(lane->rs_BP, 0);

    FieldBattle* duel = openBattle({.mode = BtType::Duel});
    UnitSprite* hurt = unitOf(duel, UnitKind::Soldier, true);
    UnitSprite* fit = unitOf(duel, UnitKind::Soldier, true);
    duel->engageUnit(hurt, 0, 0, true);
    duel->engageUnit(fit, 0, 1, true);
    hurt->curHP = hurt->maxHP - 10;
    duel->runBPItem(true, 5);
    // Five points healed 50 HP: from 10 below the maximum to 40 above it. The uninjured unit gets
    // nothing.
    EXPECT_EQ(hurt->curHP, hurt->maxHP + 40);
    EXPECT_EQ(fit->curHP, fit->maxHP);
    duel->runBPItem(false, 5);  // no enemy unit: nothing

    FieldBattle* party = openBattle({.mode = BtType::Party});
    party->rs_BP = 10;
    party->runBPItem(true, 5);
    EXPECT_EQ(party->rs_BP, 10);
}

TEST_F(UnitsOnFieldTest, ScorePopupsLeanTowardTheMiddle) {
    writeFile("Sound/eff_herosk5.mp3", "x");
    FieldBattle* battle = openBattle();
    battle->isEffOn = 1;
    battle->addScoreTo(false, {100, 300}, 30);
    // Both popups move 120 toward the middle: x goes from 100 to 220 on the left and from 1500 to
    // 1380 on the right.
    battle->addScoreTo(true, {1500, 300}, 150);
    // Children of equal depth come back in the order they were added, so the player's popup is
    // first.
    const auto popups = childrenAtZ(battle, BattleBaseLayer::kZScorePopup);
    ASSERT_EQ(popups.size(), 2u);
    auto* you = dynamic_cast<eng::LabelBMFont*>(popups[0]);
    auto* rival = dynamic_cast<eng::LabelBMFont*>(popups[1]);
    ASSERT_TRUE(you && rival);
    EXPECT_EQ(you->getString(), "You\n+30");
    EXPECT_EQ(you->getPosition(), eng::Vec2(220, 300));
    EXPECT_EQ(you->getColor(), eng::Color3B(59, 199, 27));
    EXPECT_EQ(rival->getString(), "Rival\n+150");
    EXPECT_EQ(rival->getPosition(), eng::Vec2(1380, 300));
    EXPECT_EQ(rival->getColor(), eng::Color3B(247, 62, 62));
    EXPECT_EQ(played("Sound/eff_herosk5.mp3"), 2u);
    seconds(0.3f);
    // By 0.3 s the popup has faded in to 230, short of full opacity; 3 s later both have removed
    // themselves.
    EXPECT_EQ(you->getOpacity(), 230);
    seconds(3.0f);
    EXPECT_TRUE(childrenAtZ(battle, BattleBaseLayer::kZScorePopup).empty());
}

TEST_F(UnitsOnFieldTest, PointsForThePeerAreMirroredAboutTheGrid) {
    FieldBattle* battle = openBattle();
    const eng::Vec2 first = battle->returnTileWith_pXpY(0, 0)->getPosition();
    const eng::Vec2 last = battle->returnTileWith_pXpY(8, 0)->getPosition();
    // Only x is mirrored, about the middle of columns 0 and 8. A point 100 to the right of the
    // first tile lands 100 to the left of the last, while its y offset of -50 stays.
    EXPECT_EQ(battle->getAbsPos_FlipSide(first), eng::Vec2(last.x, last.y));
    EXPECT_EQ(battle->getAbsPos_FlipSide(first + eng::Vec2(100, -50)), eng::Vec2(last.x - 100, last.y - 50));
}

TEST_F(UnitsOnFieldTest, ExplosionsAndTheEarthquakeRemoveThemselves) {
    FieldBattle* battle = openBattle();
    const std::size_t before = battle->getChildrenCount();
    battle->view3xBoomEff_Pos({800, 500});
    battle->view5xBoomEff_Pos({900, 500});
    EXPECT_TRUE(requested("Effect/SpnEff/01_explo_1/skeleton.json"));
    EXPECT_TRUE(requested("Effect/Particle/explosion_02.plist"));
    // The two explosions add four children between them.
    EXPECT_EQ(battle->getChildrenCount(), before + 4);
    // The earthquake works on the battle layer's scale, which swells to about 1.1 and must be back
    // at exactly its old size, or the whole field would stay enlarged.
    battle->runEarthquakeEff();
    seconds(0.1f);
    EXPECT_NEAR(battle->getScale(), 1.1f, 0.01f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(battle->getScale(), 1.0f);
    // The wait covers the longest effect, so the child count returns to its starting value.
    seconds(3.0f);
    EXPECT_EQ(battle->getChildrenCount(), before);
}

}  // namespace

namespace {

// A unit that falls to a rival in versus scores through the battle-ready link at the point where
// it fell; without the link nothing is sent and the fall is still remembered.
TEST_F(UnitsOnFieldTest, AFallenUnitsScoreGoesThroughTheLinkFromWhereItFell) {
    FakeReadyScreen ready;
    FieldBattle* linked = openBattle({.vs = true, .link = &ready});
    UnitSprite* attacker = unitOf(linked, UnitKind::Soldier, false);
    EXPECT_TRUE(linked->sendFallenScoreToVS({300, 400}, 150, attacker));
    ASSERT_EQ(ready.sent.size(), 1u);
    EXPECT_EQ(ready.sent[0].type, NetMsgType::K_NETMSG_SCORE);
    EXPECT_FALSE(ready.sent[0].flag);
    EXPECT_EQ(ready.sent[0].value, 150);
    // The unit sent along is the attacker that scored, not the one that fell.
    EXPECT_EQ(ready.sent[0].unit, attacker);
    EXPECT_EQ(linked->pos_LastDead, eng::Vec2(300, 400));

    FieldBattle* alone = openBattle({.vs = true});
    // A null attacker is accepted here, as nothing is sent.
    EXPECT_FALSE(alone->sendFallenScoreToVS({10, 20}, 100, nullptr));
    EXPECT_EQ(alone->pos_LastDead, eng::Vec2(10, 20));
}

// Recycled enemies come back at level 1 on a campaign stage and at the stage's first enemy level
// in an infinite run.
TEST_F(UnitsOnFieldTest, RecycledEnemiesTakeTheInfiniteRunsLevel) {
    EXPECT_EQ(openBattle()->getRecycledEnemyLevel(), 1);
    FieldBattle* infinite = openBattle({.infinite = true});
    ASSERT_NE(infinite->curStageSpr, nullptr);
    // The stage's value is changed after the battle has opened, so a result of 30 shows that the
    // level is read from the stage at each call.
    infinite->curStageSpr->monLv[0] = 30;
    EXPECT_EQ(infinite->getRecycledEnemyLevel(), 30);
}

}  // namespace
