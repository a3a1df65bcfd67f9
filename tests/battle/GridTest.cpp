/*
 * Exercises the tile grid of a real battle opened through the shared fixture: how it is built and
 * looked up, which tiles light while a unit or picket is being placed, how flare tiles erupt, and
 * where the enemy's fixed units appear. The tests set the battle's state directly, for instance
 * curSummonIcon, curPicketTile or a tile's kind, then call the method under test and read the
 * tiles back. Highlighting needs that state set first, because each tile decides from it whether
 * to light. Tests with random draws seed the shared generator and check counts against a
 * tolerance.
 */
#include <climits>
#include <functional>

#include "engine/Random.h"
#include "engine/input/Touch.h"
#include "tests/battle/BattleFixture.h"

namespace {

using GridTest = BattleFixture;

// Keeps the order of tileArray, column by column, so that the result can be compared with a
// written list.
std::vector<TileSprite*> litTiles(const FieldBattle* battle) {
    std::vector<TileSprite*> lit;
    for (TileSprite* tile : battle->tileArray) {
        if (tile->isHighlightOn()) lit.push_back(tile);
    }
    return lit;
}

TEST_F(GridTest, GridIsBuiltColumnMajorAndLookedUpInRange) {
    FieldBattle* battle = openBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->amt_TileX, 9);
    EXPECT_EQ(battle->amt_TileY, 5);
    ASSERT_EQ(battle->tileArray.size(), 45u);
    // The index is pX x 5 + pY, so index 7 is tile (1, 2). Code that walks the array and stops at
    // the first match depends on this order.
    for (std::size_t i = 0; i < 45; ++i) {
        const TileSprite* tile = battle->tileArray.at(i);
        EXPECT_EQ(tile->pX, static_cast<int32_t>(i / 5));
        EXPECT_EQ(tile->pY, static_cast<int32_t>(i % 5));
        EXPECT_EQ(battle->returnTileWith_pXpY(tile->pX, tile->pY), tile);
    }
    EXPECT_EQ(battle->tileArray.at(0)->getParent()->getLocalZOrder(), BattleBaseLayer::kZTiles);
    // Both coordinates must be checked before an index is formed. (0, 5) would give index 5, which
    // is the valid tile (1, 0), and INT_MIN x 5 would overflow.
    for (auto [pX, pY] : {std::pair{-1, 0}, {9, 0}, {0, -1}, {0, 5}, {INT_MIN, 2}, {4, INT_MAX}}) {
        EXPECT_EQ(battle->returnTileWith_pXpY(pX, pY), nullptr) << pX << "," << pY;
    }
    // Without a stage every tile of a lane battle is plain ground; none is occupied.
    for (const TileSprite* tile : battle->tileArray) {
        EXPECT_EQ(tile->kind, TileType::Plain);
        EXPECT_FALSE(tile->isFilled);
    }
}

TEST_F(GridTest, VersusFieldIsSplitByAFenceLine) {
    FakeReadyScreen ready;
    FieldBattle* battle = openBattle({.vs = true, .link = &ready});
    for (const TileSprite* tile : battle->tileArray) {
        const bool fence = tile->pX == 4;
        EXPECT_EQ(tile->kind, fence ? TileType::Fence : TileType::Plain) << tile->pX << "," << tile->pY;
        // Fence tiles count as occupied from the start, which keeps them out of the search for
        // free tiles.
        EXPECT_EQ(tile->isFilled, fence);
    }
    EXPECT_TRUE(requested("ObbImg/BG/Spn/bgspn_01_fence.json"));
    EXPECT_EQ(childrenAtZ(battle, BattleBaseLayer::kZFenceShadow).size(), 5u);
    // Duel and party grids show no pictures of their own and take no stage tiles.
    FieldBattle* duel = openBattle({.mode = BtType::Duel});
    // The tiles exist and have positions in a duel too; they just carry no texture.
    EXPECT_EQ(duel->returnTileWith_pXpY(4, 2)->getTilePicture()->getTexture(), nullptr);
    EXPECT_EQ(duel->returnTileWith_pXpY(4, 2)->getPosition(), eng::Vec2(960, 378));
}

