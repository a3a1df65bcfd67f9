// The game's executable started as a player starts it, on data folders in odd states.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/DataFolderLock.h"
#include "engine/LogCapture.h"
#include "engine/SettingsStore.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveByteCode.h"
#include "state/save/SaveStore.h"
#include "tests/engine/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int code = -1;
    std::string out, err;
};

// Runs the game with the arguments, its output kept in files of `dir`; a game still
// running after a generous wait is killed (code -1).
GameRun runGame(const TempFolder& dir, std::vector<std::string> args) {
    args.insert(args.begin(), VARNHOLT2_EXE);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, dir.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, dir.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    GameRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, VARNHOLT2_EXE, &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++waited) {
            if (waited == 60000) ::kill(pid, SIGKILL);
            ::usleep(1000);
        }
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = TempFolder::read(dir.file("out"));
    run.err = TempFolder::read(dir.file("err"));
    return run;
}

// A second game on a data folder that a running game holds says so and does not run,
// in the window (offscreen here, so no message box waits) as headless.
TEST(GameProcessTest, SecondGameOnALockedFolderRefusesToStart) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        TempFolder dir;
        const std::string data = dir.file("data");
        fs::create_directory(data);
        std::vector<std::string> args = {"--frames", "1", "--data", data};
        if (headless) args.insert(args.begin(), "--headless");
        {
            eng::LogCapture log;
            eng::DataFolderLock running;
            ASSERT_EQ(running.lock(data), eng::DataFolderLock::Result::Locked);
            const GameRun second = runGame(dir, args);
            EXPECT_EQ(second.code, 1);
            EXPECT_NE(second.err.find("The game cannot start: another game (process "), std::string::npos) << second.err;
            EXPECT_NE(second.err.find("give each its own with --data DIR"), std::string::npos);
            EXPECT_EQ(second.err.find("run ended after"), std::string::npos);
        }
        const GameRun alone = runGame(dir, args);
        EXPECT_EQ(alone.code, 0) << alone.err;
        EXPECT_NE(alone.err.find("run ended after 1 frames"), std::string::npos);
    }
}

// Settings that cannot be read end the start with the reason; a FIFO does not stall it.
TEST(GameProcessTest, UnusableSettingsFileEndsTheStartWithTheReason) {
    TempFolder dir;
    const std::string data = dir.file("data");
    fs::create_directory(data);
    ASSERT_EQ(::mkfifo((data + "/settings.txt").c_str(), 0600), 0);
    const GameRun run = runGame(dir, {"--headless", "--frames", "1", "--data", data});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("settings.txt is not a regular file"), std::string::npos) << run.err;
}

// A good save prints as JSON and the inspector exits cleanly, with nothing left unfreed.
TEST(GameProcessTest, DumpSaveOfAGoodSavePrintsItAndExitsCleanly) {
    TempFolder dir;
    const std::string data = dir.file("data");
    {
        eng::LogCapture log;
        eng::SettingsStore store("settings.txt");
        ASSERT_TRUE(store.open(data));
        PlayerState state;
        state.resetToFresh(false);
        std::vector<uint8_t> blob;
        ASSERT_TRUE(SaveByteCode::getByteCodeOfSave(state, blob));
        store.setIntegerForKey(SaveStore::kLengthKey, static_cast<int32_t>(blob.size()));
        store.setDataForKey(SaveStore::kDataKey, blob.data(), blob.size());
        ASSERT_TRUE(store.flush());
    }
    eng::AutoreleasePool::instance().drain();  // the records the fresh state made
    const GameRun run = runGame(dir, {"--dump-save", "--data", data});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"myStageArray_A_MEM\""), std::string::npos) << run.out;
}

// A fresh folder started in the campaign mode shows the campaign set: its lone New Game starts
// the prologue. Without the mode the same taps find the party set, which has no New Game.
TEST(GameProcessTest, StartModeOpensAFreshFolderOnItsSet) {
    for (const bool campaign : {true, false}) {
        TempFolder dir;
        std::vector<std::string> args = {"--headless", "--frames", "420", "--seed", "1", "--data", dir.file("data"),
                                         "--tap", "960,540@120", "--tap", "960,300@320"};
        if (campaign) args.insert(args.end(), {"--mode", "campaign"});
        const GameRun run = runGame(dir, args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err.find("EventLayer::init") != std::string::npos, campaign) << run.err.substr(0, 4000);
    }
}

// The save inspector changes nothing in the folder and says which copy it read.
TEST(GameProcessTest, DumpSaveOnlyReadsAndNamesTheCopyItRead) {
    TempFolder dir;
    const GameRun missing = runGame(dir, {"--dump-save", "--data", dir.file("missing")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_FALSE(fs::exists(dir.file("missing")));
    EXPECT_NE(missing.err.find("cannot read the settings"), std::string::npos) << missing.err;

    const std::string data = dir.file("data");
    {
        eng::LogCapture log;
        eng::SettingsStore store("settings.txt");
        ASSERT_TRUE(store.open(data));
        store.setIntegerForKey("k", 1);
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(store.flush());  // the first copy becomes the backup
    }
    TempFolder::write(data + "/settings.txt", "damaged");
    const GameRun fromCopy = runGame(dir, {"--dump-save", "--data", data});
    EXPECT_NE(fromCopy.err.find("settings.txt is damaged or missing; the save in its last good copy " + data +
                                "/settings.txt.bak"),
              std::string::npos)
        << fromCopy.err;
    EXPECT_NE(fromCopy.err.find("There is no stored save."), std::string::npos);
    EXPECT_EQ(fromCopy.code, 1);
    EXPECT_EQ(TempFolder::read(data + "/settings.txt"), "damaged");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"settings.txt", "settings.txt.bak"}));
}

}  // namespace
