/*
 * Plays party stages through simulated touches and then reads the game's own fields, the shown
 * texts and the stored save. Deliveries win a stage and lead to the next one after a pause, while
 * failed releases use up lives until the game ends. Some tests write the score, stage or wins
 * directly to reach a late situation without playing up to it. Clock steps matter throughout,
 * because banners, rewards and the home button arrive on timers, so the waits in a test add up.
 */
#include <gtest/gtest.h>

#include "app/SpineButton.h"
#include "content/roster/UnitRoster.h"
#include "tests/battle/party/PartyFixture.h"

namespace {

// loseAllLives relies on a lone player getting the turn back after each failed release, which puts
// a new item up for the next pass. Three lives take three passes, and the loop stops at 0, when
// the game is about to end.
class PartyStagesTest : public PartyFixture {
protected:
    // The single player's last life lost by failed releases.
    void loseAllLives(DogFoodLayer* game) {
        while (game->scoreOf(0)->curLife > 0) failRelease(game);
    }
};

TEST_F(PartyStagesTest, TheGoalWinsTheStageAndTheNextStageFollows2sLater) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->enemyUnitArray.size(), 2u);
    EXPECT_EQ(game->scoreOf(0)->amtGoal, 3);
    for (int i = 0; i < 3; ++i) deliver(game);
    EXPECT_TRUE(game->isBattleEnded);
    EXPECT_EQ(game->scoreOf(0)->amtWin, 1);
    EXPECT_EQ(game->scoreOf(0)->winSprArr.size(), 1u);  // one star
    // No item lies ready during the pause, so a touch cannot score in a stage that is already won.
    EXPECT_TRUE(game->carryItemArr.empty());
    EXPECT_TRUE(shows(game, "1 [w]STAGE[/] [y]CLEAR!"));
    EXPECT_FALSE(game->dragRoute.empty());  // the winning route carries over
    // Just past the 2 s pause: stage 1 stands with its own 3 enemies and goal of 4, and the score
    // is back at 0.
    seconds(2.1f);
    EXPECT_FALSE(game->isBattleEnded);
    EXPECT_EQ(game->dogStage->curStage, 1);
    EXPECT_EQ(game->enemyUnitArray.size(), 3u);
    EXPECT_EQ(game->scoreOf(0)->amtGoal, 4);
    EXPECT_EQ(game->scoreOf(0)->amtScore, 0);
    EXPECT_EQ(game->carryItemArr.size(), 1u);
}

TEST_F(PartyStagesTest, AStageWonBySlot0BeginsTheNextWithSlot1) {
    DogFoodLayer* game = open(2);
    ASSERT_NE(game, nullptr);
    // One short of the goal, so a single delivery wins the stage.
    game->scoreOf(0)->amtScore = game->scoreOf(0)->amtGoal - 1;
    deliver(game);
    EXPECT_TRUE(shows(game, "[y]OLD BOMBER[/] [w]WIN!"));
    // The turn has already moved on, though its banner and item wait for the next stage.
    EXPECT_EQ(game->curTurn, 1);
    EXPECT_FALSE(shows(game->moaiUnit, "NICE!"));       // the victory shows alone
    EXPECT_FALSE(shows(game->turnDial, "ELF ARCHER"));
    seconds(2.1f);
    EXPECT_TRUE(shows(game->turnDial, "ELF ARCHER[/] Turn"));  // with the next stage
    ASSERT_EQ(game->carryItemArr.size(), 1u);
    EXPECT_EQ(game->carryItemArr.at(0)->itemKind, ItemKind::Bread);
    // Without the reset the score would go on from the old goal of 3 to 4.
    game->scoreOf(0)->plusScore();  // counts restart at the new goal
    EXPECT_EQ(game->scoreOf(0)->amtScore, 1);
}

TEST_F(PartyStagesTest, TheFirstPlayOfOnePlayerUsesTheTutorialLayout) {
    DogFoodLayer* game = open(1, 0);
    ASSERT_NE(game, nullptr);
    // On this screen the port stands at (480, 378) and the Moai at (1440, 378). The enemies keep
    // to heights 648 to 756, above the straight path, with 0.01 allowed for float rounding.
    EXPECT_EQ(game->portUnit->getPosition(), eng::Vec2(0.25f * 1920, 0.35f * 1080));
    EXPECT_EQ(game->moaiUnit->getPosition(), eng::Vec2(0.75f * 1920, 0.35f * 1080));
    for (UnitSprite* e : game->enemyUnitArray) {
        EXPECT_GE(e->getPositionY(), 0.6f * 1080 - 0.01f);
        EXPECT_LE(e->getPositionY(), 0.7f * 1080 + 0.01f);
    }
    seconds(1.2f);
    EXPECT_TRUE(shows(game, "Drawable Area!"));
    EXPECT_TRUE(shows(game, "Move the meat to Moai slowly"));
    // The waits add up to 3.2 s, by which time the second hint has taken its turn.
    seconds(2.0f);
    EXPECT_TRUE(shows(game, "Drag the meat Here!"));

    // Two players: the random layout, but the two hints all the same.
    game->removeFromParent();
    DogFoodLayer* two = open(2, 0);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two->portUnit->getPosition(), eng::Vec2(0.25f * 1920, 0.35f * 1080));
    seconds(3.2f);
    EXPECT_TRUE(shows(two, "Drawable Area!") || shows(two, "Drag the meat Here!"));
    EXPECT_FALSE(shows(two, "Move the meat to Moai slowly"));
}