TEST_F(GridTest, TouchLookUpFindsTheTileUnderAPoint) {
    FieldBattle* battle = openBattle();
    TileSprite* tile = battle->returnTileWith_pXpY(3, 2);
    const eng::Vec2 centre = tile->getPosition();
    EXPECT_EQ(battle->getpXpY_ByPos(centre), tile);
    // The touch box reaches 80 to each side and 88 up and down at this scale, so an offset of (30,
    // -40) is well inside. Columns are only 90 apart, so a point 80 to the left of this centre is
    // also 10 from the centre of column 2 and lies in both boxes.
    EXPECT_EQ(battle->getpXpY_ByPos(centre + eng::Vec2(30, -40)), tile);
    EXPECT_EQ(battle->getpXpY_ByPos({5, 5}), nullptr);
    // Neighbouring boxes overlap; the first tile of the grid's order wins.
    EXPECT_EQ(battle->getpXpY_ByPos(centre + eng::Vec2(-80, 0)), battle->returnTileWith_pXpY(2, 2));
    // The exact corner of the box, passed as a touch instead of a point; edges count as inside.
    eng::Touch edge(1, centre + eng::Vec2(80, 88));
    EXPECT_TRUE(battle->isTouchTile(tile, &edge));
    EXPECT_FALSE(battle->isTouchTile(nullptr, centre));
}

TEST_F(GridTest, DistanceToTheNearestLivingOpponentAlongTheRow) {
    FieldBattle* battle = openBattle();
    UnitSprite* enemy = unitOf(battle, UnitKind::Soldier, false);
    battle->engageUnit(enemy, 5, 2, true);
    UnitSprite* other = unitOf(battle, UnitKind::Soldier, false);
    battle->engageUnit(other, 5, 3, true);
    const TileSprite* from = battle->returnTileWith_pXpY(3, 2);
    // The first two arguments are the nearest and farthest distance to try, and the second is also
    // the answer when nobody is found. The enemy at column 5 is 5 - 3 = 2 away.
    EXPECT_EQ(battle->returnRangeX_Min(1, 3, true, from), 2);
    EXPECT_EQ(battle->returnRangeX_Min(3, 6, true, from), 6);  // the enemy is nearer than the first distance
    EXPECT_EQ(battle->returnRangeX_Min(1, 3, false, battle->returnTileWith_pXpY(7, 2)), 3);  // no unit of mine
    EXPECT_EQ(battle->returnRangeX_Min(1, 3, true, nullptr), 3);
    // The starting tile is in the last column and the limit is INT_MAX, so the search has to end
    // at the field's edge; counting up to the limit would run past the grid and overflow.
    EXPECT_EQ(battle->returnRangeX_Min(1, INT_MAX, true, battle->returnTileWith_pXpY(8, 0)), INT_MAX);
    enemy->curHP = 0;
    // The unit with no HP still stands on its tile but no longer counts. The one in row 3 is also
    // two columns away, so the answer 3 shows that other rows are ignored.
    EXPECT_EQ(battle->returnRangeX_Min(1, 3, true, from), 3);
    // In a duel the search runs to the far edge.
    FieldBattle* duel = openBattle({.mode = BtType::Duel});
    // With nobody on the field the answer is the column count, 9, in place of the 3 passed in.
    EXPECT_EQ(duel->returnRangeX_Min(1, 3, true, duel->returnTileWith_pXpY(0, 0)), 9);
}

