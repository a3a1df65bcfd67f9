// The settings store on media that misbehave: FIFOs, read-only and full media,
// repeated damage, and read-only inspection.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "engine/AtomicFile.h"
#include "engine/LogCapture.h"
#include "engine/SettingsStore.h"
#include "tests/engine/TempFolder.h"

namespace {

using eng::AtomicFile;
using eng::SettingsStore;
namespace fs = std::filesystem;

// Makes every change to the file system fail while it lives, as on a read-only or full medium.
struct FailingMedium {
    explicit FailingMedium(int error) { AtomicFile::failChangesWith(error); }
    ~FailingMedium() { AtomicFile::failChangesWith(0); }
};

// A store flushed twice: the file holds generation 2, the backup generation 1.
void writeTwoGenerations(const std::string& folder) {
    SettingsStore s("settings.txt");
    ASSERT_TRUE(s.open(folder));
    s.setIntegerForKey("generation", 1);
    ASSERT_TRUE(s.flush());
    s.setIntegerForKey("generation", 2);
    ASSERT_TRUE(s.flush());
}

// Opens the FIFO for writing if the test is still running after a generous wait, so
// that a reader stuck in open() is let go and the test fails instead of hanging.
class FifoRescue final {
public:
    explicit FifoRescue(std::string path)
        : thread_([this, path = std::move(path)] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) return;
              rescued_ = true;
              const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) ::close(fd);
          }) {}
    // Whether a reader had to be let go.
    bool finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
        return rescued_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

// A FIFO in place of the file or its backup is refused at once, whether the store opens
// the folder for the game or only inspects it.
TEST(SettingsMediumTest, FifoInPlaceOfAFileIsRefusedWithoutWaiting) {
    for (const char* name : {"settings.txt", "settings.txt.bak"}) {
        for (bool inspect : {false, true}) {
            SCOPED_TRACE(std::string(name) + (inspect ? " inspected" : " opened"));
            TempFolder dir;
            ASSERT_EQ(::mkfifo(dir.file(name).c_str(), 0600), 0);
            FifoRescue rescue(dir.file(name));
            eng::LogCapture log;
            SettingsStore s("settings.txt");
            const bool opened = inspect ? s.inspect(dir.path()) : s.open(dir.path());
            EXPECT_FALSE(rescue.finish());
            EXPECT_FALSE(opened);
            EXPECT_NE(s.problemText().find(dir.file(name) + " is not a regular file"), std::string::npos);
        }
    }
}

// Whatever stands at the temporary name of a flush (left by a crash, or put there by
// someone else) is removed, never followed and never waited on; a folder there is refused.
TEST(SettingsMediumTest, TheTemporaryNameIsAlwaysANewFileOfTheGamesOwn) {
    struct Case {
        const char* what;
        const char* logged;  // what the log says was removed
        void (*make)(const std::string& temp, const std::string& outside);
    };
    const Case cases[] = {
        {"a FIFO", "a FIFO", [](const std::string& t, const std::string&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }},
        {"a link to another file", "a symbolic link",
         [](const std::string& t, const std::string& o) { fs::create_symlink(o, t); }},
        {"a link to nothing", "a symbolic link",
         [](const std::string& t, const std::string& o) { fs::create_symlink(o + ".none", t); }},
        {"a stale file", "a file", [](const std::string& t, const std::string&) { TempFolder::write(t, "half a save"); }},
    };
    for (const char* name : {"settings.txt", "gameservices.txt"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ".tmp is " + c.what);
            TempFolder dir, elsewhere;
            const std::string temp = dir.file(std::string(name) + ".tmp");
            const std::string outside = elsewhere.file("precious");
            TempFolder::write(outside, "not the game's");
            c.make(temp, outside);
            FifoRescue rescue(temp);
            eng::LogCapture log;
            {
                SettingsStore s(name);
                ASSERT_TRUE(s.open(dir.path()));
                s.setIntegerForKey("generation", 1);
                EXPECT_TRUE(s.flush());
            }
            EXPECT_FALSE(rescue.finish());
            EXPECT_EQ(TempFolder::read(outside), "not the game's");
            EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
            EXPECT_FALSE(fs::exists(outside + ".none"));
            EXPECT_TRUE(log.contains("removed " + std::string(c.logged) + " left at " + temp));
            SettingsStore reread(name);
            ASSERT_TRUE(reread.open(dir.path()));
            EXPECT_EQ(reread.getIntegerForKey("generation"), 1);
        }
    }
    TempFolder dir;
    fs::create_directory(dir.file("settings.txt.tmp"));
    eng::LogCapture log;
    SettingsStore s("settings.txt");
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.problem(), SettingsStore::Problem::Other);
    EXPECT_TRUE(log.contains("a folder stands there and cannot be removed"));
}

