/*
 * The tests here call the static GameSharing functions against a scripted host and compare the
 * exact sequence of host calls, together with the log and a count of error-handler runs. A
 * category is first turned into an id, then the host is asked whether the service is supported,
 * and only then is the leaderboard or achievement opened and acted on. Scores travel the other way
 * through a native entry point, whose effects are checked after the main queue is drained. Because
 * handlers, flags and the score are static, the fixture resets them around its tests.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "host/NativeEntryPoints.h"
#include "state/services/GameServiceIds.h"
#include "state/services/GameSharing.h"
#include "tests/state/screens/FakeMainMenu.h"

namespace {

using Calls = std::vector<std::string>;

class GameSharingTest : public ::testing::Test {
protected:
    // The statics outlive a test, so known values are set here. The score starts at -1, which lets
    // a test tell "nothing collected" from a delivered score.
    void SetUp() override {
        GameSharing::errorHandler = [this] { ++errors; };
        GameSharing::requestCallback = nullptr;
        GameSharing::requestIsBeingProcessed = false;
        GameSharing::localPlayerScore = -1;
    }
    // The error handler captures this fixture, so it must be replaced before the fixture is
    // destroyed. The native handler is cleared as well, because the score test expects the entry
    // point to have no effect until it is installed.
    void TearDown() override {
        GameSharing::errorHandler = [] {};
        GameSharing::requestCallback = nullptr;
        GameSharing::localPlayerScore = -1;
        host::nativeEntryHandlers().callCppCallback = nullptr;
    }
    // This list is unfiltered, so expected sequences include the support question that comes
    // before each service action.
    const Calls& calls() const { return installed.host.calls(); }

    InstalledScriptedHost installed;
    host::ScriptedHost& host = installed.host;
    int errors = 0;
};

// The listed categories are the three leaderboards, the rank steps and two ranges of missions. The
// gaps at 2989 and 3004 are deliberate probes: they lie right beside valid ranges and must yield
// the single space that means "no id".
TEST(GameServiceIdsTest, ListedCategoriesHaveDistinctUsableIdsAndOthersNone) {
    std::vector<GCCategory> listed = {-100, -99, -98};
    for (GCCategory c : {5, 15, 30, 48, 68, 98, 138, 188, 248, 318, 398, 488, 588, 788, 1088, 1488, 1988, 2988}) {
        listed.push_back(c);
    }
    for (GCCategory c = 2990; c <= 3003; ++c) listed.push_back(c);
    for (GCCategory c = 3005; c <= 3014; ++c) listed.push_back(c);
    std::set<std::string> seen;
    for (GCCategory c : listed) {
        const std::string id = GameSharing::getStrID(c);
        ASSERT_NE(id, " ") << c;
        EXPECT_LE(id.size(), 128u) << c;  // what the desktop's game services accept
        // The cast is needed because std::isgraph has undefined behaviour for negative char
        // values. The check also rejects spaces inside an id, which keeps real ids distinct from
        // the " " marker.
        for (char ch : id) EXPECT_TRUE(std::isgraph(static_cast<unsigned char>(ch))) << c;
        // insert().second is false when the id is already in the set, so two categories sharing
        // one id would be caught here.
        EXPECT_TRUE(seen.insert(id).second) << "id used twice: " << id;
    }
    EXPECT_EQ(GameSharing::getStrID(-99), "ID_Infinite_Record");
    EXPECT_EQ(GameSharing::getStrID(-98), "ID_Best_Record");
    EXPECT_EQ(GameSharing::getStrID(15), "ID_RANK_PRIVATE_FIRST_CLASS");
    EXPECT_EQ(GameSharing::getStrID(2988), "ID_RANK_GENERAL_OF_THE_ARMY");
    EXPECT_EQ(GameSharing::getStrID(3014), "ID_ALIEN_MERCENARY");
    for (GCCategory c : {0, 4, 2989, 3004, 3015, -101, -97}) EXPECT_EQ(GameSharing::getStrID(c), " ") << c;

    // Entry i is the number of steps for category 3005 + i, so entry 5 gives 3010 a target of 30.
    // Categories outside the counted missions, such as 2990, have a target of 0.
    const int32_t targets[10] = {30, 50, 50, 80, 80, 30, 50, 80, 100, 100};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(GameServiceIds::missionTarget(3005 + i), targets[i]) << i;
    EXPECT_EQ(GameServiceIds::missionTarget(2990), 0);
}

TEST_F(GameSharingTest, ScoresGoToTheSelectedLeaderboardInTheRightUnit) {
    struct Case {
        int32_t score;
        GCCategory category;
        Calls expected;
    };
    // Only category -99 is converted from seconds to milliseconds: 125 becomes 125000 there but
    // stays 125 for -100. For 3000000 the product is 3000000000, above 2147483647, so the
    // multiplication must not be done in 32 bits before the limit is applied.
    const Case cases[] = {
        {125, -99, {"isGPGSupported()", "openLeaderboard(ID_Infinite_Record)", "submitScoreToLeaderboard(125000)"}},
        {125, -100, {"isGPGSupported()", "openLeaderboard(ID_VS_Win_Record)", "submitScoreToLeaderboard(125)"}},
        {77, -98, {"isGPGSupported()", "openLeaderboard(ID_Best_Record)", "submitScoreToLeaderboard(77)"}},
        // A best time whose milliseconds pass the 32-bit range is submitted as the largest value.
        {3000000, -99, {"isGPGSupported()", "openLeaderboard(ID_Infinite_Record)", "submitScoreToLeaderboard(2147483647)"}},
    };
    for (const Case& c : cases) {
        host.clearCalls();
        GameSharing::SubmitScore(c.score, c.category);
        EXPECT_EQ(calls(), c.expected) << c.score << " " << c.category;
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(GameSharingTest, LeaderboardsAchievementsAndExitReachTheHost) {
    eng::LogCapture log;
    GameSharing::ShowLeaderboards(-100);
    GameSharing::UnlockAchievement(2991);
    GameSharing::sendAchievement(2995, 100, 1);  // a region clear unlocks
    GameSharing::sendAchievement(3010, 0, 1);    // a unit mission adds steps
    GameSharing::ShowAchievementsUI();
    GameSharing::ExitGame();
    // The host's list is not cleared between the calls, so this also fixes their order. Every
    // service action asks for support again, while exitGame goes straight to the host.
    EXPECT_EQ(calls(), (Calls{"isGPGSupported()", "openLeaderboard(ID_VS_Win_Record)", "openLeaderboardUI()",
                              "isGPGSupported()", "openAchievement(ID_HEARTBREAKERS)", "unlockAchievement()",
                              "isGPGSupported()", "openAchievement(ID_LOST_VENGEANCE)", "unlockAchievement()",
                              "isGPGSupported()", "openAchievement(ID_LIZARD_KILLER)", "updateAchievement(1)",
                              "isGPGSupported()", "showAchievements()", "exitGame()"}));
    EXPECT_TRUE(host.exitRequested());
    EXPECT_EQ(errors, 0);
    // The statics are found on the dotted spelling of the activity class.
    EXPECT_TRUE(log.contains("success!! - GameSharing::openLeaderboard"));
    EXPECT_TRUE(log.contains("success!! - GameSharing::exitGame"));
    EXPECT_FALSE(log.contains("Fail!!"));
    EXPECT_TRUE(log.contains("GameSharing::sendAchievement 3010: 0.0%, 1 step(s)"));
}

TEST_F(GameSharingTest, CategoryWithoutIdIsLoggedAndSendsNothing) {
    eng::LogCapture log;
    GameSharing::SubmitScore(10, 4);
    GameSharing::ShowLeaderboards(4);
    GameSharing::UnlockAchievement(3004);
    GameSharing::sendAchievement(0, 100, 1);
    // Not even the support question is asked, which shows that the id lookup comes first and ends
    // the call. It also explains why the error handler stays unused.
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(log.lines().front(), "GameSharing _ getStrID 에서 오류 발생으로 그냥 리턴. 카테고리 : 4, isConvOk : 0");
    EXPECT_TRUE(log.contains("카테고리 : 3004"));
    EXPECT_TRUE(log.contains("카테고리 : 0,"));
}

TEST_F(GameSharingTest, UnsupportedServiceRunsTheErrorHandlerExceptForScores) {
    for (bool missingMethod : {false, true}) {
        // The first round has the method answering no. The second sets the answer to yes but
        // removes the method, so a refusal there can come only from the failed lookup.
        host.gpgSupported = missingMethod;  // a host without the method cannot say yes either
        host.missingMethods = missingMethod ? std::set<std::string>{"isGPGSupported"} : std::set<std::string>{};
        host.clearCalls();
        errors = 0;
        EXPECT_FALSE(GameSharing::IsGPGAvailable());
        GameSharing::SubmitScore(5, -100);
        // Checked before the other calls so that a handler run caused by SubmitScore or by the
        // plain availability query cannot hide in the total below.
        EXPECT_EQ(errors, 0);
        GameSharing::ShowLeaderboards(-100);
        GameSharing::UnlockAchievement(2990);
        GameSharing::sendAchievement(3005, 3, 1);
        GameSharing::sendAchievement(2990, 100, 1);
        GameSharing::ShowAchievementsUI();
        // The five runs are one each for the leaderboard, the unlock, the two sendAchievement
        // calls and the achievements screen. sendAchievement is covered both with a counted
        // mission and with one that unlocks.
        EXPECT_EQ(errors, 5) << missingMethod;
        for (const std::string& call : calls()) EXPECT_EQ(call, "isGPGSupported()");
    }
}

TEST_F(GameSharingTest, MissingHostMethodSkipsOnlyThatCall) {
    eng::LogCapture log;
    host.missingMethods = {"openLeaderboard"};
    GameSharing::ShowLeaderboards(-98);
    // The failed call to select a board does not abort the sequence, so the leaderboard screen is
    // still opened.
    EXPECT_EQ(calls(), (Calls{"isGPGSupported()", "openLeaderboardUI()"}));
    EXPECT_TRUE(log.contains("Fail!! - GameSharing::openLeaderboard"));

    host.missingMethods = {"exitGame"};
    GameSharing::ExitGame();
    EXPECT_FALSE(host.exitRequested());
}

TEST_F(GameSharingTest, GameCenterAvailabilityNeedsInternetAndASignedInPlayer) {
    struct Case {
        bool internet, loggedIn, activity;
        std::set<std::string> missing;
        bool expected;
        Calls asked;
    };
    // The internet question comes first and a no ends the check, so the sign-in question is
    // missing from those lists. A method that cannot be found leaves no entry and counts as a no,
    // and without an activity neither question reaches the host.
    const Case cases[] = {
        {true, true, true, {}, true, {"isConnectedToInternet()", "isLoggedGooglePlay()"}},
        {false, true, true, {}, false, {"isConnectedToInternet()"}},
        {true, false, true, {}, false, {"isConnectedToInternet()", "isLoggedGooglePlay()"}},
        {true, true, false, {}, false, {}},  // no activity object: nothing can be asked
        {true, true, true, {"isLoggedGooglePlay"}, false, {"isConnectedToInternet()"}},
        {true, true, true, {"isConnectedToInternet"}, false, {}},
        {true, true, true, {"getJavaActivity"}, false, {}},
    };
    for (const Case& c : cases) {
        host.internet = c.internet;
        host.loggedIn = c.loggedIn;
        host.activityObject = c.activity;
        host.missingMethods = c.missing;
        host.clearCalls();
        EXPECT_EQ(GameSharing::isGameCenterAvailable(), c.expected);
        EXPECT_EQ(calls(), c.asked);
    }
    // With no platform installed, both checks must answer false instead of depending on a host
    // object.
    host::Platform::uninstall();
    EXPECT_FALSE(GameSharing::isGameCenterAvailable());
    EXPECT_FALSE(GameSharing::IsGPGAvailable());
}

TEST_F(GameSharingTest, ScoreEntryPointCollectsTheScoreAndRunsTheCallback) {
    int callbacks = 0;
    GameSharing::requestCallback = [&] { ++callbacks; };
    GameSharing::requestIsBeingProcessed = true;
    host.score = 4321;
    host.deliverScore();
    drainMainQueue();  // without the install the entry point only logs
    EXPECT_EQ(GameSharing::localPlayerScore, -1);
    EXPECT_EQ(callbacks, 0);

    // The same delivery that had no effect above now stores the score, clears the in-progress flag
    // and runs the callback once, so the installation is what makes the difference.
    GameSharing::installNativeEntryPoint();
    host.deliverScore();
    drainMainQueue();
    EXPECT_EQ(GameSharing::localPlayerScore, 4321);
    EXPECT_FALSE(GameSharing::requestIsBeingProcessed);
    EXPECT_EQ(callbacks, 1);

    // Without collectScore the score stays; the flag and the callback still follow.
    host.missingMethods = {"collectScore"};
    host.score = 9;
    GameSharing::requestIsBeingProcessed = true;
    host::callCppCallback();
    drainMainQueue();
    EXPECT_EQ(GameSharing::localPlayerScore, 4321);
    EXPECT_FALSE(GameSharing::requestIsBeingProcessed);
    EXPECT_EQ(callbacks, 2);

    GameSharing::requestCallback = nullptr;
    host::callCppCallback();  // no callback set: nothing to run
    drainMainQueue();
    EXPECT_EQ(callbacks, 2);
}

TEST_F(GameSharingTest, CloudCallbackIsKeptOnlyWhenGiven) {
    int runs = 0;
    GameSharing::csRquestiCloudData([&] { ++runs; });
    GameSharing::csRquestiCloudData(nullptr);
    // A null request must leave the earlier callback in place. The assertion stops the test before
    // an empty callback could be called.
    ASSERT_TRUE(GameSharing::csRequestCallback);
    GameSharing::csRequestCallback();
    EXPECT_EQ(runs, 1);
    // The stored lambda refers to the local variable runs and TearDown does not reset this static,
    // so it has to be cleared before the test returns.
    GameSharing::csRequestCallback = nullptr;
    EXPECT_FALSE(GameSharing::isSystemVerLessThan7());
}

}  // namespace
