/*
 * Runs the desktop host against a temporary folder and checks both directions of its traffic.
 * Calls from the game go into the host's services, ads, dialogs and versus room; answers come back
 * through the native entry points, which EntryRecorder turns into a list of events. Those answers
 * travel over the main queue, so a test has to drain it before it looks at the recorder. Answers a
 * player would give in a dialog are set on the dialogs object beforehand, and settings are filled
 * in before the host that uses them is built.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/MainQueue.h"
#include "host/DefaultHostDialogs.h"
#include "host/DesktopAdService.h"
#include "host/DesktopHost.h"
#include "host/DesktopRatingPrompt.h"
#include "tests/engine/TempFolder.h"
#include "tests/host/EntryRecorder.h"
#include "tests/host/FrameLoop.h"
#include "tests/host/FreePort.h"

namespace {

// Each drain stands for one frame. Tests pass 2 where the screen opens in one frame and its answer
// may be posted from there for the next.
void drain(int times = 1) {
    for (int i = 0; i < times; ++i) eng::MainQueue::instance().drain();
}

// Members are built in the order written, and settings reads dir, so dir has to stay above it.
// Hosts created in a test body are destroyed before these members, so the dialogs and recorder
// outlast them.
struct DesktopFixture : ::testing::Test {
    TempFolder dir;
    host::DefaultHostDialogs dialogs;
    EntryRecorder entries;
    host::DesktopHostSettings settings = withGreetingsIn(dir);

    // Static because it runs while the fixture is still being built. It points the versus token
    // folder at the test's own directory.
    static host::DesktopHostSettings withGreetingsIn(const TempFolder& folder) {
        host::DesktopHostSettings s;
        s.versus.tokenFolder = folder.path();
        return s;
    }
};

TEST_F(DesktopFixture, LeaderboardsAndAchievementsPersistInTheDataFolder) {
    {
        // This host is gone at the end of the block, so the second one has to find the scores and
        // achievements in the folder.
        host::DesktopHost h(settings, dialogs, entries.target());
        ASSERT_TRUE(h.open(dir.path()));
        // Opening a board or an achievement selects it; the submit, update and unlock calls that
        // follow carry no id and go to the current selection.
        h.openLeaderboard("versus_wins");
        h.submitScoreToLeaderboard(3);
        h.submitScoreToLeaderboard(9);
        h.submitScoreToLeaderboard(5);
        h.openAchievement("ID_FOREST_FRIEND");
        h.updateAchievement(1);
        h.updateAchievement(2);
        h.updateAchievement(-4);  // refused
        h.openAchievement("ID_HEARTBREAKERS");
        h.unlockAchievement();
    }
    host::DesktopHost h(settings, dialogs, entries.target());
    ASSERT_TRUE(h.open(dir.path()));
    auto& s = h.gameServices();
    // Scores come back in the order they were submitted, not sorted, while best picks the highest,
    // 9.
    EXPECT_EQ(s.scores("versus_wins"), (std::vector<int32_t>{3, 9, 5}));
    EXPECT_EQ(s.best("versus_wins"), 9);
    // 1 + 2 = 3, with the refused -4 leaving the count alone. Steps don't unlock an achievement by
    // themselves; that takes unlockAchievement.
    EXPECT_EQ(s.steps("ID_FOREST_FRIEND"), 3);
    EXPECT_FALSE(s.isUnlocked("ID_FOREST_FRIEND"));
    EXPECT_TRUE(s.isUnlocked("ID_HEARTBREAKERS"));

    // Capturing starts here so that the lines checked below come from the two screens.
    eng::LogCapture log;
    h.openLeaderboard("versus_wins");
    h.openLeaderboardUI();
    h.showAchievements();
    EXPECT_TRUE(log.contains("Best: 9"));
    EXPECT_TRUE(log.contains("ID_HEARTBREAKERS: unlocked"));
    EXPECT_TRUE(log.contains("ID_FOREST_FRIEND: steps 3"));
}

TEST_F(DesktopFixture, WithoutADataFolderServicesAreKeptInMemoryAndToldOnce) {
    eng::LogCapture log;
    host::DesktopHost h(settings, dialogs, entries.target());
    auto& s = h.gameServices();
    ASSERT_TRUE(s.selectLeaderboard("versus_wins"));
    EXPECT_TRUE(s.submitScore(4));
    EXPECT_TRUE(s.submitScore(7));
    ASSERT_TRUE(s.selectAchievement("ID_HEARTBREAKERS"));
    EXPECT_TRUE(s.unlockAchievement());
    EXPECT_TRUE(s.saveSnapshot({1, 2, 3}));
    EXPECT_EQ(s.best("versus_wins"), 7);
    EXPECT_TRUE(s.isUnlocked("ID_HEARTBREAKERS"));
    EXPECT_EQ(s.snapshot(), (std::vector<uint8_t>{1, 2, 3}));
    // The complete log is compared: two scores, an unlock and a snapshot were stored, yet the
    // notice appears once.
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "DesktopGameServices: no data folder open; game services are kept in memory only"});
}

TEST_F(DesktopFixture, BadIdsAndUnselectedCallsChangeNothing) {
    host::DesktopHost h(settings, dialogs, entries.target());
    ASSERT_TRUE(h.open(dir.path()));
    auto& s = h.gameServices();
    EXPECT_FALSE(s.submitScore(1));  // nothing selected
    // Empty, with a slash, with a space and 200 characters long: each of these is refused as an
    // id.
    for (const auto& id : std::vector<std::string>{"", "a/b", "with space", std::string(200, 'x')}) EXPECT_FALSE(s.selectLeaderboard(id));
    EXPECT_FALSE(s.submitScore(1));  // a refused id clears the selection
    ASSERT_TRUE(s.selectAchievement("big"));
    // Two additions of 2147483647 make 4294967294, which doesn't fit the 32-bit step count.
    s.addAchievementSteps(INT32_MAX);
    s.addAchievementSteps(INT32_MAX);
    EXPECT_EQ(s.steps("big"), INT32_MAX);  // summed in 64 bits and capped
    // Fills the table to its limit. Each id here must be accepted, which also shows that the
    // refused ids above took up no place.
    for (std::size_t i = 0; i < host::DesktopGameServices::kMaxLeaderboards; ++i) {
        ASSERT_TRUE(s.selectLeaderboard("b" + std::to_string(i)));
        s.submitScore(1);
    }
    EXPECT_FALSE(s.selectLeaderboard("one_too_many"));
    // The limit applies to new boards; one that is already known can still be selected when the
    // table is full.
    EXPECT_TRUE(s.selectLeaderboard("b0"));
}

TEST_F(DesktopFixture, SavedGamesStoreAndHandBackTheSnapshot) {
    host::DesktopHost h(settings, dialogs, entries.target());
    ASSERT_TRUE(h.open(dir.path()));
    // Loading before anything was saved must leave the game alone, not hand it an empty save.
    dialogs.savedGamesAnswer = host::SavedGamesAnswer::LoadFromCloud;
    h.showSavedGamesUI({1, 2});
    drain(2);
    EXPECT_TRUE(entries.events.empty());  // nothing stored yet

    dialogs.savedGamesAnswer = host::SavedGamesAnswer::SaveToCloud;
    h.showSavedGamesUI({1, 2, 0, 0, 0, 0});
    EXPECT_FALSE(h.gameServices().hasSnapshot());  // the screen opens after the frame
    drain();
    EXPECT_TRUE(h.gameServices().hasSnapshot());

    // Cancelling must not store {5}. The reopened host below proves it by delivering the earlier
    // bytes.
    dialogs.savedGamesAnswer = host::SavedGamesAnswer::Cancel;
    h.showSavedGamesUI({5});
    drain(2);
    EXPECT_TRUE(entries.events.empty());

    host::DesktopHost reopened(settings, dialogs, entries.target());
    ASSERT_TRUE(reopened.open(dir.path()));
    dialogs.savedGamesAnswer = host::SavedGamesAnswer::LoadFromCloud;
    // The {9} passed in is the game's current state and must not come back. What arrives is the
    // stored snapshot, with its trailing zeros intact.
    reopened.showSavedGamesUI({9});
    drain(2);
    EXPECT_EQ(entries.events, std::vector<std::string>{"cloud"});
    EXPECT_EQ(entries.cloud, (std::vector<uint8_t>{1, 2, 0, 0, 0, 0}));
}

TEST_F(DesktopFixture, SettingsDecideConnectivityVersionAndCompensation) {
    {
        host::DesktopHost h(settings, dialogs, entries.target());
        EXPECT_TRUE(h.isConnectedToInternet());
        EXPECT_TRUE(h.isConnectedToWifi());
        EXPECT_EQ(h.getVersionOnStore(), "1.0.6");
        h.askBugReward();
        drain();
        EXPECT_EQ(entries.events, std::vector<std::string>{"bugReward:"});
        EXPECT_FALSE(h.exitRequested());
        // Exiting sets a flag that can be read afterwards; the call itself returns and the process
        // goes on.
        h.exitGame();
        EXPECT_TRUE(h.exitRequested());
    }
    // Changed between the two hosts, as the settings are handed over on construction. The recorder
    // is cleared too, so the second reply is judged alone.
    settings.offline = true;
    settings.storeVersion = "1.0.7";
    settings.bugRewardReply = "player-1";
    entries.events.clear();
    host::DesktopHost h(settings, dialogs, entries.target());
    EXPECT_FALSE(h.isConnectedToInternet());
    EXPECT_FALSE(h.isConnectedToWifi());
    EXPECT_EQ(h.getVersionOnStore(), "1.0.7");
    h.askBugReward();
    drain();
    EXPECT_EQ(entries.events, std::vector<std::string>{"bugReward:player-1"});
}

TEST_F(DesktopFixture, MatchMakerWithoutAPeerEndsInTheDummyBattle) {
    // The search gives up after three frames, inside the five drained below.
    settings.versus.matchTimeoutFrames = 3;
    for (int port : {0, freeLoopbackPort()}) {  // no room can be opened; a room where nobody comes
        SCOPED_TRACE(port);
        settings.versus.port = port;
        entries.events.clear();
        host::DesktopHost h(settings, dialogs, entries.target());
        h.showMatchMaker();
        drain(5);
        // Exactly one event, so neither way of failing starts the dummy battle twice.
        EXPECT_EQ(entries.events, std::vector<std::string>{"dummy"});
    }
}

// Two desktop hosts meet in the loopback room; what the room reports reaches each game's entry points.
TEST_F(DesktopFixture, VersusRoomReachesTheGamesEntryPoints) {
    // Both hosts get the same settings, and the shared port is how they find each other. Each has
    // its own recorder, so deliveries to one can't be mistaken for the other's.
    settings.versus.port = freeLoopbackPort();
    EntryRecorder peerEntries;
    host::DesktopHost h(settings, dialogs, entries.target());
    host::DesktopHost peer(settings, dialogs, peerEntries.target());
    h.showMatchMaker();
    peer.showMatchMaker();
    // Both hosts run in this process on one main queue, so a single loop moves them both. It waits
    // for both sides, since they may hear of the match in different frames.
    ASSERT_TRUE(runFrames([&] { return !entries.events.empty() && !peerEntries.events.empty(); }));
    EXPECT_EQ(entries.events, std::vector<std::string>{"matched"});
    EXPECT_EQ(peerEntries.events, std::vector<std::string>{"matched"});

    // The two records differ in content, so one echoed back to its sender would show up.
    const std::vector<uint8_t> mine(host::VersusRoom::kRecordSize, 1), theirs(host::VersusRoom::kRecordSize, 2);
    h.toJavaSendMsgRealtime(mine);
    peer.toJavaSendMsgRealtime(theirs);
    ASSERT_TRUE(runFrames([&] { return !entries.records.empty() && !peerEntries.records.empty(); }));
    EXPECT_EQ(peerEntries.records, std::vector<std::vector<uint8_t>>{mine});
    EXPECT_EQ(entries.records, std::vector<std::vector<uint8_t>>{theirs});

    peer.toJavaDisconnectCurGameRoom();
    // The third event is the one awaited: after the match and the record, the side that stays is
    // told it won by disconnection.
    ASSERT_TRUE(runFrames([&] { return entries.events.size() == 3; }));
    EXPECT_EQ(entries.events, (std::vector<std::string>{"matched", "record", "disconnectWin"}));
    EXPECT_EQ(peerEntries.events, (std::vector<std::string>{"matched", "record"}));  // leaving reports nothing
    EXPECT_EQ(h.versusRoom().state(), host::VersusRoom::State::Idle);
}

TEST_F(DesktopFixture, AdsAndRatingPromptShowOnlyWhatTheSettingsAllow) {
    eng::LogCapture log;
    host::DesktopAdService none(dialogs, false);
    none.init();
    none.cache("gameover");
    // With placeholders switched off, init and cache change nothing and the game sees no ad to
    // show.
    EXPECT_FALSE(none.isAvailable("gameover"));

    host::DesktopAdService placeholder(dialogs, true);
    EXPECT_FALSE(placeholder.isAvailable("gameover"));
    placeholder.init();
    placeholder.cache("gameover");
    EXPECT_TRUE(placeholder.isAvailable("gameover"));
    // Showing uses up the cached ad, so availability goes back to false until the next cache call.
    placeholder.show("gameover");
    EXPECT_TRUE(log.contains("ad placeholder for \"gameover\""));
    EXPECT_FALSE(placeholder.isAvailable("gameover"));  // cached again by the game after a show

    host::DesktopRatingPrompt rating(dialogs);
    rating.setTitle("Rating & Review");
    rating.setLaterButtonTitle("I need more time");
    rating.init();
    rating.show(false);
    EXPECT_TRUE(log.contains("rating prompt \"Rating & Review\""));
    // Texts set before init are kept and can be read back after the prompt was shown.
    EXPECT_EQ(rating.texts().laterButton, "I need more time");
}

}  // namespace