// A damaged backup beside a good file would be replaced by the next flush: it is kept first.
TEST(SettingsMediumTest, ADamagedBackupIsKeptBeforeAFlushReplacesIt) {
    TempFolder dir;
    writeTwoGenerations(dir.path());
    TempFolder::write(dir.file("settings.txt.bak"), "damaged backup");
    eng::LogCapture log;
    SettingsStore s("settings.txt");
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(s.loadState(), SettingsStore::LoadState::Loaded);
    EXPECT_EQ(s.getIntegerForKey("generation"), 2);
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.bak.damaged.1")), "damaged backup");
    s.setIntegerForKey("generation", 3);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.bak.damaged.1")), "damaged backup");
    SettingsStore backup("settings.txt.bak");
    ASSERT_TRUE(backup.inspect(dir.path()));
    EXPECT_EQ(backup.getIntegerForKey("generation"), 2);
}

// Copy numbers never wrap to one the folder scan ignores: at the last number the kept
// copies are numbered from 1 again, in their order, and the new one comes after them.
TEST(SettingsMediumTest, DamagedCopyNumbersNeverWrap) {
    TempFolder dir;
    TempFolder::write(dir.file("settings.txt.damaged.7"), "older");
    TempFolder::write(dir.file("settings.txt.damaged.18446744073709551615"), "newer");
    for (const char* damage : {"newest", "after that"}) {
        TempFolder::write(dir.file("settings.txt"), damage);
        eng::LogCapture log;
        SettingsStore s("settings.txt");
        ASSERT_TRUE(s.open(dir.path()));
    }
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.damaged.1")), "older");
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.damaged.2")), "newer");
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.damaged.3")), "newest");
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.damaged.4")), "after that");
    EXPECT_FALSE(fs::exists(dir.file("settings.txt.damaged.0")));
    EXPECT_FALSE(fs::exists(dir.file("settings.txt.damaged.18446744073709551615")));
}

// Every damage event keeps its own copy; only the newest few stay.
TEST(SettingsMediumTest, EachDamagedFileIsKeptUnderItsOwnNumberUpToTheBound) {
    TempFolder dir;
    const int events = AtomicFile::kMaxDamagedCopies + 2;
    for (int i = 1; i <= events; ++i) {
        TempFolder::write(dir.file("settings.txt"), "damage " + std::to_string(i));
        SettingsStore s("settings.txt");
        ASSERT_TRUE(s.open(dir.path()));
    }
    for (int i = 1; i <= events; ++i) {
        SCOPED_TRACE(i);
        const std::string copy = dir.file("settings.txt.damaged." + std::to_string(i));
        if (i <= events - AtomicFile::kMaxDamagedCopies) {
            EXPECT_FALSE(fs::exists(copy));
        } else {
            EXPECT_EQ(TempFolder::read(copy), "damage " + std::to_string(i));
        }
    }
    // Files that only look like copies are neither counted nor removed.
    TempFolder::write(dir.file("settings.txt.damaged.x"), "mine");
    TempFolder::write(dir.file("settings.txt.damaged.099"), "mine too");
    TempFolder::write(dir.file("settings.txt"), "damage again");
    SettingsStore s("settings.txt");
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.damaged." + std::to_string(events + 1))), "damage again");
    EXPECT_TRUE(fs::exists(dir.file("settings.txt.damaged.x")));
    EXPECT_TRUE(fs::exists(dir.file("settings.txt.damaged.099")));
}

