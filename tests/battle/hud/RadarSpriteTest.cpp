/*
 * Checks how the radar bar follows the enemies of a lane battle: its length, where its head sits,
 * and when its parts show or hide. Each test opens a battle, makes a radar on it, puts enemies
 * straight into the battle's list, and lets time run before reading the radar's sprites. The radar
 * takes its full point from the grid when it is made, so the order of grid, radar, enemies and
 * waiting matters.
 */
#include <gtest/gtest.h>

#include "battle/hud/RadarSprite.h"
#include "engine/Sprite.h"
#include "tests/battle/lane/LaneFixture.h"

namespace {

class RadarSpriteTest : public LaneFixture {
protected:
    // A campaign battle with its grid and its radar on stage at the radar's place.
    RadarSprite* radarOnField() {
        battle = openLane();
        if (!battle) return nullptr;
        battle->curBtType = static_cast<int32_t>(BtType::Lane);
        // The grid has to exist before the radar is created: with no tiles the full point falls
        // back to 0 instead of 220 at 1920 wide.
        battle->drawBGTile(true);
        RadarSprite* radar = RadarSprite::create(battle);
        if (!radar) return nullptr;
        const float s = battle->getScreenScale();
        radar->setPosition(battle->getWinSize().width / 2 - 280 * s, battle->getWinSize().height - 104 * s);
        battle->addChild(radar, BattleLayer::kZHud);
        return radar;
    }
    // An enemy standing at x, put straight into the battle's list.
    UnitSprite* enemyAt(float x) {
        UnitSprite* enemy = UnitSprite::create(false, nullptr, 0, LangType::English, BtType::Lane, battle, 0,
                                               UnitKind::BattleFarmer, 0, 0, false, false, false);
        if (!enemy) return nullptr;
        enemy->setPosition(x, 500);
        // The radar finds its enemies through this list, so clearing the list is enough to hide it
        // again.
        battle->enemyUnitArray.pushBack(enemy);
        return enemy;
    }
    // A mix of visible and hidden parts records a failure without stopping the test, and is
    // answered as hidden.
    static bool shown(const RadarSprite* radar) {
        const bool all = radar->getBackground()->isVisible() && radar->getBar()->isVisible() &&
                         radar->getCover()->isVisible() && radar->getHead()->isVisible();
        const bool none = !radar->getBackground()->isVisible() && !radar->getBar()->isVisible() &&
                          !radar->getCover()->isVisible() && !radar->getHead()->isVisible();
        EXPECT_TRUE(all || none) << "the four parts show and hide together";
        return all;
    }

    // Null until radarOnField or the test itself opens a battle; enemyAt dereferences it, so it
    // must come after.
    BattleLayer* battle = nullptr;
};

// The bar for the leftmost enemy at both screen widths; the head rides its left end.
TEST_F(RadarSpriteTest, BarFollowsTheLeftmostEnemy) {
    struct Case {
        eng::Size screen;
        int32_t fullX;
        std::vector<float> enemies;
        float length;
    };
    // The length is the share of the way from the right edge to fullX, times 368 s, with the
    // fraction dropped. An enemy at 1070 gives (1 - 850 / 1700) x 368 = 184. The third row puts
    // the leftmost enemy in the middle of the list, so taking the first or last entry would fail.
    const Case cases[] = {
        {{1920, 1080}, 220, {1920}, 0},
        {{1920, 1080}, 220, {2100}, 0},  // still right of the screen: no negative length
        {{1920, 1080}, 220, {1500, 220, 900}, 368},
        {{1920, 1080}, 220, {1070}, 184},
        {{1280, 720}, 146, {1280}, 0},
        {{1280, 720}, 146, {146}, 245},
        {{1280, 720}, 146, {713.9f, 1000}, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + " wide, first enemy at " + std::to_string(c.enemies[0]));
        start(c.screen);
        RadarSprite* radar = radarOnField();
        ASSERT_NE(radar, nullptr);
        const float s = c.screen.width / 1920;
        EXPECT_EQ(radar->getFullX(), c.fullX);
        EXPECT_EQ(radar->getEmptyX(), static_cast<int32_t>(c.screen.width));
        for (float x : c.enemies) ASSERT_NE(enemyAt(x), nullptr);
        // The enemies arrive after the radar was made, so the wait runs just past the half second
        // it may take to react.
        seconds(0.55f);
        ASSERT_TRUE(shown(radar));
        const eng::Sprite* bar = radar->getBar();
        // The horizontal scale is the length itself, and the bar's position stays fixed while its
        // left end moves.
        EXPECT_FLOAT_EQ(bar->getScaleX(), c.length);
        EXPECT_FLOAT_EQ(bar->getScaleY(), 2 * s);
        EXPECT_EQ(bar->getPosition(), eng::Vec2(384 * s, 16 * s));
        EXPECT_EQ(radar->getHead()->getPosition(), bar->getPosition() + eng::Vec2(-c.length, 12 * s));
    }
}

TEST_F(RadarSpriteTest, HidesAndShowsWithinHalfASecondOfTheField) {
    RadarSprite* radar = radarOnField();
    ASSERT_NE(radar, nullptr);
    EXPECT_FALSE(shown(radar));  // hidden from creation
    seconds(1.0f);
    EXPECT_FALSE(shown(radar));

    UnitSprite* enemy = enemyAt(1500);
    ASSERT_NE(enemy, nullptr);
    seconds(0.5f);
    EXPECT_TRUE(shown(radar));
    enemy->setPositionX(1000);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(radar->getBar()->getScaleX(), 199);  // (1 - 780 / 1700) x 368, truncated

    battle->enemyUnitArray.clear();
    seconds(0.5f);
    EXPECT_FALSE(shown(radar));
    // A new enemy after the list was emptied shows that hiding is not final.
    ASSERT_NE(enemyAt(1800), nullptr);
    seconds(0.5f);
    EXPECT_TRUE(shown(radar));
}

// Made before the grid exists, the radar measures from the screen's left edge.
TEST_F(RadarSpriteTest, WithoutAGridTheBarIsFullAtTheLeftEdge) {
    battle = openLane();
    ASSERT_NE(battle, nullptr);
    battle->tileArray.clear();  // a battle whose grid could not be built
    RadarSprite* radar = RadarSprite::create(battle);
    ASSERT_NE(radar, nullptr);
    battle->addChild(radar, BattleLayer::kZHud);
    EXPECT_EQ(radar->getFullX(), 0);
    ASSERT_NE(enemyAt(960), nullptr);
    seconds(0.55f);
    // Full at 0 and empty at 1920 puts 960 halfway: (1 - 960 / 1920) x 368 = 184.
    EXPECT_FLOAT_EQ(radar->getBar()->getScaleX(), 184);
}

}  // namespace
