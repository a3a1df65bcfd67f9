/*
 * These tests drive GameCenterReports through a fake main menu and check three outcomes: the calls
 * that reach a scripted host, the log, and the events recorded by the screen. The fixture keeps
 * saves in a temporary folder, and tests change the screen's PlayerState through a shared
 * reference before sending a category. A report can therefore be followed from the state, through
 * the online and sign-in checks, to the host call or the offline notice. Cases within a test share
 * one screen, so counters and raised records carry over unless the test sets them again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/ProcessReset.h"
#include "engine/SettingsStore.h"
#include "state/services/GameCenterReports.h"
#include "tests/engine/TempFolder.h"
#include "tests/state/screens/FakeMainMenu.h"
#include "tests/state/StateTestUtil.h"

namespace {

using Calls = std::vector<std::string>;

class GameCenterReportsTest : public ::testing::Test {
protected:
    // The settings are emptied first and then opened on the test's own folder, so SaveStore checks
    // such as "no save file exists" do not depend on an earlier test. The assertion ends the test
    // if the folder cannot be opened.
    void SetUp() override {
        eng::SettingsStore::instance().resetInMemory();
        ASSERT_TRUE(eng::SettingsStore::instance().open(folder.path()));
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the folder, host and
    // screen still exist while the reset runs.
    void TearDown() override { eng::ProcessReset::run(); }
    // What reached the host besides the availability questions.
    Calls reports() const {
        // The three questions are dropped because they precede reports in numbers that do not
        // matter here. Tests that must prove that nothing at all was asked compare host.calls()
        // instead.
        Calls out;
        for (const std::string& c : installed.host.calls()) {
            if (c != "isConnectedToInternet()" && c != "isLoggedGooglePlay()" && c != "isGPGSupported()") out.push_back(c);
        }
        return out;
    }

    // Members are built in this order and destroyed in reverse. The references host and s must
    // follow the objects they point into, and drain is destroyed last, after the screen and host
    // are gone.
    PoolDrain drain;
    TempFolder folder;
    InstalledScriptedHost installed;
    host::ScriptedHost& host = installed.host;
    FakeMainMenu screen;
    PlayerState& s = screen.state;
};

TEST_F(GameCenterReportsTest, RankStepFollowsTheVersusWins) {
    struct Case {
        int32_t wins;
        Calls expected;
        const char* logged;
    };
    // Progress is measured within the current rank step, not from zero wins. Six wins have passed
    // the step at 5, so the next target is 15 and the progress is (6 - 5) / (15 - 5) = 10.0%.
    // Likewise 1989 gives (1989 - 1988) / (2988 - 1988) = 0.1%. A win count equal to a target
    // still belongs to that target, and above 2988 nothing is sent.
    const Case cases[] = {
        {0, {"openAchievement(ID_RANK_PRIVATE)", "updateAchievement(1)"}, "sendAchievement 5: 0.0%"},
        {5, {"openAchievement(ID_RANK_PRIVATE)", "updateAchievement(1)"}, "sendAchievement 5: 100.0%"},
        {6, {"openAchievement(ID_RANK_PRIVATE_FIRST_CLASS)", "updateAchievement(1)"}, "sendAchievement 15: 10.0%"},
        {1989, {"openAchievement(ID_RANK_GENERAL_OF_THE_ARMY)", "updateAchievement(1)"}, "sendAchievement 2988: 0.1%"},
        {2988, {"openAchievement(ID_RANK_GENERAL_OF_THE_ARMY)", "updateAchievement(1)"}, "sendAchievement 2988: 100.0%"},
        {2989, {}, "계급업적 최고치에 도달. 더 올릴게 없음."},
        {std::numeric_limits<int32_t>::max(), {}, "계급업적 최고치에 도달"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a message from an earlier case from satisfying the
        // check.
        eng::LogCapture log;
        host.clearCalls();
        s.amt_Match_Mine_Win = c.wins;
        GameCenterReports::send_GameCenter_Msg(screen, 0, 1);
        EXPECT_EQ(reports(), c.expected) << c.wins;
        EXPECT_TRUE(log.contains(c.logged)) << c.wins;
    }
}

TEST_F(GameCenterReportsTest, UnlocksMissionsAndOtherCategories) {
    GameCenterReports::send_GameCenter_Msg(screen, 2997, 1);
    EXPECT_EQ(reports(), (Calls{"openAchievement(ID_WOLF_KILLER)", "unlockAchievement()"}));

    host.clearCalls();
    // Index 0 belongs to category 3005, whose target is 30, so this one report moves the counter
    // from 29 to 30 and reaches 100.0%. The index is the category minus 3005, which is why 3014
    // below changes entry 9.
    s.cnt_MissionAch[0] = 29;
    eng::LogCapture log;
    GameCenterReports::send_GameCenter_Msg(screen, 3005, 1);
    EXPECT_EQ(s.cnt_MissionAch[0], 30);
    EXPECT_EQ(reports(), (Calls{"openAchievement(ID_FOREST_FRIEND)", "updateAchievement(1)"}));
    EXPECT_TRUE(log.contains("sendAchievement 3005: 100.0%"));
    GameCenterReports::send_GameCenter_Msg(screen, 3014, 1);
    EXPECT_EQ(s.cnt_MissionAch[9], 1);
    EXPECT_TRUE(log.contains("sendAchievement 3014: 0.0%"));

    // A counter at the top of its range stays there.
    s.cnt_MissionAch[4] = std::numeric_limits<int32_t>::max();
    GameCenterReports::send_GameCenter_Msg(screen, 3009, 1);
    EXPECT_EQ(s.cnt_MissionAch[4], std::numeric_limits<int32_t>::max());

    host.clearCalls();
    // A leaderboard category and an unknown one both go through the achievement path without a
    // report reaching the host.
    GameCenterReports::send_GameCenter_Msg(screen, -100, 1);
    GameCenterReports::send_GameCenter_Msg(screen, 4, 1);
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(log.contains("category 4 is not reported"));
}

TEST_F(GameCenterReportsTest, MissionCounterRisesOnlyWhenTheServiceCanBeAsked) {
    // The game service is reachable but not supported: the counter still rises.
    host.gpgSupported = false;
    GameCenterReports::send_GameCenter_Msg(screen, 3005, 1);
    EXPECT_EQ(s.cnt_MissionAch[0], 1);
    EXPECT_TRUE(reports().empty());

    // Nobody signed in, or the screen offline: it does not.
    host.loggedIn = false;
    eng::LogCapture log;
    GameCenterReports::send_GameCenter_Msg(screen, 3005, 1);
    EXPECT_TRUE(log.contains("이 디바이스는 게임센터가 안됩니다."));
    // The host is still signed out here, so this call adds the screen's own offline state on top.
    // The counter checked below must still hold the 1 from the first report.
    screen.connected = false;
    GameCenterReports::send_GameCenter_Msg(screen, 3005, 1);
    EXPECT_EQ(s.cnt_MissionAch[0], 1);
}

TEST_F(GameCenterReportsTest, OfflineNoticeShowsOncePerScreenWithoutSaving) {
    screen.connected = false;
    GameCenterReports::send_GameCenter_Msg(screen, 2990, 1);
    GameCenterReports::send_GameCenter_Msg(screen, 3005, 1);
    EXPECT_EQ(screen.events, (std::vector<std::string>{"offline notice"}));
    // The raw call list is used so that even an availability question would fail the test: the
    // screen's connection is checked before the host is involved.
    EXPECT_TRUE(host.calls().empty());
    EXPECT_FALSE(SaveStore::isExistSaveFile());

    FakeMainMenu next;  // a new screen warns again
    next.connected = false;
    GameCenterReports::send_GameCenter_Msg(next, 2990, 1);
    EXPECT_EQ(next.events, (std::vector<std::string>{"offline notice"}));
}

// The save comes after the state changed: the mission step and the raised best time are
// stored at once, not only with the next save.
TEST_F(GameCenterReportsTest, ReportsSaveTheStateAfterChangingIt) {
    // The save is read into a separate, freshly reset state, so the returned pair comes from
    // storage and cannot be satisfied by the values still held in s.
    auto stored = [] {
        PlayerState loaded;
        loaded.resetToFresh(false);
        EXPECT_EQ(SaveStore::loadGameData(loaded), SaveStore::LoadResult::Loaded);
        return std::make_pair(loaded.cnt_MissionAch[1], loaded.bestRecord_Infinite);
    };
    s.bestRecord_Infinite = 100;
    s.lastRecord_Infinite = 130;
    GameCenterReports::send_GameCenter_Msg(screen, 3006, 1);
    // A mission report stores its own step but leaves the best time at 100, although the last run
    // was 130. Only the leaderboard call below raises it.
    EXPECT_EQ(stored(), std::make_pair(1, 100));
    GameCenterReports::callGameCenter_Leaderboard(screen, -99);
    EXPECT_EQ(stored(), std::make_pair(1, 130));
    EXPECT_EQ(screen.events, (std::vector<std::string>{"save", "save"}));
}

TEST_F(GameCenterReportsTest, LeaderboardSubmitsTheCategorysScoreAndOpensIt) {
    s.amt_Match_Mine_Win = 42;
    s.bestRecord_Infinite = 100;
    s.lastRecord_Infinite = 130;
    s.bestRecord_Party = 17;
    struct Case {
        GCCategory category;
        Calls expected;
    };
    // The board is opened twice, once to receive the score and once to be displayed. The infinite
    // record is held in seconds and sent in milliseconds, so the raised best of 130 becomes
    // 130000. Category 2990 has no leaderboard and sends nothing, yet the state is still saved.
    const Case cases[] = {
        {-100, {"openLeaderboard(ID_VS_Win_Record)", "submitScoreToLeaderboard(42)", "openLeaderboard(ID_VS_Win_Record)",
                "openLeaderboardUI()"}},
        {-99, {"openLeaderboard(ID_Infinite_Record)", "submitScoreToLeaderboard(130000)",
               "openLeaderboard(ID_Infinite_Record)", "openLeaderboardUI()"}},
        {-98, {"openLeaderboard(ID_Best_Record)", "submitScoreToLeaderboard(17)", "openLeaderboard(ID_Best_Record)",
               "openLeaderboardUI()"}},
        {2990, {}},
    };
    for (const Case& c : cases) {
        host.clearCalls();
        screen.events.clear();
        GameCenterReports::callGameCenter_Leaderboard(screen, c.category);
        EXPECT_EQ(reports(), c.expected) << c.category;
        EXPECT_EQ(screen.events, (std::vector<std::string>{"save"}));
    }
    EXPECT_EQ(s.bestRecord_Infinite, 130);  // raised to the last run first

    host.clearCalls();
    GameCenterReports::callGameCenter_Achievement(screen);
    EXPECT_EQ(reports(), (Calls{"showAchievements()"}));
}

TEST_F(GameCenterReportsTest, LeaderboardAndAchievementsStopWhenOfflineOrUnavailable) {
    screen.connected = false;
    GameCenterReports::callGameCenter_Leaderboard(screen, -100);
    GameCenterReports::callGameCenter_Achievement(screen);
    // Both save first and warn every time.
    EXPECT_EQ(screen.events, (std::vector<std::string>{"save", "offline notice", "save", "offline notice"}));
    EXPECT_TRUE(host.calls().empty());

    screen.connected = true;
    // The screen now believes it is online while the host reports no internet, so the refusal
    // comes from the host's answer and is logged.
    host.internet = false;
    eng::LogCapture log;
    GameCenterReports::callGameCenter_Leaderboard(screen, -100);
    GameCenterReports::callGameCenter_Achievement(screen);
    EXPECT_TRUE(reports().empty());
    const long first = log.find("이 디바이스는 게임센터가 안됩니다.");
    ASSERT_GE(first, 0);
    // Searching from just after the first match requires a second message, one for each of the two
    // calls.
    EXPECT_GE(log.find("이 디바이스는 게임센터가 안됩니다.", first + 1), 0);
}

}  // namespace
