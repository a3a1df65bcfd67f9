/*
 * Plays carries of the party game's item through simulated touches: lifting, dragging, delivery at
 * the moai, theft by enemies, enemy dashes and pickups on the way. The tests open a game, put
 * port, item, moai and enemies at known points, then send touches and let frames run so that the
 * game can react. Results are read from the score, the lives, the unit states and the texts shown.
 * The order matters, because distances from the port and between moves decide whether an item is
 * stolen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/battle/party/PartyFixture.h"

namespace {

class PartyCarryTest : public PartyFixture {
protected:
    // One enemy left on the field, standing at a point.
    static UnitSprite* onlyEnemyAt(DogFoodLayer* game, eng::Vec2 at) {
        while (game->enemyUnitArray.size() > 1) game->killEnemy(game->enemyUnitArray.back());
        // The loop above removes from the back, so the first enemy is the one kept; the game must
        // have at least one enemy when this is called.
        UnitSprite* enemy = game->enemyUnitArray.at(0);
        enemy->setPosition(at);
        return enemy;
    }
};

TEST_F(PartyCarryTest, TheItemIsLiftedWithin420AndItsDragStaysInTheBand) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    parkEnemies(game);
    const eng::Vec2 at = item(game);
    backend.touchDown(at + eng::Vec2(421, 0));
    frames(1);
    EXPECT_EQ(game->curItem, nullptr);
    backend.touchUp(at + eng::Vec2(421, 0));
    frames(1);
    EXPECT_EQ(game->scoreOf(0)->curLife, 3);  // a touch that lifts nothing does nothing

    // 419 here and 421 above bracket the lift distance of 420, once below the item and once to its
    // right.
    const eng::Vec2 from = at + eng::Vec2(0, -419);
    backend.touchDown(from);
    frames(1);
    ASSERT_NE(game->curItem, nullptr);
    // Up by 40 at a time: the item's y stops at h/2 + 368 while x follows the finger.
    for (int i = 1; i <= 30; ++i) {
        backend.touchMove(from + eng::Vec2(0, 40.0f * static_cast<float>(i)));
        frames(7);
    }
    EXPECT_FLOAT_EQ(item(game).y, 540 + 368);
    EXPECT_FLOAT_EQ(item(game).x, at.x);
    EXPECT_FALSE(game->dragRoute.empty());
}

// The reach is tested on each axis by itself and excludes 80: (-79, -79) is about 112 away in a
// straight line and still delivers, while (-80, 0) misses.
TEST_F(PartyCarryTest, ReleasesDeliverWithin80OfTheMoai) {
    const struct {
        eng::Vec2 offset;
        bool delivered;
    } cases[] = {{{-79, -79}, true}, {{79, 79}, true}, {{-80, 0}, false}, {{0, -80}, false}};
    for (const auto& c : cases) {
        DogFoodLayer* game = open(1);
        ASSERT_NE(game, nullptr);
        parkEnemies(game);
        game->portUnit->setPosition(600, 500);
        // The item is moved along with the port, since the safe zone is measured from the port and
        // the carry should begin inside it.
        game->carryItemArr.at(0)->setPosition(600, 500);
        game->moaiUnit->setPosition(1300, 400);
        carry(item(game), moai(game) + c.offset);
        EXPECT_EQ(game->scoreOf(0)->amtScore, c.delivered ? 1 : 0) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(game->scoreOf(0)->curLife, c.delivered ? 3 : 2) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(shows(game->moaiUnit, "NICE!"), c.delivered);
        EXPECT_EQ(shows(game, "FAIL!"), !c.delivered);
        EXPECT_EQ(game->carryItemArr.size(), 1u);  // the next turn's item
        game->removeFromParent();
        frames(1);
    }
}

TEST_F(PartyCarryTest, AnEnemyWithinReachOutsideTheSafeZoneStealsTooClose) {
    DogFoodLayer* game = open(1, 0);
    ASSERT_NE(game, nullptr);
    game->portUnit->setPosition(300, 500);
    game->moaiUnit->setPosition(1600, 300);
    game->carryItemArr.at(0)->setPosition(300, 500);
    UnitSprite* thief = onlyEnemyAt(game, eng::Vec2(900, 500));
    // With a half width of 50, for example, the reach is 50 x 1.2 + 60 = 120, and the drag ends 5
    // inside it at x = 900 - 120 + 5 = 785, well outside the 180 around the port.
    const float reach = static_cast<float>(thief->halfWidth) * 1.2f + 60;
    backend.touchDown(eng::Vec2(300, 500));
    frames(1);
    // Steps of 30 with seven frames between them keep the drag slow, so that closeness and not
    // speed causes the theft. The loop stops early if the item is lost.
    for (float x = 300; game->curItem && x < 900 - reach + 5; x = std::min(x + 30, 900 - reach + 5)) {
        backend.touchMove(eng::Vec2(x, 500));
        frames(7);
    }
    // The loop ends once x equals the target, without having moved there, so the last position is
    // sent here.
    backend.touchMove(eng::Vec2(900 - reach + 5, 500));
    frames(1);
    EXPECT_EQ(game->curItem, nullptr);
    EXPECT_GT(game->dragRoute.size(), 5u);
    EXPECT_EQ(game->scoreOf(0)->curLife, 2);
    EXPECT_EQ(thief->curActState, UnitActState::Attack);  // runs to the meat
    EXPECT_TRUE(shows(thief, "It's Mine!"));
    seconds(0.3f);
    EXPECT_TRUE(shows(game, "Too Close!"));
}

TEST_F(PartyCarryTest, AFastMoveStealsOutsideTheSafeZoneOnly) {
    DogFoodLayer* game = open(1, 0);
    ASSERT_NE(game, nullptr);
    game->portUnit->setPosition(300, 500);
    game->moaiUnit->setPosition(1600, 300);
    game->carryItemArr.at(0)->setPosition(300, 500);
    // The enemy is far from the whole drag, which rules out a theft by closeness, but one must
    // exist because nothing is stolen on an empty field.
    onlyEnemyAt(game, eng::Vec2(1800, 900));
    backend.touchDown(eng::Vec2(300, 500));
    frames(7);
    backend.touchMove(eng::Vec2(300, 620));  // 120 in one move, still inside 180 of the port
    // One frame is too short for a new speed sample, so the next move is still measured from y =
    // 500: 780 - 500 = 280, not 780 - 620 = 160.
    frames(1);
    EXPECT_NE(game->curItem, nullptr);
    backend.touchMove(eng::Vec2(300, 780));  // out of the zone, 280 since the last sample
    frames(1);
    EXPECT_EQ(game->curItem, nullptr);
    EXPECT_EQ(game->scoreOf(0)->curLife, 2);
    seconds(0.3f);
    EXPECT_TRUE(shows(game, "Too Fast!"));
}

TEST_F(PartyCarryTest, WithoutEnemiesNothingIsStolenAndNoEnemyDashes) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    while (!game->enemyUnitArray.empty()) game->killEnemy(game->enemyUnitArray.back());
    const eng::Vec2 from = item(game);
    backend.touchDown(from);
    frames(1);
    // This jump is longer than the 280 that loses the item in the test above, so only the lack of
    // enemies lets the item stay in hand.
    backend.touchMove(from + eng::Vec2(0, 390));
    frames(1);
    EXPECT_NE(game->curItem, nullptr);
    // Must cope with an empty enemy list, having nobody to send.
    game->runEnemyDashRandom();
    EXPECT_FALSE(game->isStealItem(true, item(game)));
}

TEST_F(PartyCarryTest, DashesGoToTheRouteAndStayInTheBand) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    parkEnemies(game);
    // While carrying, every dash sends one enemy running to a point of the band.
    const eng::Vec2 from = item(game);
    backend.touchDown(from);
    frames(1);
    for (int i = 0; i < 20; ++i) {
        // A dash shows as the Attack state with its target in pos_Walk. The band runs from 540 -
        // 500 = 40 to 540 + 368 = 908, and setting the runner back to Stone lets the next round
        // count its own dash alone.
        game->runEnemyDashRandom();
        int running = 0;
        for (UnitSprite* e : game->enemyUnitArray) {
            if (e->curActState != UnitActState::Attack) continue;
            ++running;
            EXPECT_LE(e->pos_Walk.y, 540 + 368 + 0.01f);
            EXPECT_GE(e->pos_Walk.y, 540 - 500 - 0.01f);
            e->curActState = UnitActState::Stone;
        }
        EXPECT_EQ(running, 1);
    }
    // A release ends the turn, so the item placed below is the next turn's.
    backend.touchUp(from);
    frames(1);

    // After a delivery the enemy nearest a middle point of the route runs there and the route
    // is emptied.
    holdEnemies(game);
    parkEnemies(game);
    UnitSprite* nearest = game->enemyUnitArray.at(0);
    game->carryItemArr.at(0)->setPosition(400, 500);
    game->portUnit->setPosition(400, 500);
    game->moaiUnit->setPosition(1400, 500);
    nearest->setPosition(900, 700);
    carry(eng::Vec2(400, 500), eng::Vec2(1400, 500));
    EXPECT_EQ(game->scoreOf(0)->amtScore, 1);
    EXPECT_EQ(nearest->curActState, UnitActState::Attack);
    // The route runs from x = 400 to 1400 and its middle part from 30 to 70 percent, 700 to 1100;
    // with 60 to spare on both sides the target lies between 640 and 1160.
    EXPECT_GE(nearest->pos_Walk.x, 400 + 0.3f * 1000 - 60);
    EXPECT_LE(nearest->pos_Walk.x, 400 + 0.7f * 1000 + 60);
    EXPECT_TRUE(game->dragRoute.empty());
}

TEST_F(PartyCarryTest, HeartsAndWoodSwordsAreCollectedOnTheWay) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    parkEnemies(game);
    game->portUnit->setPosition(300, 500);
    game->moaiUnit->setPosition(1700, 300);
    game->carryItemArr.at(0)->setPosition(300, 500);
    // One life short of the full 3, so that the Heart's effect can be seen.
    game->scoreOf(0)->curLife = 2;
    game->addItem(false, InitType::Plain, DogFoodLayer::kHeart);
    ASSERT_EQ(game->bonusItemArr.size(), 1u);
    game->bonusItemArr.at(0)->setPosition(700, 500);

    backend.touchDown(eng::Vec2(300, 500));
    frames(1);
    // The steps pass the Heart at 690 and 720 without landing on 700, so coming near it is enough
    // to collect it.
    for (float x = 330; x <= 720; x += 30) {
        backend.touchMove(eng::Vec2(x, 500));
        frames(7);
    }
    EXPECT_EQ(game->scoreOf(0)->curLife, 3);
    EXPECT_TRUE(game->bonusItemArr.empty());

    // A second Heart at full lives is used up for nothing.
    game->addItem(false, InitType::Plain, DogFoodLayer::kHeart);
    game->bonusItemArr.at(0)->setPosition(900, 500);
    for (float x = 750; x <= 900; x += 30) {
        backend.touchMove(eng::Vec2(x, 500));
        frames(7);
    }
    EXPECT_EQ(game->scoreOf(0)->curLife, 3);
    EXPECT_TRUE(game->bonusItemArr.empty());
}

// The item stops at the top of the band while the finger goes on above it: the sword kills the
// enemy nearest the finger, 0.3 s later, not the one nearest the item.
TEST_F(PartyCarryTest, AWoodSwordKillsTheEnemyNearestTheFinger) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    while (game->enemyUnitArray.size() > 2) game->killEnemy(game->enemyUnitArray.back());
    ASSERT_EQ(game->enemyUnitArray.size(), 2u);
    game->portUnit->setPosition(300, 800);
    game->moaiUnit->setPosition(1700, 300);
    game->carryItemArr.at(0)->setPosition(300, 800);
    // The references keep both units alive after a kill, so the pointers can still be looked up in
    // the array at the end.
    const eng::RefPtr<UnitSprite> nearItem(game->enemyUnitArray.at(0));
    const eng::RefPtr<UnitSprite> nearFinger(game->enemyUnitArray.at(1));
    nearItem->setPosition(700, 650);
    nearFinger->setPosition(700, 1130);
    game->addItem(false, InitType::Plain, DogFoodLayer::kWoodSword);
    // 908 is the top of the band, the height at which the item travels once the finger has gone
    // above it.
    game->bonusItemArr.at(0)->setPosition(700, 908);

    backend.touchDown(eng::Vec2(300, 800));
    frames(1);
    for (float y = 830; y <= 1070; y += 30) {
        backend.touchMove(eng::Vec2(300, y));
        frames(7);
    }
    for (float x = 330; x <= 700; x += 30) {
        backend.touchMove(eng::Vec2(x, 1070));
        frames(7);
    }
    // The steps above end at 690; this brings the finger level with the sword at 700.
    backend.touchMove(eng::Vec2(700, 1070));
    frames(1);
    ASSERT_NE(game->curItem, nullptr);
    EXPECT_FLOAT_EQ(item(game).y, 908);
    EXPECT_TRUE(game->bonusItemArr.empty());
    // The kill comes 0.3 s after the pickup, so few frames may pass before this check; the 0.35 s
    // below then carry the game just past it.
    EXPECT_TRUE(game->enemyUnitArray.contains(nearFinger.get()));
    seconds(0.35f);
    EXPECT_FALSE(game->enemyUnitArray.contains(nearFinger.get()));
    EXPECT_TRUE(game->enemyUnitArray.contains(nearItem.get()));
}

// The lift ring is one more child of the turn item.
TEST_F(PartyCarryTest, TurnItemsShowTheirLiftRingUpToStage2) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    // Builds the turn item anew for a stage and returns its child count. The old items leave the
    // scene before the array is cleared, since clearing alone would not take them off the game.
    auto childrenAt = [&](int32_t stage) {
        game->dogStage->curStage = stage;
        for (ItemSprite* i : game->carryItemArr) i->removeFromParent();
        game->carryItemArr.clear();
        game->addItemByCurTurn();
        return game->carryItemArr.at(0)->getChildren().size();
    };
    // Stage 3 is the first without a ring and gives the count to compare with, whatever other
    // children an item has.
    const std::size_t plain = childrenAt(3);
    EXPECT_EQ(childrenAt(0), plain + 1);
    EXPECT_EQ(childrenAt(2), plain + 1);
    EXPECT_EQ(childrenAt(7), plain);
}

}  // namespace
