#include "engine/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/Log.h"

namespace eng {

namespace {

int lastError_ = 0;
int injectedError_ = 0;
// Whole writes still let through before injectedError_ takes over (tests), and its error.
int writesBeforeFailure_ = 0;
int errorAfterWrites_ = 0;

std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Records a failed change (its errno) and returns false.
bool failed(int error) {
    lastError_ = error;
    return false;
}

// False (with the injected errno recorded) while tests simulate a medium that takes no change.
bool changesAllowed() {
    if (injectedError_ == 0) return true;
    errno = injectedError_;
    return failed(injectedError_);
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The numbers N of the "<name>.damaged.N" files in the folder, ascending.
std::vector<uint64_t> damagedNumbers(const std::string& folder, const std::string& prefix) {
    std::vector<uint64_t> numbers;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return numbers;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        const std::string_view digits = name.substr(prefix.size());
        uint64_t n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec == std::errc() && end == digits.data() + digits.size() && digits.front() != '0') numbers.push_back(n);
    }
    ::closedir(dir);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// What stands at a path the game is about to create, for the log.
const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISREG(mode)) return "a file";
    return "a special file";
}

// Creates the temporary file as a new regular file of the game's own: never through a link,
// never waiting on a FIFO. Whatever a crashed run or anyone else left at its name is removed
// first; a folder there is refused. -1 (logged, errno set) when it cannot be made.
int createTemp(const std::string& temp) {
    if (!changesAllowed()) {
        log("AtomicFile: cannot create %s: %s", temp.c_str(), std::strerror(errno));
        return -1;
    }
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0600);
    if (fd < 0 && errno == EEXIST) {
        struct stat st {};
        const char* kind = ::lstat(temp.c_str(), &st) == 0 ? kindOf(st.st_mode) : "something";
        if (::unlink(temp.c_str()) != 0) {
            const int error = errno;
            log("AtomicFile: cannot create %s: %s stands there and cannot be removed: %s", temp.c_str(), kind,
                std::strerror(error));
            errno = error;
            return -1;
        }
        log("AtomicFile: removed %s left at %s", kind, temp.c_str());
        fd = ::open(temp.c_str(), flags, 0600);
    }
    if (fd < 0) log("AtomicFile: cannot create %s: %s", temp.c_str(), std::strerror(errno));
    return fd;
}

// Renames the damaged copies numbered `kept` (ascending) to 1, 2, ... in their order; the
// new names are free, as each lies below the copy it replaces. False (logged) when one fails.
bool renumberDamaged(const std::string& path, std::vector<uint64_t>& kept) {
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == i + 1) continue;
        const std::string from = path + ".damaged." + std::to_string(kept[i]);
        const std::string to = path + ".damaged." + std::to_string(i + 1);
        if (::rename(from.c_str(), to.c_str()) != 0) {
            log("AtomicFile: cannot renumber %s as %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
            return false;
        }
        kept[i] = i + 1;
    }
    return true;
}

}  // namespace

int AtomicFile::lastError() { return lastError_; }

void AtomicFile::failChangesWith(int error) {
    injectedError_ = error;
    writesBeforeFailure_ = 0;
}

void AtomicFile::failChangesAfter(int writes, int error) {
    if (writes <= 0) return failChangesWith(error);
    injectedError_ = 0;
    writesBeforeFailure_ = writes;
    errorAfterWrites_ = error;
}

bool AtomicFile::isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

