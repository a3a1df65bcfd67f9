/*
 * Runs stage missions on a whole battle layer, from the choice of the mission to its failure, its
 * window and the tile hints. A test takes a quiet lane from the fixture, writes the mission's data
 * into the battle's current stage, calls settingMission or the method under test, and then reads
 * the layer's unit lists, tiles, fences and marks. The stage data has to be in place before
 * settingMission runs, because that call picks the type and places the units or fences. Loops over
 * cases build a new battle each time and take the old one out of its parent at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "battle/field/FieldRules.h"
#include "battle/field/GridRules.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "tests/battle/lane/WaveFixture.h"

namespace {

// Helpers that put missions into a stage and find parts of the mission window. Both window helpers
// go through misWindowLayer, so popUp_MissionWindow must have run before them.
class MissionsTest : public WaveFixture {
protected:
    // The stage's mission by progress: none, then the types given for progress 2, 3 and 4-5.
    static void missions(BattleLayer* battle, std::array<int32_t, 4> types) {
        // All four slots are written, the first included. A test that passes the same type four
        // times gets it at any progress from 1 to 5.
        battle->curStageSpr->missionType = types;
    }
    // Collects the cells as a set, so the order of placement does not matter. Two units on one
    // tile would show as one cell, which is why the caller compares a number of units as well.
    static std::set<std::pair<int, int>> cellsOf(const eng::RefVector<UnitSprite>& units) {
        std::set<std::pair<int, int>> cells;
        for (const UnitSprite* u : units) cells.insert({u->curTile->pX, u->curTile->pY});
        return cells;
    }
    // Returns the first direct child of the window that is a Label, or null if there is none;
    // labels nested deeper are not found.
    static eng::Label* windowText(const BattleLayer* battle) {
        for (eng::Node* part : battle->misWindowLayer->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(part)) return label;
        }
        return nullptr;
    }
    // Takes the first item of the first menu among the window's direct children. The menu must not
    // be empty, since front() on an empty list is undefined.
    static eng::MenuItem* closeButton(const BattleLayer* battle) {
        for (eng::Node* part : battle->misWindowLayer->getChildren()) {
            if (auto* menu = dynamic_cast<eng::Menu*>(part))
                return dynamic_cast<eng::MenuItem*>(menu->getChildren().front());
        }
        return nullptr;
    }
};

// Progress 1, 2, 3 and 4-5 pick the first to fourth mission and level; any other progress
// and infinite runs have none; in versus nothing is placed and the indicator is hidden.
TEST_F(MissionsTest, TheMissionFollowsTheStageProgress) {
    struct Case {
        const char* name;
        Lane lane;
        int32_t prog;
        int32_t type;
        bool indicatorShown;
    };
    const Case cases[] = {
        {"progress 1", {}, 1, 0, false},
        {"progress 2", {}, 2, 2, true},
        {"progress 3", {}, 3, 3, true},
        {"progress 4", {}, 4, 1, true},
        {"progress 5", {}, 5, 1, true},
        {"progress 0", {}, 0, 0, false},
        {"progress 6", {}, 6, 0, false},
        {"infinite", {.infinite = true}, 4, 0, false},
        {"versus", {.vs = true, .dummy = true}, 4, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = quietLane(c.lane);
        log->clear();
        // Progress 4 and 5 both read the fourth slot, so they get type 1 together with level 8,
        // the level checked on the placed units below. Progress 1 reads the first slot, whose 0
        // means no mission.
        missions(battle, {0, 2, 3, 1});
        battle->curStageSpr->monLv = {2, 4, 6, 8};
        battle->curStageSpr->mission_UnitKind = UnitKind::Farmer;
        battle->curStageSpr->mission_UnitAmt = 2;
        battle->curMissionType = 0;
        // Starts as false so that the check after settingMission shows that the call itself sets
        // it, also where the stage has no mission.
        battle->isMissionOK = false;
        setProgress(battle, c.prog);
        const std::size_t placedBefore = battle->missionUnitArray.size();  // versus base walls
        battle->settingMission();
        EXPECT_TRUE(battle->isMissionOK);
        EXPECT_EQ(battle->curMissionType, c.type);
        EXPECT_EQ(battle->missionUI->isVisible(), c.indicatorShown);
        if (c.indicatorShown) {
            EXPECT_TRUE(battle->missionUI->getOkMark()->isVisible());
        }
        // Versus still reads type 1 at progress 4, so the type alone does not tell whether units
        // are placed.
        const bool protects = c.type == 1 && !c.lane.vs;
        ASSERT_EQ(battle->missionUnitArray.size(), placedBefore + (protects ? 2u : 0u));
        // The mission's units come after those already listed, so the old count is the index of
        // the first new one.
        for (std::size_t i = placedBefore; i < battle->missionUnitArray.size(); ++i) {
            EXPECT_EQ(battle->missionUnitArray.at(i)->unitLevel, 8);
        }
        // The message depends on the progress alone: the infinite run at progress 4 has no mission
        // either, but logs nothing.
        EXPECT_EQ(logLines("BattleLayer_settingMission 내 현재 진행도 범위 에러"), c.prog < 1 || c.prog > 5 ? 1u : 0u);
        battle->removeFromParent();
    }
}

// Rows 1 to 3 of columns 1 to 5 are special or taken except three tiles: the three units land
// on exactly those, wherever their walks start; with two free tiles the third unit is skipped.
TEST_F(MissionsTest, ProtectedUnitsTakeTheFreePlainTilesOfTheSearchArea) {
    struct Case {
        const char* name;
        std::set<std::pair<int, int>> free;
    };
    for (const Case& c : {Case{"three free", {{5, 1}, {2, 2}, {1, 3}}}, Case{"two free", {{3, 1}, {4, 3}}}}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // Seeded before the lane is built, so that a failing case can be repeated from the
            // seed named in its trace.
            eng::Random::instance().seed(seed);
            BattleLayer* battle = quietLane();
            const TileType kinds[] = {TileType::Farm, TileType::Flare, TileType::Fence};
            int k = 0;
            for (TileSprite* tile : battle->tileArray) {
                const bool inArea = tile->pX >= 1 && tile->pX <= 5 && tile->pY >= 1 && tile->pY <= 3;
                // Tiles outside the area are left as the lane made them, so a search that strayed
                // beyond columns 1 to 5 or rows 1 to 3 could put a unit there and the set of cells
                // would differ.
                if (!inArea || c.free.contains({tile->pX, tile->pY})) continue;
                // Mixes both reasons for passing over a tile. With three free cells the area has
                // 15 - 3 = 12 blocked ones: the 4th, 8th and 12th are filled and the other nine
                // take a special kind chosen by k % 3.
                if (++k % 4 == 0) {
                    tile->isFilled = true;  // a plain tile that a unit holds
                } else {
                    tile->kind = kinds[k % 3];
                }
            }
            missions(battle, {1, 1, 1, 1});
            battle->curStageSpr->mission_UnitKind = UnitKind::Farmer;
            // Three units are asked for in both cases, so with two free cells the last search runs
            // out of tries and the counts below must be 2.
            battle->curStageSpr->mission_UnitAmt = 3;
            battle->settingMission();
            EXPECT_EQ(cellsOf(battle->missionUnitArray), c.free);
            EXPECT_EQ(battle->myUnitArray.size(), c.free.size());
            battle->removeFromParent();
        }
    }
}

// A pre-placed unit stands fixed on its tile, which it holds, with its lane end beyond the
// other side, and belongs to its side's list and to the mission's list.
TEST_F(MissionsTest, APrePlacedUnitHoldsItsTile) {
    for (bool isParty : {true, false}) {
        SCOPED_TRACE(isParty);
        BattleLayer* battle = quietLane();
        // The third argument is the level, and the last two are the column and the row of the
        // tile.
        UnitSprite* unit = battle->addMissionUnit(isParty, toInt(UnitKind::Farmer), 3, 7, 7, 0, 0, 2, 1);
        ASSERT_NE(unit, nullptr);
        const TileSprite* tile = battle->returnTileWith_pXpY(2, 1);
        EXPECT_EQ(unit->curTile, tile);
        EXPECT_TRUE(tile->isFilled);
        EXPECT_TRUE(unit->isFixed);
        EXPECT_EQ(unit->theID, 5555);
        EXPECT_EQ(unit->unitLevel, 3);
        EXPECT_EQ(unit->lineY, 1);
        // The expected y is cut to a whole number, and the unit's position, its walk target and
        // its draw order must all use this one value.
        const int y = field_rules::fixedUnitY(tile->getPositionY(), 2, 1.0f);
        EXPECT_EQ(unit->getPosition(), eng::Vec2(tile->getPositionX(), static_cast<float>(y)));
        // A unit of the player's side heads for a point 80 to the right of column 8, an enemy for
        // one 80 to the left of column 0. Row 0 serves for both because only the x is taken from
        // the tile; the y stays that of the unit's own row.
        const float laneEnd = isParty ? battle->returnTileWith_pXpY(8, 0)->getPositionX() + 80
                                      : battle->returnTileWith_pXpY(0, 0)->getPositionX() - 80;
        EXPECT_EQ(unit->pos_Walk, eng::Vec2(std::trunc(laneEnd), static_cast<float>(y)));
        EXPECT_EQ((isParty ? battle->myUnitArray : battle->enemyUnitArray).size(), 1u);
        EXPECT_TRUE(battle->missionUnitArray.contains(unit));
        EXPECT_EQ(unit->getLocalZOrder(), grid_rules::fieldBandZ(static_cast<float>(y), 1.0f));
        battle->removeFromParent();
    }
}

// Units that cannot be built, or a cell without a tile, place nothing and fail nothing.
TEST_F(MissionsTest, AMissionUnitThatCannotBeMadeIsNotPlaced) {
    BattleLayer* battle = quietLane();
    // Column 9 has no tile. This runs while the normal builder is still in place, so the null here
    // comes from the cell and not from a refused unit.
    EXPECT_EQ(battle->addMissionUnit(true, toInt(UnitKind::Farmer), 1, 0, 0, 0, 0, 9, 1), nullptr);
    // From here on the builder itself refuses, so settingMission may find free tiles but gets no
    // unit to put on them.
    battle->buildUnit = &refuseUnit;
    missions(battle, {1, 1, 1, 1});
    battle->curStageSpr->mission_UnitAmt = 3;
    battle->settingMission();
    EXPECT_TRUE(battle->missionUnitArray.empty());
    EXPECT_TRUE(battle->myUnitArray.empty());
    // A tile marked as held before its unit failed to build would stay blocked with nobody on it.
    for (const TileSprite* tile : battle->tileArray) EXPECT_FALSE(tile->isFilled);
    EXPECT_TRUE(battle->isMissionOK);
    // One message for each of the three units asked for. The log was not cleared after the call
    // for column 9, so a cell without a tile must not log this message.
    EXPECT_EQ(logLines("유닛 생성 실패, 배치하지 않음"), 3u);
}

// The hold line: fences on its column (a sign only), the line handed to walking units, and
// the first enemy that walks onto it or past it fails the mission and fades the fences.
TEST_F(MissionsTest, AnEnemyReachingTheHoldLineFailsItAndTheFencesFade) {
    BattleLayer* battle = quietLane();
    missions(battle, {2, 2, 2, 2});
    battle->curStageSpr->holdLine_pX = 3;
    battle->settingMission();
    EXPECT_EQ(battle->getHeldLine_pX(), 3);
    ASSERT_EQ(battle->fenceArray.size(), 5u);
    // The fences are listed by row, so index 0 is the one on row 0.
    for (int32_t row = 0; row < 5; ++row) {
        const eng::Sprite* fence = battle->fenceArray.at(static_cast<std::size_t>(row));
        const TileSprite* tile = battle->returnTileWith_pXpY(3, row);
        EXPECT_EQ(fence->getPosition(), tile->getPosition());
        EXPECT_FLOAT_EQ(fence->getScale(), tile->getTilePicture()->getScale());
        EXPECT_EQ(fence->getLocalZOrder(), -47);
        EXPECT_FALSE(tile->isFilled);
    }

    UnitSprite* enemy = unitOfKind(battle, UnitKind::LizardMan, false);
    ASSERT_FALSE(enemy->isFixed);
    // The enemy starts on column 5, two columns before the line at 3, and walks towards column 0,
    // so it passes column 4 first.
    battle->engageUnit(enemy, 5, 2, true);
    enemy->creatingComplete();
    // Walks in steps of 1/60 s until the enemy stands on column 4, next to the line, where the
    // mission must still hold; the second loop takes it on to column 3. The limit of 6000 frames,
    // 100 s of play, makes a unit that stops walking fail the assertion after the loop instead of
    // hanging the test.
    for (int frame = 0; frame < 6000 && enemy->curTile->pX > 4; ++frame) enemy->doAction(1 / 60.0f, enemy->pos_Walk);
    ASSERT_EQ(enemy->curTile->pX, 4);
    EXPECT_TRUE(battle->isMissionOK);
    for (int frame = 0; frame < 6000 && enemy->curTile->pX > 3; ++frame) enemy->doAction(1 / 60.0f, enemy->pos_Walk);
    ASSERT_EQ(enemy->curTile->pX, 3);
    EXPECT_FALSE(battle->isMissionOK);
    EXPECT_TRUE(battle->missionUI->getBadMark()->isVisible());
    EXPECT_FALSE(battle->missionUI->getOkMark()->isVisible());
    // The fade must be over after 1.05 s. The fences are then invisible but remain children of the
    // battle and stay in fenceArray.
    seconds(1.05f);
    for (const eng::Sprite* fence : battle->fenceArray) {
        EXPECT_EQ(fence->getOpacity(), 0);
        EXPECT_EQ(fence->getParent(), battle);
    }
}

TEST_F(MissionsTest, OnlyTheHoldLineMissionHasALineAndVersusNeverFailsIt) {
    BattleLayer* battle = quietLane();
    // The stage names a line in all the cases, so the -1 below comes from the mission type and not
    // from a missing column.
    battle->curStageSpr->holdLine_pX = 3;
    for (int32_t type : {0, 1, 3}) {
        battle->curMissionType = type;
        EXPECT_EQ(battle->getHeldLine_pX(), -1) << type;
    }
    BattleLayer* versus = quietLane({.vs = true, .dummy = true});
    // Type 2 is set by hand and the failure is called directly, so that nothing but the versus
    // check can keep the mission from failing.
    versus->curMissionType = 2;
    versus->failToMissionHoldLine();
    EXPECT_TRUE(versus->isMissionOK);
    EXPECT_EQ(logLines("BattleLayer::failToMissionHoldLine 호출 됐지만, 대전 모드라 그냥 리턴."), 1u);
}

// The window's text by mission type and language (1 Korean, 2 Japanese, any other English),
// a blank for an unknown type.
TEST_F(MissionsTest, TheMissionWindowSaysTheMissionInThePlayersLanguage) {
    struct Case {
        int32_t type;
        LangType lang;
        const char* text;
    };
    // Language 7 is neither Korean nor Japanese and so must fall back to English. Type 4 lies
    // beyond the known missions: its label still exists, holding a single space, and the log gets
    // one message.
    const Case cases[] = {
        {1, LangType::Korean, "맵 상에 이미 존재하는 모든 유닛들을 보호하세요."},
        {1, LangType::Japanese, "マップ上にすでに存在する全てのユニットらを保護してください。"},
        {1, LangType::English, "Protect all units that are placed first on the map."},
        {2, LangType::Korean, "방어 라인을 침입자에게서 사수하세요."},
        {2, LangType::Japanese, "防御ラインを侵入者から守ってください。"},
        {2, static_cast<LangType>(7), "Defense line from invaders."},
        {3, LangType::Korean, "모든 매직 스톤을 지키세요."},
        {3, LangType::Japanese, "すべてのマジックストーンを守ってください。"},
        {3, LangType::English, "Keep all magic stones."},
        {4, LangType::English, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(static_cast<int>(c.lang)));
        BattleLayer* battle = quietLane();
        log->clear();
        // Language and type are set before the window opens, since its text is chosen while it is
        // being built.
        battle->setLanguageType(c.lang);
        battle->curMissionType = c.type;
        battle->popUp_MissionWindow();
        ASSERT_NE(battle->misWindowLayer, nullptr);
        EXPECT_TRUE(battle->isMisWindowOn);
        EXPECT_EQ(battle->misWindowLayer->getLocalZOrder(), BattleLayer::kZMissionWindow);
        const eng::Label* text = windowText(battle);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.text);
        EXPECT_EQ(text->getPosition(), eng::Vec2(960, 588));
        EXPECT_EQ(logLines("popUp_MissionWindow 내 현재미션타입의 범위 에러 발생"), c.type == 4 ? 1u : 0u);
        battle->removeFromParent();
    }
}

// The close button removes the window and starts the ready banner.
TEST_F(MissionsTest, ClosingTheMissionWindowStartsTheReadyBanner) {
    BattleLayer* battle = quietLane();
    battle->curMissionType = 3;
    battle->popUp_MissionWindow();
    eng::MenuItem* close = closeButton(battle);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), eng::Vec2(960, 412));
    // Other nodes may already stand at the banner's level, so the test compares the count before
    // and after the tap instead of expecting a fixed number.
    const std::size_t banners = childrenAtZ(battle, BaseLayer::kZBanner).size();
    tap(close);
    frames(1);
    // The pointer has to be cleared along with the node, or it would still refer to a window that
    // has left the battle.
    EXPECT_EQ(battle->misWindowLayer, nullptr);
    EXPECT_FALSE(battle->isMisWindowOn);
    EXPECT_TRUE(childrenAtZ(battle, BattleLayer::kZMissionWindow).empty());
    EXPECT_GT(childrenAtZ(battle, BaseLayer::kZBanner).size(), banners);
    EXPECT_TRUE(requested("UI/BattleUI/msg_ready.png"));
}

// Every tile of the stage's hint kind gets its hint; plain ground gets none.
TEST_F(MissionsTest, TileHintsShowOnTheTilesOfTheStagesKind) {
    struct Case {
        TileType kind;
        const char* text;
    };
    for (const Case& c : {Case{TileType::Farm, "Farm: Food x2"}, Case{TileType::Flare, "Volcano: Critical Danger!"},
                          Case{TileType::Fence, "Unable to set Unit"}, Case{TileType::Plain, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        BattleLayer* battle = quietLane();
        for (TileSprite* tile : battle->tileArray) {
            // Two tiles, (2, 0) and (2, 1), get the hint kind, which gives the two hints expected
            // below. In the plain case they become farms instead, so the battle has special tiles
            // but the stage's kind still asks for no hint.
            if (tile->pX == 2 && tile->pY < 2) tile->kind = c.kind == TileType::Plain ? TileType::Farm : c.kind;
        }
        battle->curStageSpr->tutorialTileType = c.kind;
        const std::size_t before = childrenAtZ(battle, BattleLayer::kZTileHint).size();
        battle->showTutorial();
        const auto hints = childrenAtZ(battle, BattleLayer::kZTileHint);
        ASSERT_EQ(hints.size(), before + (c.text ? 2u : 0u));
        // Labels from before the call come first in the list, so only those after the old count
        // are checked.
        for (std::size_t i = before; i < hints.size(); ++i) {
            const auto* hint = dynamic_cast<const eng::LabelBMFont*>(hints[i]);
            ASSERT_NE(hint, nullptr);
            EXPECT_EQ(hint->getString(), c.text);
        }
        battle->removeFromParent();
    }
}

}  // namespace
