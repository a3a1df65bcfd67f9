#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/DataFolderLock.h"
#include "engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace {

using eng::DataFolderLock;

// What a lock taken in another process finds, as its exit code.
int lockInChild(const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        DataFolderLock lock;
        ::_exit(static_cast<int>(lock.lock(folder)));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataFolderLockTest, ASecondProcessIsKeptOutUntilTheFirstLetsGo) {
    TempFolder dir, other;
    eng::LogCapture log;
    {
        DataFolderLock lock;
        ASSERT_EQ(lock.lock(dir.path()), DataFolderLock::Result::Locked);
        EXPECT_EQ(lockInChild(dir.path()), static_cast<int>(DataFolderLock::Result::InUse));
        EXPECT_EQ(lockInChild(other.path()), static_cast<int>(DataFolderLock::Result::Locked));
    }
    EXPECT_EQ(lockInChild(dir.path()), static_cast<int>(DataFolderLock::Result::Locked));
}

// A game killed while it holds the folder leaves no lock behind; while it lives, the
// one kept out is told which process holds the folder.
TEST(DataFolderLockTest, TheLockDiesWithItsProcessAndNamesItsHolder) {
    TempFolder dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        DataFolderLock lock;
        const char locked = lock.lock(dir.path()) == DataFolderLock::Result::Locked ? 'y' : 'n';
        if (::write(ready[1], &locked, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char locked = 0;
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');
    eng::LogCapture log;
    DataFolderLock lock;
    EXPECT_EQ(lock.lock(dir.path()), DataFolderLock::Result::InUse);
    EXPECT_EQ(lock.problemText(),
              "another game (process " + std::to_string(holder) + ") is using the data folder " + dir.path());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(lock.lock(dir.path()), DataFolderLock::Result::Locked);
    ::close(ready[0]);
    ::close(ready[1]);
}

// What a lock taken by a user who owns nothing in the folder finds (another user, as
// the test may run as root), with its problem text.
std::pair<int, std::string> lockAsAnotherUser(const std::string& folder) {
    int text[2];
    if (::pipe(text) != 0) return {-1, {}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(text[0]);
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(100);
        eng::LogCapture log;
        DataFolderLock lock;
        const int result = static_cast<int>(lock.lock(folder));
        const std::string& why = lock.problemText();
        if (::write(text[1], why.data(), why.size()) < 0) ::_exit(101);
        ::_exit(result);
    }
    ::close(text[1]);
    std::string why;
    char buf[256];
    for (ssize_t n; (n = ::read(text[0], buf, sizeof buf)) > 0;) why.append(buf, static_cast<std::size_t>(n));
    ::close(text[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, why};
}

// A lock file that is there but cannot be opened keeps the game out with its reason, so two
// games cannot both run unlocked; only a folder that takes no change at all runs unlocked.
// One that can still be read locks as always.
TEST(DataFolderLockTest, ALockFileThatCannotBeOpenedKeepsTheGameOut) {
    struct Case {
        const char* what;
        mode_t folderMode;
        int lockFileMode;  // -1: no lock file
        DataFolderLock::Result expected;
        const char* told;
    };
    const Case cases[] = {
        {"lock file of mode 000", 0755, 0, DataFolderLock::Result::Failed, "cannot be opened: Permission denied"},
        {"lock file of mode 000 in a shared folder", 0777, 0, DataFolderLock::Result::Failed, "cannot be opened"},
        {"folder that takes no change", 0555, -1, DataFolderLock::Result::ReadOnly, "takes no change"},
        {"lock file that can only be read", 0755, 0644, DataFolderLock::Result::Locked, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string lockFile = dir.file(DataFolderLock::kFileName);
        if (c.lockFileMode >= 0) {
            TempFolder::write(lockFile, "1");
            ASSERT_EQ(::chmod(lockFile.c_str(), static_cast<mode_t>(c.lockFileMode)), 0);
        }
        ASSERT_EQ(::chmod(dir.path().c_str(), c.folderMode), 0);
        const auto [result, why] = lockAsAnotherUser(dir.path());
        EXPECT_EQ(result, static_cast<int>(c.expected)) << why;
        EXPECT_NE(why.find(c.told), std::string::npos) << why;
        ::chmod(dir.path().c_str(), 0700);
    }
}

TEST(DataFolderLockTest, ALockFileThatIsNoFileFailsTheLock) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo(dir.file(DataFolderLock::kFileName).c_str(), 0600), 0);
    eng::LogCapture log;
    DataFolderLock lock;
    EXPECT_EQ(lock.lock(dir.path()), DataFolderLock::Result::Failed);
    EXPECT_NE(lock.problemText().find("is not a regular file"), std::string::npos);
    EXPECT_EQ(DataFolderLock().lock(dir.file("missing")), DataFolderLock::Result::Failed);
}

}  // namespace