AtomicFile::ReadResult AtomicFile::read(const std::string& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before the check below.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        log("AtomicFile: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log("AtomicFile: %s is not a regular file", path.c_str());
        ::close(fd);
        return ReadResult::NotRegular;
    }
    // Read one byte past the bound so a file that grew after fstat is still caught.
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            log("AtomicFile: cannot read %s: %s", path.c_str(), std::strerror(errno));
            ::close(fd);
            out.clear();
            return ReadResult::Failed;
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            out.clear();
            return ReadResult::TooLarge;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool AtomicFile::write(const std::string& path, const std::string& bytes, const std::string& backupPath) {
    const std::string temp = path + ".tmp";
    const int fd = createTemp(temp);
    if (fd < 0) return failed(errno);
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    int error = ok ? 0 : errno;
    if (!ok) log("AtomicFile: cannot write %s: %s", temp.c_str(), std::strerror(error));
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        log("AtomicFile: cannot sync %s: %s", temp.c_str(), std::strerror(error));
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        log("AtomicFile: cannot close %s: %s", temp.c_str(), std::strerror(error));
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return failed(error);
    }
    // The old file becomes the backup; between the two renames only the backup
    // exists, which a reader falls back to.
    if (!backupPath.empty() && ::access(path.c_str(), F_OK) == 0 && ::rename(path.c_str(), backupPath.c_str()) != 0) {
        error = errno;
        log("AtomicFile: cannot keep %s as %s: %s", path.c_str(), backupPath.c_str(), std::strerror(error));
        ::unlink(temp.c_str());
        return failed(error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        log("AtomicFile: cannot rename %s over %s: %s", temp.c_str(), path.c_str(), std::strerror(error));
        ::unlink(temp.c_str());
        return failed(error);
    }
    if (!syncFolder(parentOf(path))) {
        error = errno;
        log("AtomicFile: cannot sync the folder of %s: %s", path.c_str(), std::strerror(error));
        return failed(error);
    }
    lastError_ = 0;
    if (writesBeforeFailure_ > 0 && --writesBeforeFailure_ == 0) injectedError_ = errorAfterWrites_;
    return true;
}

bool AtomicFile::makeFolder(const std::string& path) {
    if (path.empty()) return false;
    if (isFolder(path)) return true;
    std::string parent = parentOf(path);
    if (parent != path && !isFolder(parent) && !makeFolder(parent)) return false;
    if (!changesAllowed() || (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)) {
        const int error = errno;
        log("AtomicFile: cannot create the folder %s: %s", path.c_str(), std::strerror(error));
        return failed(error);
    }
    if (!isFolder(path)) {
        log("AtomicFile: %s exists and is not a folder", path.c_str());
        return failed(ENOTDIR);
    }
    // The new folder's entry lives in its parent: sync it so a crash cannot lose it.
    if (!syncFolder(parent)) log("AtomicFile: cannot sync the folder %s: %s", parent.c_str(), std::strerror(errno));
    return true;
}

bool AtomicFile::keepDamaged(const std::string& path, std::string& keptAs) {
    const std::string folder = parentOf(path);
    const std::string prefix = nameOf(path) + ".damaged.";
    std::vector<uint64_t> kept = damagedNumbers(folder, prefix);
    if (!changesAllowed()) {
        const int error = errno;
        log("AtomicFile: cannot move %s aside: %s", path.c_str(), std::strerror(error));
        return failed(error);
    }
    // One above the highest would wrap to 0, a number the scan ignores: number the kept
    // copies from 1 again first, in their order.
    if (!kept.empty() && kept.back() == std::numeric_limits<uint64_t>::max() && !renumberDamaged(path, kept)) {
        return failed(errno);
    }
    const uint64_t next = kept.empty() ? 1 : kept.back() + 1;
    keptAs = path + ".damaged." + std::to_string(next);
    if (::rename(path.c_str(), keptAs.c_str()) != 0) {
        const int error = errno;
        log("AtomicFile: cannot move %s to %s: %s", path.c_str(), keptAs.c_str(), std::strerror(error));
        return failed(error);
    }
    // With the new copy, only the newest kMaxDamagedCopies stay.
    const std::size_t keep = kMaxDamagedCopies - 1;
    for (std::size_t i = 0; i + keep < kept.size(); ++i) {
        const std::string old = path + ".damaged." + std::to_string(kept[i]);
        if (::unlink(old.c_str()) != 0) log("AtomicFile: cannot remove %s: %s", old.c_str(), std::strerror(errno));
    }
    if (!syncFolder(folder)) log("AtomicFile: cannot sync the folder %s: %s", folder.c_str(), std::strerror(errno));
    lastError_ = 0;
    return true;
}

}  // namespace eng
