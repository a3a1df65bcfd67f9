#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace eng {

namespace {

std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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

}  // namespace

AtomicFile::ReadResult AtomicFile::read(const std::string& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        log("AtomicFile: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log("AtomicFile: %s is not a regular file", path.c_str());
        ::close(fd);
        return ReadResult::Failed;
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
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log("AtomicFile: cannot create %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    if (!ok) log("AtomicFile: cannot write %s: %s", temp.c_str(), std::strerror(errno));
    if (ok && ::fsync(fd) != 0) {
        log("AtomicFile: cannot sync %s: %s", temp.c_str(), std::strerror(errno));
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        log("AtomicFile: cannot close %s: %s", temp.c_str(), std::strerror(errno));
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The old file becomes the backup; between the two renames only the backup
    // exists, which a reader falls back to.
    if (!backupPath.empty() && ::access(path.c_str(), F_OK) == 0 && ::rename(path.c_str(), backupPath.c_str()) != 0) {
        log("AtomicFile: cannot keep %s as %s: %s", path.c_str(), backupPath.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        log("AtomicFile: cannot rename %s over %s: %s", temp.c_str(), path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (!syncFolder(parentOf(path))) {
        log("AtomicFile: cannot sync the folder of %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool AtomicFile::makeFolder(const std::string& path) {
    if (path.empty()) return false;
    if (isFolder(path)) return true;
    std::string parent = parentOf(path);
    if (parent != path && !isFolder(parent) && !makeFolder(parent)) return false;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        log("AtomicFile: cannot create the folder %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    if (!isFolder(path)) {
        log("AtomicFile: %s exists and is not a folder", path.c_str());
        return false;
    }
    return true;
}

bool AtomicFile::moveAside(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        log("AtomicFile: cannot move %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace eng