TEST_F(GridTest, FenceAndFilledTilesNeverLightForPlacement) {
    FakeReadyScreen ready;
    FieldBattle* battle = openBattle({.vs = true, .link = &ready});
    battle->engageUnit(unitOf(battle, UnitKind::Farmer, true), 2, 1, true);
    // With no icon selected, the picket tile is the centre of the cross from which the tiles work
    // out whether they are in line.
    battle->curPicketTile = battle->returnTileWith_pXpY(2, 2);
    for (TileSprite* tile : battle->tileArray) tile->turnOn_PlantMode_IfAble();
    // Column 2 and row 2 of the player's half, without the occupied (2, 1).
    std::vector<std::pair<int, int>> lit;
    for (const TileSprite* tile : litTiles(battle)) lit.emplace_back(tile->pX, tile->pY);
    EXPECT_EQ(lit, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 0}, {2, 2}, {2, 3}, {2, 4}, {3, 2}}));
    // The picket tool lights the whole cross, occupied tiles and fences included.
    for (TileSprite* tile : battle->tileArray) tile->turnOn_ActiveMode_IFAble_InPicketMode();
    // A row of 9 and a column of 5 share the centre tile: 9 + 5 - 1 = 13.
    EXPECT_EQ(litTiles(battle).size(), 13u);
    battle->curPicketTile = nullptr;
    // The same call also puts the light out: without a picket tile no tile qualifies, so those lit
    // before go dark.
    for (TileSprite* tile : battle->tileArray) tile->turnOn_PlantMode_IfAble();
    EXPECT_TRUE(litTiles(battle).empty());
}

// A walker's icon lights only the player's edge; a fixed unit's icon lights the free tiles
// in line with the tile under the finger, and a fixed unit leaving frees its tile at once.
TEST_F(GridTest, PlacementHighlightFollowsTheSelectedIcon) {
    FieldBattle* battle = openBattle();
    // Only the unit kind is set on the card; the icon derives from it whether the unit is fixed,
    // which the assertion below confirms before the test relies on it.
    auto iconOf = [&](UnitKind kind) {
        CardData_MEM* card = CardData_MEM::create();
        card->unitKind = toInt(kind);
        return SummonIconSprite::create(card, battle, true);
    };
    SummonIconSprite* walker = iconOf(UnitKind::Soldier);
    SummonIconSprite* fixed = iconOf(UnitKind::Farmer);
    ASSERT_TRUE(walker && fixed);
    ASSERT_TRUE(fixed->isFixed && !walker->isFixed);

    battle->curSummonIcon = walker;
    battle->curPicketTile = battle->returnTileWith_pXpY(2, 2);
    EXPECT_TRUE(battle->isPlacingUnit());
    // The picket tile is at (2, 2), yet the walker's icon lights column 0 alone, since walkers
    // enter at the player's edge wherever the finger is.
    for (TileSprite* tile : battle->tileArray) tile->turnOn_PlantMode_IfAble();
    const std::vector<TileSprite*> edge = litTiles(battle);
    ASSERT_EQ(edge.size(), 5u);
    for (const TileSprite* tile : edge) EXPECT_EQ(tile->pX, 0);

    UnitSprite* farmer = unitOf(battle, UnitKind::Farmer, true);
    battle->engageUnit(farmer, 2, 1, true);
    battle->curSummonIcon = fixed;
    for (TileSprite* tile : battle->tileArray) tile->turnOn_PlantMode_IfAble();
    EXPECT_EQ(litTiles(battle).size(), 12u);  // row 2 and column 2 of the whole field, (2, 1) taken
    EXPECT_FALSE(battle->returnTileWith_pXpY(2, 1)->isHighlightOn());
    // No highlight call follows: leaving the map frees the tile and has to relight it by itself
    // while the fixed icon is still selected.
    battle->exitFromMap(true, farmer);
    EXPECT_TRUE(battle->returnTileWith_pXpY(2, 1)->isHighlightOn());
}

TEST_F(GridTest, HighlightBlinksOnceAndGoesOffAtRest) {
    FieldBattle* battle = openBattle();
    TileSprite* tile = battle->returnTileWith_pXpY(1, 1);
    // Asking twice must not stack a second blink on the first, as two actions would then fight
    // over the same opacity.
    tile->turnOn_PlantModeAnimation();
    tile->turnOn_PlantModeAnimation();
    EXPECT_EQ(tile->getHighlight()->getNumberOfRunningActions(), 1u);
    frames(18);
    EXPECT_EQ(tile->getHighlight()->getOpacity(), 200);
    // Turning off must stop the blink as well as clear the opacity, or the running action would
    // light the tile again.
    tile->turnOff_PlantMode_IfAble();
    EXPECT_FALSE(tile->isHighlightOn());
    EXPECT_EQ(tile->getHighlight()->getOpacity(), 0);
    EXPECT_EQ(tile->getHighlight()->getNumberOfRunningActions(), 0u);
}

