/*
 * Plays the end of a battle: the reward is paid, the progress raised, the next stage or region
 * opened, the result saved and the next button brought up. Tests set up a finished campaign or
 * versus battle, run createReward directly or through viewStageClear, and compare the battle's own
 * fields with the state read back from the save. The battle is itself a player state, so the same
 * helpers read both. The kill tests go one step further and cut off the writes to the data folder,
 * to show that a save holds either the old state or the whole new one.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <tuple>

#include "engine/AtomicFile.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "state/records/StageData_MEM.h"
#include "state/records/StateLimits.h"
#include "state/services/GameSharing.h"
#include "tests/battle/lane/EndFixture.h"
#include "units/UnitsRegistration.h"
#include "units/widgets/CardSprite.h"

namespace {

// Sets up won campaign battles and gives three views of the result: the battle's own fields, the
// state in the settings store and the state in the file.
class RewardTest : public EndFixture {
protected:
    // A campaign battle on a stage with a prog, the mission held, every triple paying
    // `type` with amounts 100, 200, 300, 400 (a card reward gives kinds 3, 4, 5, 6).
    BattleLayer* clearedStage(int32_t region, int32_t stageNo, int32_t prog, int32_t type = RewardGold) {
        BattleLayer* battle = openLane();
        battle->curRegion = region;
        battle->curStageNo = stageNo;
        record(battle, region, stageNo)->prog = prog;
        battle->curBtType = static_cast<int32_t>(BtType::Lane);
        // Region, stage number, progress and battle type are in place before the stage sprite is
        // set up. The reward slots are written only afterwards, so that they land on the sprite
        // that createReward will read.
        battle->settingStageSprite(false, false);
        if (battle->tileArray.empty()) battle->drawBGTile(true);
        // Slot i belongs to progress i + 1: progress 3 reads slot 2 and pays 300, or the card of
        // kind 5.
        for (int i = 0; i < 4; ++i) {
            battle->curStageSpr->rewardType[i] = type;
            battle->curStageSpr->rewardAmt[i] = 100 * (i + 1);
            battle->curStageSpr->rewardKind[i] = 3 + i;
        }
        battle->isMissionOK = true;
        battle->isBattleEnded = true;
        battle->isNewMapOpened = 0;  // an earlier clear may have saved it set
        return battle;
    }
    // Ten stages to a region, so stage 3-9 has index 39 and 4-0 follows it at 40. The pointer
    // leads into the given state, which must outlive it.
    static StageData_MEM* record(const PlayerState* state, int32_t region, int32_t stageNo) {
        return state->myStageArray_A_MEM.at(static_cast<std::size_t>(region * 10 + stageNo));
    }
    static int32_t storedProg(int32_t region, int32_t stageNo) {
        // Kept in a local because record returns a pointer into it.
        const PlayerState s = stored();
        return record(&s, region, stageNo)->prog;
    }
    static std::string achievementCall(GCCategory category) {
        return "openAchievement(" + GameSharing::getStrID(category) + ")";
    }
    // The state in the data folder, read back from the file.
    PlayerState onDisk() {
        // Drops what the store holds in memory and opens the file again, so that a write that
        // never reached the folder cannot show up in the result.
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.resetInMemory();
        EXPECT_TRUE(store.open(folder.path()));
        return stored();
    }
    // While it lives, the data folder takes only the first `writes` writes: a kill after them.
    struct Kill {
        // Changes beyond the first `writes` fail with EIO. The setting is global, so the
        // destructor switches it off; otherwise saves made after the block would fail too.
        explicit Kill(int writes) { eng::AtomicFile::failChangesAfter(writes, EIO); }
        ~Kill() { eng::AtomicFile::failChangesWith(0); }
    };
};

TEST_F(RewardTest, TheClearPaysTheTripleOfTheProgressBeforeRaisingIt) {
    // Progress 5 is the top: it shares the fourth triple with progress 4, so another clear pays
    // 400 again and raises nothing.
    const struct {
        int32_t prog, gold, progAfter;
    } cases[] = {{1, 100, 2}, {2, 200, 3}, {3, 300, 4}, {4, 400, 5}, {5, 400, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prog);
        BattleLayer* battle = clearedStage(0, 2, c.prog);
        battle->rs_Gold = 1000;
        battle->createReward();
        EXPECT_EQ(battle->rs_Gold, 1000 + c.gold);
        EXPECT_EQ(battle->curStageSpr->stageData->prog, c.progAfter);
        EXPECT_EQ(storedProg(0, 2), c.progAfter);
        EXPECT_EQ(stored().rs_Gold, 1000 + c.gold);
        expectNextButtonAfter(battle, 4.0f);
        battle->removeFromParent();
    }
}

TEST_F(RewardTest, GemAndCardRewardsAndTheCapOfTheTotals) {
    BattleLayer* gems = clearedStage(0, 1, 2, RewardGems);
    // Progress 2 pays 200, which would make 1000000150; the total stops at 999999999. The gold
    // below is capped in the same way, from 999999990 + 100.
    gems->rs_Gem = 999999950;
    gems->createReward();
    EXPECT_EQ(gems->rs_Gem, 999999999);

    BattleLayer* gold = clearedStage(0, 1, 1, RewardGold);
    gold->rs_Gold = 999999990;
    gold->createReward();
    EXPECT_EQ(gold->rs_Gold, 999999999);

    // Progress 3 reads the third slot, whose card kind is 3 + 2 = 5.
    BattleLayer* card = clearedStage(0, 1, 3, RewardCard);
    const std::size_t cards = card->myCardArray_MEM.size();
    card->createReward();
    ASSERT_EQ(card->myCardArray_MEM.size(), cards + 1);
    EXPECT_EQ(card->myCardArray_MEM.back()->unitKind, 5);
    EXPECT_EQ(card->myCardArray_MEM.back()->maxHP, -1);  // a new card is empty until its first unit
    EXPECT_TRUE(card->isGoodToReview);
    EXPECT_EQ(stored().myCardArray_MEM.size(), cards + 1);
}

// The stage's card reaches the data folder in the clear's one write, and its reveal plays on the
// battle after it; the next button waits its 4 s as with any reward.
TEST_F(RewardTest, AStageCardIsSavedWithTheClearAndThenRevealed) {
    // The two tests that look for the reveal on the battle register these scenes first; those that
    // only count cards do without.
    registerUnitsScenes();
    BattleLayer* battle = clearedStage(0, 1, 3, RewardCard);
    const std::size_t cards = battle->myCardArray_MEM.size();
    battle->createReward();
    // Read before any time passes, so the card and both changes of progress must have been saved
    // by createReward itself and not when the reveal ends.
    const PlayerState saved = stored();
    ASSERT_EQ(saved.myCardArray_MEM.size(), cards + 1);
    EXPECT_EQ(saved.myCardArray_MEM.back()->unitKind, 5);
    EXPECT_EQ(record(&saved, 0, 1)->prog, 4);
    EXPECT_EQ(record(&saved, 0, 2)->prog, 1);
    const std::vector<eng::Node*> shown = childrenAtZ(battle, SaveLayer::kZRevealCard);
    ASSERT_EQ(shown.size(), 1u);
    const auto* widget = dynamic_cast<CardSprite*>(shown[0]);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->cardMEM->unitKind, 5);
    // The revealed widget must show a card record of its own and not share the one in the
    // collection.
    EXPECT_NE(widget->cardMEM, battle->myCardArray_MEM.back());
    EXPECT_TRUE(battle->getDrawCardBG()->isVisible());
    // The list of cards to show has been emptied, so the same card is not waiting for a second
    // reveal.
    EXPECT_TRUE(battle->cardForShowArr_MEM.empty());
    expectNextButtonAfter(battle, 4.0f);
    EXPECT_TRUE(childrenAtZ(battle, SaveLayer::kZRevealCard).empty());
    EXPECT_FALSE(battle->getDrawCardBG()->isVisible());
}

TEST_F(RewardTest, AFullCollectionTakesNoCardAndTheClearGoesOn) {
    BattleLayer* battle = clearedStage(0, 1, 1, RewardCard);
    // Loops on the size because the state may already hold cards. The added cards are of kind 0,
    // so they only fill up the space.
    while (battle->myCardArray_MEM.size() < static_cast<std::size_t>(state_limits::kCardCapacity)) {
        battle->addToMyCardArray_SumIconDataByKind(0);
    }
    battle->createReward();
    EXPECT_EQ(battle->myCardArray_MEM.size(), static_cast<std::size_t>(state_limits::kCardCapacity));
    EXPECT_FALSE(battle->isGoodToReview);
    // The stage still counts as cleared: the progress goes from 1 to 2 although no card could be
    // given.
    EXPECT_EQ(battle->curStageSpr->stageData->prog, 2);
    expectNextButtonAfter(battle, 4.0f);
}

TEST_F(RewardTest, NoRewardOrAFailedMissionBringsTheNextButtonAfterOneSecond) {
    // Paying and raising the progress are separate. With the mission held, progress 0 and 2 rise
    // by one even though nothing is paid; only the failed mission and the progress of 7 leave the
    // value as it was, and only the 7 is logged as out of range.
    const struct {
        const char* what;
        int32_t prog, type;
        bool missionOK;
        int32_t progAfter;
        bool rangeLogged;
    } cases[] = {
        {"the mission failed", 2, RewardGold, false, 2, false},
        {"no reward", 2, RewardNone, true, 3, false},
        {"a locked stage", 0, RewardGold, true, 1, false},
        {"a progress out of range", 7, RewardGold, true, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log->clear();
        BattleLayer* battle = clearedStage(0, 4, c.prog, c.type);
        battle->isMissionOK = c.missionOK;
        battle->rs_Gold = 50;
        const int32_t battles = battle->accAmt_SingleBattle;
        battle->createReward();
        EXPECT_EQ(battle->rs_Gold, 50);
        // A battle counts once it has ended, whether or not its mission held, and the new count is
        // saved as well.
        EXPECT_EQ(battle->accAmt_SingleBattle, battles + 1);
        EXPECT_EQ(stored().accAmt_SingleBattle, battles + 1);
        EXPECT_EQ(battle->curStageSpr->stageData->prog, c.progAfter);
        EXPECT_EQ(logLines("getRewardPerStageData 내 prog 범위에러 발생") > 0, c.rangeLogged);
        expectNextButtonAfter(battle, 1.0f);
        battle->removeFromParent();
    }
}

TEST_F(RewardTest, AFailedMissionOpensNothing) {
    // Stage 2-9 is the last of its region, so a held mission would have opened 3-0 and moved the
    // player to region 3.
    BattleLayer* battle = clearedStage(2, 9, 2);
    battle->isMissionOK = false;
    // Cleared after the setup, so that only calls made by createReward are looked at.
    scripted.clearCalls();
    battle->createReward();
    EXPECT_EQ(record(battle, 3, 0)->prog, 0);
    EXPECT_EQ(battle->curRegion, 2);
    EXPECT_FALSE(hostWasCalled(achievementCall(2992)));
}

TEST_F(RewardTest, AClearOpensTheNextStageOrRegion) {
    // Stage 9 is the last of a region, and clearing it opens stage 0 of the next one and moves the
    // current region there: 3-9 opens 4-0. Within a region only the next stage opens. Stage 9-9
    // has nothing after it, so the region stays and no new map is announced.
    const struct {
        const char* what;
        int32_t region, stageNo;
        int32_t openRegion, openStage;  // -1: nothing to open
        int32_t curRegionAfter;
        bool newRegion;
        GCCategory achievement;  // 0: none
    } cases[] = {
        {"a stage within its region", 0, 3, 0, 4, 0, false, 0},
        {"region 3's last stage", 3, 9, 4, 0, 4, true, 2993},
        {"region 8's last stage", 8, 9, 9, 0, 9, true, 0},
        {"the last stage of all", 9, 9, -1, -1, 9, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log->clear();
        scripted.clearCalls();
        BattleLayer* battle = clearedStage(c.region, c.stageNo, 1);
        battle->createReward();
        EXPECT_EQ(battle->curRegion, c.curRegionAfter);
        EXPECT_EQ(battle->isNewMapOpened, c.newRegion);
        if (c.openRegion >= 0) {
            EXPECT_EQ(record(battle, c.openRegion, c.openStage)->prog, 1);
            EXPECT_EQ(storedProg(c.openRegion, c.openStage), 1);
        }
        // The flag for the banner already shown must be reset, or the map just opened would count
        // as announced.
        if (c.newRegion) {
            EXPECT_FALSE(battle->isShownNewMapBanner);
        }
        if (c.achievement) {
            EXPECT_TRUE(hostWasCalled(achievementCall(c.achievement)));
        } else if (c.stageNo == 9) {
            // A last stage without an achievement logs the range message exactly once, which holds
            // for regions 8 and 9 alike.
            EXPECT_EQ(logLines("BattleLayer_createReward 에서 클리어 챕터 범위 에러 발생!"), 1u);
        }
        battle->removeFromParent();
    }
}

// Opening must not lower a progress already made: 2-0 stays at 4 instead of going back to 1. Since
// nothing new opens, the current region and the banner flag stay too; the flag is set to 1
// beforehand so that a reset would be noticed.
TEST_F(RewardTest, AStageAlreadyOpenIsLeftAsItIs) {
    BattleLayer* battle = clearedStage(1, 9, 3);
    record(battle, 1, 0)->prog = 1;
    record(battle, 2, 0)->prog = 4;
    battle->curRegion = 1;
    battle->isShownNewMapBanner = 1;
    battle->createReward();
    EXPECT_EQ(record(battle, 2, 0)->prog, 4);
    EXPECT_EQ(battle->curRegion, 1);
    EXPECT_FALSE(battle->isNewMapOpened);
    EXPECT_TRUE(battle->isShownNewMapBanner);

    BattleLayer* within = clearedStage(0, 5, 2);
    record(within, 0, 6)->prog = 3;
    within->createReward();
    EXPECT_EQ(record(within, 0, 6)->prog, 3);
}

// The whole road out of a first clear of stage 0-0: banner, cash-back of two ports and the BP,
// the reward, the next button, and the region map reading a save with stage 0-1 open.
TEST_F(RewardTest, AClearedStageEndsOnTheRegionMapWithTheNextStageOpen) {
    BattleLayer* battle = clearedStage(0, 0, 1, RewardGold);
    battle->addMagicPortEach(&battle->idxPortRow);
    battle->addMagicPortEach(&battle->idxPortRow);
    battle->idxPortRow = 5;  // the ports are built: the ready sequence adds none
    battle->rs_BP = 45;
    battle->rs_Gold = 200;
    battle->viewStageClear();
    const float rewards = 2.667f + 3 * 1.3f + 3.5f;  // banner to cash-back, two ports and the BP, then the rewards
    seconds(rewards + 0.03f);
    // Two ports pay 5 each, the 45 BP turn into 2 gold and the first triple pays 100: 200 + 10 + 2
    // + 100 = 312, the amount read from the save at the end.
    EXPECT_EQ(battle->rs_Gold, 200 + 2 * 5 + 2 + 100);
    EXPECT_EQ(battle->rs_BP, 0);
    // The clock already ran 0.03 s past the reward, so that much less of the 4 s is left.
    expectNextButtonAfter(battle, 4.0f - 0.03f);
    tap(battle->menuGoNext);
    EXPECT_EQ(madeScenes, std::vector<std::string>{"StageSelectLayer"});
    EXPECT_EQ(storedProg(0, 0), 2);
    EXPECT_EQ(storedProg(0, 1), 1);
    EXPECT_EQ(stored().rs_Gold, 312);
}

// A game killed after any write of a clear finds the state of before the battle or the whole
// clear in its data folder: the card, the cash-back gold, the battle count, the progress and the
// region opened go in one write (the region's achievement writes the same state again after it).
TEST_F(RewardTest, AKillAfterAnyWriteOfAClearLeavesTheOldStateOrTheNew) {
    using Snapshot = std::tuple<std::size_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
    // The parts are compared as one tuple, so a save with the card added but the progress not
    // raised equals neither the old state nor the new one.
    auto snapshot = [](const PlayerState& s) {
        return Snapshot{s.myCardArray_MEM.size(), s.rs_Gold,          s.accAmt_SingleBattle,     record(&s, 3, 9)->prog,
                        record(&s, 4, 0)->prog,   s.curRegion,        s.isNewMapOpened};
    };
    // Lets the clear go through the online path, where the region's achievement adds its own
    // write.
    scripted.internet = true;
    for (int kept = 0; kept <= 3; ++kept) {
        SCOPED_TRACE(kept);
        PlayerState fresh;
        // Each round starts from a fresh save, since the round before may have left stage 4-0 open
        // and the region moved on.
        fresh.resetToFresh(false);
        ASSERT_TRUE(SaveStore::saveGameData(fresh));
        BattleLayer* battle = clearedStage(3, 9, 1, RewardCard);
        battle->rs_BP = 45;
        // Saves the set-up battle, so that the old state on disk already has stage 3-9 at progress
        // 1.
        ASSERT_TRUE(battle->saveGameData_To_MEM());
        const Snapshot before = snapshot(onDisk());
        {
            // Lives only for this block, so the writes fail during the clear but work again when
            // the file is read and the next round is prepared.
            Kill kill(kept);
            battle->viewStageClear();
            // 2.667 s from the banner to the cash-back, 1.3 s for the BP alone because no ports
            // were built, 3.5 s to the rewards and 0.5 s to spare.
            seconds(2.667f + 1.3f + 3.5f + 0.5f);
        }
        const Snapshot after = snapshot(*battle);
        // The battle in memory holds the whole clear even if no write got through. Were both
        // snapshots equal, the comparison with the disk would prove nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(snapshot(onDisk()), kept == 0 ? before : after);
        battle->removeFromParent();
    }
}

class VersusRewardTest : public RewardTest {
protected:
    // Makes all earlier matches wins, so the match and win counts start out equal. Gold starts at
    // 1000 and gems at 10, the base of the amounts the tests expect.
    BattleLayer* versusOver(VsResultType result, int32_t winsBefore) {
        BattleLayer* battle = fieldLane({.vs = true, .dummy = true});
        battle->vsResult = result;
        battle->amt_Match_Mine = winsBefore;
        battle->amt_Match_Mine_Win = winsBefore;
        battle->amt_Match_Mine_Draw = 0;
        battle->rs_Gold = 1000;
        battle->rs_Gem = 10;
        return battle;
    }
};

TEST_F(VersusRewardTest, TheWinCountChoosesTheRewardAndTheResultTheButtonsDelay) {
    // The reward goes by the count after the match: 4 earlier wins make this the 5th, which pays 3
    // to 6 gems and no gold, as does the 15th. The 10th pays neither gold nor gems. Another win
    // pays 150 to 450 gold and a draw 10 to 60; a loss pays nothing and brings the button after 1
    // s.
    const struct {
        const char* what;
        VsResultType result;
        int32_t winsBefore;
        int32_t goldMin, goldMax, gemsMin, gemsMax;
        float delay;
    } cases[] = {
        {"a plain win", VsResultType::Win, 1, 1150, 1450, 10, 10, 4},
        {"the 5th win", VsResultType::Win, 4, 1000, 1000, 13, 16, 4},
        {"the 15th win", VsResultType::Win, 14, 1000, 1000, 13, 16, 4},
        {"the 10th win", VsResultType::Win, 9, 1000, 1000, 10, 10, 4},
        {"a draw", VsResultType::Draw, 3, 1010, 1060, 10, 10, 4},
        {"a loss", VsResultType::Lose, 3, 1000, 1000, 10, 10, 1},
    };
    // The amounts are drawn at random, so the table gives ranges and the cases run under three
    // seeds.
    for (int seed = 1; seed <= 3; ++seed) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            eng::Random::instance().seed(static_cast<uint64_t>(seed));
            BattleLayer* battle = versusOver(c.result, c.winsBefore);
            battle->createReward();
            // A match counts whatever its result, while the win count rises only for a win.
            EXPECT_EQ(battle->amt_Match_Mine, c.winsBefore + 1);
            EXPECT_EQ(battle->amt_Match_Mine_Win, c.winsBefore + (c.result == VsResultType::Win ? 1 : 0));
            EXPECT_GE(battle->rs_Gold, c.goldMin);
            EXPECT_LE(battle->rs_Gold, c.goldMax);
            EXPECT_GE(battle->rs_Gem, c.gemsMin);
            EXPECT_LE(battle->rs_Gem, c.gemsMax);
            const PlayerState saved = stored();
            EXPECT_EQ(saved.amt_Match_Mine, c.winsBefore + 1);
            EXPECT_EQ(saved.rs_Gold, battle->rs_Gold);
            expectNextButtonAfter(battle, c.delay);
            battle->removeFromParent();
        }
    }
}

TEST_F(VersusRewardTest, AWinReachesTheLeaderboardOnlyWithTheGameServiceAndPaysEitherWay) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        scripted.internet = online;
        scripted.clearCalls();
        BattleLayer* battle = versusOver(VsResultType::Win, 6);
        battle->createReward();
        // The score sent is the new number of wins, 6 + 1 = 7. Being no multiple of 5, the 7th win
        // pays gold.
        EXPECT_EQ(hostWasCalled("submitScoreToLeaderboard(7)"), online);
        EXPECT_GT(battle->rs_Gold, 1000);
        expectNextButtonAfter(battle, 4.0f);
        battle->removeFromParent();
    }
}

// Every 10th win pays a random card, saved with the match and revealed; nothing else is paid.
TEST_F(VersusRewardTest, TheTenthWinPaysARandomCardWithItsReveal) {
    registerUnitsScenes();
    // 19 wins before make this the 20th, which shows that the card comes again after the 10th.
    BattleLayer* battle = versusOver(VsResultType::Win, 19);
    const std::size_t cards = battle->myCardArray_MEM.size();
    battle->createReward();
    ASSERT_EQ(battle->myCardArray_MEM.size(), cards + 1);
    // The kind is random, so only its range of 1 to 67 is checked.
    const int32_t kind = battle->myCardArray_MEM.back()->unitKind;
    EXPECT_GT(kind, 0);
    EXPECT_LT(kind, 68);
    EXPECT_EQ(battle->rs_Gold, 1000);
    EXPECT_EQ(battle->rs_Gem, 10);
    const PlayerState saved = stored();
    EXPECT_EQ(saved.myCardArray_MEM.size(), cards + 1);
    EXPECT_EQ(saved.amt_Match_Mine_Win, 20);
    EXPECT_EQ(childrenAtZ(battle, SaveLayer::kZRevealCard).size(), 1u);
    expectNextButtonAfter(battle, 4.0f);
}

// A game killed after any write of a versus win with the game service on finds the match
// uncounted or counted with its whole reward: the rank achievement writes only after the reward.
TEST_F(VersusRewardTest, AKillAfterAnyWriteOfAWinLeavesTheOldStateOrTheNew) {
    using Snapshot = std::tuple<int32_t, int32_t, int32_t, int32_t>;
    auto snapshot = [](const PlayerState& s) {
        return Snapshot{s.amt_Match_Mine, s.amt_Match_Mine_Win, s.rs_Gold, s.rs_Gem};
    };
    scripted.internet = true;
    for (int kept = 0; kept <= 2; ++kept) {
        SCOPED_TRACE(kept);
        // The 7th win pays gold, so the old and the new state differ in the reward as well as in
        // the counts.
        BattleLayer* battle = versusOver(VsResultType::Win, 6);
        ASSERT_TRUE(battle->saveGameData_To_MEM());
        const Snapshot before = snapshot(onDisk());
        scripted.clearCalls();
        {
            Kill kill(kept);
            battle->createReward();
        }
        // The score goes out even in the round where no write succeeds, so sending it does not
        // depend on the save.
        EXPECT_TRUE(hostWasCalled("submitScoreToLeaderboard(7)"));
        const Snapshot after = snapshot(*battle);
        ASSERT_NE(after, before);
        EXPECT_EQ(snapshot(onDisk()), kept == 0 ? before : after);
        battle->removeFromParent();
    }
}

}  // namespace