// A damaged file on a medium that takes no change: the game starts from the good copy,
// read-only, and the damaged file stays where it was.
TEST(SettingsMediumTest, DamagedFileOnAReadOnlyMediumStartsReadOnlyFromTheGoodCopy) {
    TempFolder dir;
    writeTwoGenerations(dir.path());
    TempFolder::write(dir.file("settings.txt"), "damaged");
    FailingMedium medium(EROFS);
    eng::LogCapture log;
    SettingsStore s("settings.txt");
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(s.loadState(), SettingsStore::LoadState::FromBackup);
    EXPECT_EQ(s.getIntegerForKey("generation"), 1);
    EXPECT_TRUE(s.isReadOnly());
    EXPECT_EQ(s.problem(), SettingsStore::Problem::ReadOnly);
    EXPECT_NE(s.problemText().find("takes no change"), std::string::npos);
    EXPECT_TRUE(log.contains("saves will not be kept"));
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt")), "damaged");

    s.setIntegerForKey("generation", 3);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.problem(), SettingsStore::Problem::ReadOnly);
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt")), "damaged");
}

// A flush that fails says why in the kind the player is told, and the next flush on a
// medium that works again succeeds and clears it.
TEST(SettingsMediumTest, FailedFlushNamesTheProblemAndTheNextFlushRetries) {
    struct Case {
        const char* what;
        SettingsStore::Problem problem;
        void (*breakMedium)(const TempFolder& dir);
    };
    const Case cases[] = {
        {"read-only medium", SettingsStore::Problem::ReadOnly,
         [](const TempFolder&) { AtomicFile::failChangesWith(EROFS); }},
        {"no permission", SettingsStore::Problem::ReadOnly,
         [](const TempFolder&) { AtomicFile::failChangesWith(EACCES); }},
        {"full disk", SettingsStore::Problem::DiskFull, [](const TempFolder&) { AtomicFile::failChangesWith(ENOSPC); }},
        {"quota", SettingsStore::Problem::DiskFull, [](const TempFolder&) { AtomicFile::failChangesWith(EDQUOT); }},
        {"temporary name taken by a folder", SettingsStore::Problem::Other,
         [](const TempFolder& dir) { fs::create_directory(dir.file("settings.txt.tmp")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        FailingMedium healedAtTheEnd(0);
        SettingsStore s("settings.txt");
        ASSERT_TRUE(s.open(dir.path()));
        s.setIntegerForKey("k", 1);
        ASSERT_TRUE(s.flush());
        c.breakMedium(dir);
        s.setIntegerForKey("k", 2);
        {
            eng::LogCapture log;
            EXPECT_FALSE(s.flush());
        }
        AtomicFile::failChangesWith(0);
        EXPECT_EQ(s.problem(), c.problem);
        EXPECT_NE(s.problemText().find("was not written"), std::string::npos);
        EXPECT_FALSE(s.isReadOnly());
        EXPECT_FALSE(fs::exists(dir.file("settings.txt.bak")));  // the old file was never moved
        std::error_code ec;
        fs::remove(dir.file("settings.txt.tmp"), ec);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(s.problem(), SettingsStore::Problem::None);
        SettingsStore reread("settings.txt");
        ASSERT_TRUE(reread.open(dir.path()));
        EXPECT_EQ(reread.getIntegerForKey("k"), 2);
    }
}

// Inspection reads what the game would start from and leaves the folder as it was.
TEST(SettingsMediumTest, InspectChangesNothingAndTellsWhichCopyItRead) {
    TempFolder dir;
    eng::LogCapture log;
    SettingsStore s("settings.txt");
    EXPECT_FALSE(s.inspect(dir.file("missing")));
    EXPECT_FALSE(fs::exists(dir.file("missing")));
    EXPECT_NE(s.problemText().find("cannot be used"), std::string::npos);

    ASSERT_TRUE(s.inspect(dir.path()));
    EXPECT_EQ(s.loadState(), SettingsStore::LoadState::Fresh);

    writeTwoGenerations(dir.path());
    ASSERT_TRUE(s.inspect(dir.path()));
    EXPECT_EQ(s.loadState(), SettingsStore::LoadState::Loaded);
    EXPECT_EQ(s.getIntegerForKey("generation"), 2);

    TempFolder::write(dir.file("settings.txt"), "damaged");
    ASSERT_TRUE(s.inspect(dir.path()));
    EXPECT_EQ(s.loadState(), SettingsStore::LoadState::FromBackup);
    EXPECT_EQ(s.getIntegerForKey("generation"), 1);
    EXPECT_TRUE(s.isReadOnly());
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt")), "damaged");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 2u);  // the damaged file and its backup, nothing moved or added
}

}  // namespace