TEST_F(PartyStagesTest, ASinglePlayerEndingInStage0RecordsZeroAndEarnsNothing) {
    DogFoodLayer* game = open(1, 4);
    ASSERT_NE(game, nullptr);
    // Read before the lives are lost, so that the later checks measure what the ending itself
    // changes.
    const PlayerState before = stored();
    loseAllLives(game);
    // The end comes 0.2 s after the last life, and the record is already stored by then.
    seconds(0.25f);
    EXPECT_TRUE(game->isBattleEnded);
    EXPECT_TRUE(shows(game, "RECORD :   [g]0"));
    const PlayerState after = stored();
    EXPECT_EQ(after.lastRecord_Party, 0);
    EXPECT_EQ(after.bestRecord_Party, 4);
    seconds(3.1f);  // medal, "X", 0, then the ad rule; the button 0.6 s later
    EXPECT_FALSE(game->btnHome->isVisible());
    seconds(0.6f);
    EXPECT_TRUE(game->btnHome->isVisible());
    EXPECT_TRUE(shows(game, "X"));
    EXPECT_EQ(stored().accAmt_SingleBattle, before.accAmt_SingleBattle + 1);
    EXPECT_EQ(stored().rs_Gem, before.rs_Gem);
    EXPECT_FALSE(called("rating.show"));
}

TEST_F(PartyStagesTest, ASinglePlayerEndingInStage7WithSevenWinsGetsTwoGemsAndTheRatingPrompt) {
    DogFoodLayer* game = open(1, 2);
    ASSERT_NE(game, nullptr);
    const int32_t gems = stored().rs_Gem;
    // Seven stages are set instead of played. The stage and the wins are set together, as they
    // would agree after seven real victories.
    game->dogStage->curStage = 7;
    game->scoreOf(0)->amtWin = 7;
    loseAllLives(game);
    seconds(0.25f);
    EXPECT_EQ(stored().lastRecord_Party, 7);
    EXPECT_EQ(stored().bestRecord_Party, 7);
    // At 3.9 s in all the gems are paid but the prompt has not come. It is there by 5.1 s and
    // holds the home button back until after that, whereas an ending without a prompt shows the
    // button by 3.95 s.
    seconds(3.65f);
    EXPECT_EQ(stored().rs_Gem, gems + 2);
    EXPECT_FALSE(called("rating.show"));
    seconds(1.2f);
    EXPECT_TRUE(called("rating.show(not forced)"));
    EXPECT_FALSE(game->btnHome->isVisible());
    seconds(0.6f);
    EXPECT_TRUE(game->btnHome->isVisible());
}

TEST_F(PartyStagesTest, StagesKeepGrowingWithoutStallingOrFixedKinds) {
    DogFoodLayer* game = open(2);
    ASSERT_NE(game, nullptr);
    // The opening item leaves both the scene and the array, since the new stage puts out its own
    // and the check below expects exactly one.
    game->carryItemArr.at(0)->removeFromParent();
    game->carryItemArr.clear();
    game->refreshStage(100);
    EXPECT_EQ(game->dogStage->curStage, 100);
    // 100 % 5 + 100 / 5 + 2 = 22.
    EXPECT_EQ(game->enemyUnitArray.size(), 22u);
    for (UnitSprite* e : game->enemyUnitArray) {
        EXPECT_FALSE(rosterClassData(static_cast<UnitKind>(e->unitKind), BtType::Party, LangType::English).isFixed);
        EXPECT_NE(e->unitKind, 43);
        EXPECT_EQ(e->getParent(), game);
    }
    EXPECT_FALSE(game->isBattleEnded);
    EXPECT_EQ(game->carryItemArr.size(), 1u);
    // Two frames run the crowded stage once its enemies are placed.
    frames(2);
}

TEST_F(PartyStagesTest, PanelsCountDeliveriesLivesAndWins) {
    DogFoodLayer* game = open(1);
    ASSERT_NE(game, nullptr);
    DogScore* panel = game->scoreOf(0);
    panel->resetScore(6);
    ASSERT_EQ(panel->meatIconArr.size(), 6u);
    // Six icons spread over 300 points, from -80 to 220, are 60 apart. They start grey and turn
    // white as deliveries come in.
    EXPECT_FLOAT_EQ(panel->meatIconArr.at(0)->getPositionX(), -80);
    EXPECT_FLOAT_EQ(panel->meatIconArr.at(5)->getPositionX(), 220);
    EXPECT_EQ(panel->meatIconArr.at(0)->imgItem->getColor(), eng::Color3B(90, 90, 90));
    panel->plusScore();
    EXPECT_EQ(panel->meatIconArr.at(0)->imgItem->getColor(), eng::Color3B(255, 255, 255));
    const struct {
        int32_t wins;
        std::size_t marks;
    } wins[] = {{4, 2}, {6, 2}, {0, 0}};
    // The marks are rebuilt on each refresh, not added to: 4 wins show a medal and a star, 6 show
    // two medals, and 0 clears the row.
    for (const auto& w : wins) {
        panel->amtWin = w.wins;
        panel->refreshStar();
        EXPECT_EQ(panel->winSprArr.size(), w.marks) << w.wins;
    }
    panel->adjLife(1);
    EXPECT_EQ(panel->curLife, 3);
    // Losing the last life is final: the life added afterwards leaves the count at 0 and the out
    // mark showing.
    panel->curLife = 1;
    panel->adjLife(-1);
    panel->adjLife(1);
    EXPECT_EQ(panel->curLife, 0);
    EXPECT_TRUE(panel->outMarkSpr->isVisible());
}

}  // namespace
