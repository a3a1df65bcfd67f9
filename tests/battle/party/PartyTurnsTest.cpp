#include <gtest/gtest.h>

#include "app/GoldGemUI.h"
#include "app/SpineButton.h"
#include "engine/MenuItem.h"
#include "tests/battle/party/PartyFixture.h"

namespace {

class PartyTurnsTest : public PartyFixture {};

TEST_F(PartyTurnsTest, TheTurnPassesInSlotOrderSkippingPlayersOutOfLives) {
    DogFoodLayer* game = open(3);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->curTurn, 0);
    EXPECT_TRUE(shows(game->turnDial, "OLD BOMBER[/] Turn"));
    EXPECT_EQ(game->carryItemArr.at(0)->itemKind, ItemKind::SmallMeat);

    failRelease(game);
    EXPECT_EQ(game->scoreOf(0)->curLife, 2);
    EXPECT_EQ(game->curTurn, 1);
    EXPECT_TRUE(shows(game->turnDial, "ELF ARCHER[/] Turn"));
    EXPECT_EQ(game->carryItemArr.at(0)->itemKind, ItemKind::Bread);

    game->scoreOf(1)->curLife = 1;
    failRelease(game);  // slot 1 is out
    EXPECT_TRUE(game->scoreOf(1)->outCoverSpr->isVisible());
    EXPECT_EQ(game->curTurn, 2);
    failRelease(game);
    EXPECT_EQ(game->curTurn, 0);
    deliver(game);
    EXPECT_EQ(game->curTurn, 2);  // from slot 0 past the player who is out
    EXPECT_EQ(game->carryItemArr.size(), 1u);
}

TEST_F(PartyTurnsTest, TwoPlayersEndWhenOneHasNoLivesAndTheHomeButtonLeadsToTheMenu) {
    DogFoodLayer* game = open(2);
    ASSERT_NE(game, nullptr);
    for (const eng::Node* part : game->goldGemUI->getChildren()) EXPECT_FALSE(part->isVisible());
    game->scoreOf(0)->curLife = 1;
    failRelease(game);
    EXPECT_FALSE(game->isBattleEnded);  // the end comes 0.2 s later
    EXPECT_TRUE(game->carryItemArr.empty());
    seconds(0.25f);
    EXPECT_TRUE(game->isBattleEnded);
    EXPECT_TRUE(shows(game, "Final Winner [w]is - [g][g]ELF ARCHER[/] [w]!!"));
    EXPECT_FALSE(game->btnHome->isVisible());
    seconds(0.65f);
    EXPECT_TRUE(game->btnHome->isVisible());
    EXPECT_EQ(stored().lastRecord_Party, 0);  // several players record nothing
    EXPECT_FALSE(called("rating.show"));

    // Touches other than the home button lift nothing now.
    backend.touchDown(game->portUnit->getPosition());
    frames(1);
    backend.touchUp(game->portUnit->getPosition());
    frames(1);
    EXPECT_EQ(game->curItem, nullptr);
    tap(game->btnHome);
    seconds(1.2f);
    ASSERT_NE(director()->getRunningScene(), nullptr);
    EXPECT_NE(director()->getRunningScene(), scene);
}

TEST_F(PartyTurnsTest, OnePlayerHasNoBannerTheGemCounterAndNoPauseOrExit) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->goldGemUI->isVisible());
    EXPECT_EQ(game->turnDial->getText(), "");
    EXPECT_FALSE(game->menuPause->isVisible());
    EXPECT_FALSE(game->menuExit->isVisible());
    EXPECT_FALSE(game->btnHome->isVisible());
    backend.pressBack();
    frames(2);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_FALSE(game->isBattleEnded);
    // A touch where the home button will stand lifts and drags as usual.
    tap(game->btnHome);
    EXPECT_EQ(director()->getRunningScene(), scene);
}

// Touches go to one player at a time: the finger that lifts the item carries it, a second
// finger, even in the same frame, neither lifts nor moves nor releases it.
TEST_F(PartyTurnsTest, OneFingerCarriesAtATime) {
    DogFoodLayer* game = open(2);
    ASSERT_NE(game, nullptr);
    parkEnemies(game);
    const eng::Vec2 at = item(game);
    backend.touchDown(at, 1);
    backend.touchDown(at + eng::Vec2(10, 0), 2);
    frames(1);
    ASSERT_NE(game->curItem, nullptr);
    backend.touchMove(at + eng::Vec2(0, 30), 2);
    frames(1);
    EXPECT_EQ(item(game), at);
    backend.touchUp(at + eng::Vec2(0, 30), 2);
    frames(1);
    EXPECT_NE(game->curItem, nullptr);
    EXPECT_EQ(game->scoreOf(0)->curLife, 3);
    backend.touchMove(at + eng::Vec2(30, 0), 1);
    frames(1);
    EXPECT_EQ(item(game), at + eng::Vec2(30, 0));
    backend.touchUp(at + eng::Vec2(30, 0), 1);
    frames(1);
    EXPECT_EQ(game->curItem, nullptr);
    EXPECT_EQ(game->scoreOf(0)->curLife, 2);
    EXPECT_EQ(game->curTurn, 1);
}

}  // namespace