// A volcano tile erupts on about three ticks in ten, on its own timer scaled by the battle
// speed, and brings down what stands on it, of either side, whatever its HP.
TEST_F(GridTest, FlareTilesEruptOnTheirTimer) {
    eng::Random::instance().seed(11);
    FieldBattle* battle = openBattle();
    // This tile is made by hand: it is neither in tileArray nor on the stage yet, so its own timer
    // does not run and the test can call the tick itself.
    TileSprite* flare = TileSprite::create(true, battle, TileType::Flare, 2, 1);
    EXPECT_GE(flare->getInterval(), 2.0f);
    EXPECT_LT(flare->getInterval(), 13.0f);
    // Counts eruptions by how often their particle file has been requested. The count is a running
    // total, so later checks compare it with a value taken beforehand.
    auto eruptions = [] {
        return eng::ResourceRegistry::getInstance().requestCount("Effect/Particle/ptc_tile_fireshoot1.plist");
    };
    for (int i = 0; i < 1000; ++i) flare->sche_Event_tileAction(1.0f);
    // At three in ten, 1000 ticks give about 300 eruptions with a standard deviation near 14.5; 45
    // allows about three of them.
    EXPECT_NEAR(static_cast<double>(eruptions()), 300.0, 45.0);

    UnitSprite* mine = unitOf(battle, UnitKind::Golem, true);
    UnitSprite* enemy = unitOf(battle, UnitKind::Soldier, false);
    UnitSprite* elsewhere = unitOf(battle, UnitKind::Soldier, false);
    battle->engageUnit(mine, 2, 1, true);
    battle->engageUnit(enemy, 3, 1, true);
    battle->engageUnit(elsewhere, 3, 2, true);
    for (UnitSprite* u : {mine, enemy, elsewhere}) u->creatingComplete();
    // The flare is not the grid's own tile (2, 1), so both units are pointed at it by hand. The
    // enemy was engaged at (3, 1), and the eruption still has to reach it through curTile.
    mine->curTile = flare;
    enemy->curTile = flare;
    const unsigned before = eruptions();
    // Stops at the first eruption, so that exactly one is judged. At three in ten, a hundred ticks
    // without one are practically impossible.
    for (int i = 0; i < 100 && eruptions() == before; ++i) flare->sche_Event_tileAction(1.0f);
    ASSERT_EQ(eruptions(), before + 1);
    EXPECT_EQ(mine->curHP, 0);
    EXPECT_EQ(enemy->curHP, 0);
    EXPECT_EQ(elsewhere->curHP, elsewhere->maxHP);

    // On stage the timer ticks every interval x the speed factor.
    battle->addChild(flare);
    const unsigned atStart = eruptions();
    // Forty intervals give 40 x 0.3 = 12 expected eruptions; the extra 0.1 s leaves room for the
    // last tick.
    seconds(flare->getInterval() * 40 + 0.1f);
    const unsigned normal = eruptions() - atStart;
    // A factor of 0.25 shortens the interval to a quarter, so the same stretch of time holds 160
    // ticks and about 48 eruptions.
    flare->reschedule(0.25f);
    seconds(flare->getInterval() * 40 + 0.1f);
    const unsigned fast = eruptions() - atStart - normal;
    EXPECT_NEAR(static_cast<double>(normal), 12.0, 7.0);
    EXPECT_NEAR(static_cast<double>(fast), 48.0, 16.0);
}

