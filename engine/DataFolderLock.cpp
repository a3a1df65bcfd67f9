#include "engine/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace eng {

namespace {

// The process id the holder wrote into the lock file, or empty.
std::string holderOf(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string pid(text, static_cast<std::size_t>(n));
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Result DataFolderLock::fail(Result result, std::string text) {
    problemText_ = std::move(text);
    log("DataFolderLock: %s", problemText_.c_str());
    return result;
}

DataFolderLock::Result DataFolderLock::lock(const std::string& folder) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    problemText_.clear();
    const std::string path = folder + "/" + kFileName;
    // O_NONBLOCK: a FIFO in its place must not stall the start.
    const int flags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0600);
    const bool writable = fd >= 0;
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        const int error = errno;
        fd = ::open(path.c_str(), O_RDONLY | flags);  // a lock file made before still locks
        // A lock file that is there but cannot be opened (its mode, another user's) could
        // let two games in: refused. Only a folder that takes no change runs unlocked.
        if (fd < 0 && errno != ENOENT) {
            return fail(Result::Failed, "the lock file " + path + " cannot be opened: " + std::strerror(errno));
        }
        if (fd < 0 && error != EROFS && ::access(folder.c_str(), W_OK) == 0) {
            return fail(Result::Failed, "cannot make the lock file " + path + ": " + std::strerror(error));
        }
        if (fd < 0) {
            return fail(Result::ReadOnly, "the data folder " + folder + " takes no change: " + std::strerror(error));
        }
    }
    if (fd < 0) return fail(Result::Failed, "cannot make the lock file " + path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(Result::Failed, path + " is not a regular file");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const std::string holder = error == EWOULDBLOCK ? holderOf(fd) : std::string();
        ::close(fd);
        if (error != EWOULDBLOCK) return fail(Result::Failed, "cannot lock " + path + ": " + std::strerror(error));
        return fail(Result::InUse, "another game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                                       " is using the data folder " + folder);
    }
    fd_ = fd;
    if (writable) {
        const std::string pid = std::to_string(::getpid());
        if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
            log("DataFolderLock: %s locked; the process id was not written", path.c_str());
        }
    }
    return Result::Locked;
}

}  // namespace eng
