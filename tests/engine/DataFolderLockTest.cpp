#include <gtest/gtest.h>

#include <csignal>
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