// The enemy side's fixed units by their appearance rule, over many draws.
TEST_F(GridTest, FixedEnemyPlacementFollowsTheAppearanceRule) {
    struct Case {
        const char* what;
        AppearType appear;
        bool vs;
        std::function<void(FieldBattle*)> prepare;
        std::function<bool(const TileSprite*)> allowed;
        // Null is a legal answer for some rules, so it is counted and not treated as a failure.
        // Beside a player's unit, the rule is drawn 60 % of the time and finds nothing on an empty
        // field: about 120 nulls in 200, hence 90 to 150.
        int minNulls, maxNulls;  // of 200 draws
    };
    auto farm = [](FieldBattle* b, int pX, int pY) { b->returnTileWith_pXpY(pX, pY)->kind = TileType::Farm; };
    // Columns 5 to 8 are the rival's half; column 4 is the fence.
    auto inRivalHalf = [](const TileSprite* t) { return t && t->pX >= 5 && !t->isFilled && t->kind != TileType::Flare; };
    const Case cases[] = {
        {"farms first, one of the free farms of the right half", AppearType::FarmTiles, false,
         [&](FieldBattle* b) {
             farm(b, 6, 0);
             farm(b, 8, 3);
             farm(b, 3, 2);  // left half: never
         },
         [](const TileSprite* t) { return t && t->kind == TileType::Farm && t->pX >= 5; }, 0, 0},
        {"farms first without farms: column 8 of the drawn row", AppearType::FarmTiles, false, {},
         [](const TileSprite* t) { return t && t->pX == 8; }, 0, 0},
        {"beside a player's unit, else at random; an empty field gives null on that rule", AppearType::BesidePlayerUnit,
         false, {}, [](const TileSprite* t) { return t && !t->isFilled; }, 90, 150},
        {"from the back: the last free ground of the row", AppearType::FromBack, false,
         [](FieldBattle* b) {
             // With column 8 turned to flare, the search from the back has to step past it to find
             // free ground.
             for (int pY = 0; pY < 5; ++pY) b->returnTileWith_pXpY(8, pY)->kind = TileType::Flare;
         },
         [](const TileSprite* t) { return t && t->kind != TileType::Flare; }, 0, 0},
        {"versus keeps every rule to the rival's half", AppearType::Random, true, {}, inRivalHalf, 0, 0},
        {"versus from the front", AppearType::FromFront, true, {}, inRivalHalf, 0, 0},
        {"versus farms first", AppearType::FarmTiles, true, [&](FieldBattle* b) { farm(b, 2, 2); },
         [](const TileSprite* t) { return t && t->pX == 8; }, 0, 0},
    };
    FakeReadyScreen ready;
    for (const Case& c : cases) {
        // Seeding again for each case keeps its draws independent of the cases listed before it.
        eng::Random::instance().seed(3);
        FieldBattle* battle = openBattle({.vs = c.vs, .link = &ready});
        if (c.prepare) c.prepare(battle);
        int nulls = 0;
        // Nothing is placed between draws, so all 200 are made on the same field and do not fill
        // it up.
        for (int i = 0; i < 200; ++i) {
            const TileSprite* tile = battle->getTileOfFixed_ByAppearType(c.appear);
            if (!tile) {
                ++nulls;
                continue;
            }
            EXPECT_TRUE(c.allowed(tile)) << c.what << ": " << tile->pX << "," << tile->pY;
        }
        EXPECT_GE(nulls, c.minNulls) << c.what;
        EXPECT_LE(nulls, c.maxNulls) << c.what;
    }
}

// Beside a player's fixed unit: the free tile to its right, on the drawn row.
TEST_F(GridTest, BesidePlayerUnitTakesTheFreeTileToItsRight) {
    eng::Random::instance().seed(5);
    FieldBattle* battle = openBattle();
    // One farmer in each row of column 4, so whichever row is drawn there is a unit with a free
    // tile beside it.
    for (int pY = 0; pY < 5; ++pY) battle->engageUnit(unitOf(battle, UnitKind::Farmer, true), 4, pY, true);
    int beside = 0;
    for (int i = 0; i < 200; ++i) {
        const TileSprite* tile = battle->getTileOfFixed_ByAppearType(AppearType::BesidePlayerUnit);
        ASSERT_NE(tile, nullptr);
        beside += tile->pX == 5;
    }
    // The rule alone gives about 120 of 200; 100 lies nearly three standard deviations below that.
    EXPECT_GT(beside, 100);  // 60 % by the rule, a few more by the random rule
}

}  // namespace
