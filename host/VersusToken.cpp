/*
 * Creates, reads and removes the file through which two processes of one user share a room's
 * greeting values. create() fills a buffer with random bytes, puts it in place by renaming a
 * temporary file, and only then copies the values out; read() checks the folder and the opened
 * file before it accepts the same layout. Both derive the path from folder and port, so the two
 * sides must use the same pair to meet.
 */
#include "host/VersusToken.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace host {

namespace {

// The file is 32 bytes with no header: the host value first, then the guest value. create() and
// read() must agree on this order.
constexpr std::size_t kFileBytes = 2 * VersusToken::kValueBytes;

// Owned by the user and closed to group and others.
bool isPrivate(const struct stat& st) { return st.st_uid == ::geteuid() && (st.st_mode & 077) == 0; }

// The folder exists, is a real folder (no link) and only the user may use it.
bool isPrivateFolder(const std::string& folder, std::string& why) {
    struct stat st {};
    // lstat does not follow a link in the last part of the path, so a link to a private folder is
    // refused. A mode of 0700 passes, while 0750 leaves 050 under the mask and fails.
    if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && isPrivate(st)) return true;
    why = folder + " is not a folder private to this user";
    return false;
}

bool readAll(int fd, uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // An end of file before size bytes counts as failure, so a shortened file is never half
        // accepted.
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool randomBytes(uint8_t* data, std::size_t size) {
    while (size > 0) {
        // getrandom may be interrupted or return fewer bytes than asked, hence the loop.
        const ssize_t n = ::getrandom(data, size, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string VersusToken::defaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative path is ignored, since it would depend on each process's working directory.
    if (runtime && runtime[0] == '/') return runtime;
    const std::string folder = "/tmp/varnholt2-" + std::to_string(::geteuid());
    // An existing folder is accepted here whatever its owner or mode; create() and read() check
    // that before using it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        eng::log("VersusToken: cannot make %s: %s", folder.c_str(), std::strerror(errno));
    }
    return folder;
}

std::string VersusToken::pathFor(const std::string& folder, int port) {
    return folder + "/varnholt2-versus-" + std::to_string(port) + ".token";
}

bool VersusToken::create(const std::string& folder, int port, VersusToken& out) {
    std::string why;
    if (!isPrivateFolder(folder, why)) {
        eng::log("VersusToken: %s", why.c_str());
        return false;
    }
    uint8_t bytes[kFileBytes];
    if (!randomBytes(bytes, sizeof bytes)) {
        eng::log("VersusToken: no random bytes: %s", std::strerror(errno));
        return false;
    }
    const std::string path = pathFor(folder, port);
    const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(temp.c_str());
    // O_EXCL makes the open fail if anything already has this name, so the bytes only go into a
    // newly made file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && ::write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    if (fd >= 0) ::close(fd);
    // The rename replaces an older file for this port in one step, so a reader finds either the
    // old values or all the new ones.
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        eng::log("VersusToken: cannot write %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    std::memcpy(out.host.data(), bytes, kValueBytes);
    std::memcpy(out.guest.data(), bytes + kValueBytes, kValueBytes);
    return true;
}

bool VersusToken::read(const std::string& folder, int port, VersusToken& out, std::string& why) {
    if (!isPrivateFolder(folder, why)) return false;
    const std::string path = pathFor(folder, port);
    // O_NONBLOCK keeps the open from hanging on a FIFO, which the S_ISREG test then turns away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = "no greeting values in " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    uint8_t bytes[kFileBytes];
    // The checks use the open descriptor rather than the path, so they describe the very file that
    // is read.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && isPrivate(st) &&
                    st.st_size == static_cast<off_t>(kFileBytes) && readAll(fd, bytes, sizeof bytes);
    ::close(fd);
    if (!ok) {
        why = path + " is not a private file of " + std::to_string(kFileBytes) + " bytes";
        return false;
    }
    std::memcpy(out.host.data(), bytes, kValueBytes);
    std::memcpy(out.guest.data(), bytes + kValueBytes, kValueBytes);
    return true;
}

void VersusToken::remove(const std::string& folder, int port) { ::unlink(pathFor(folder, port).c_str()); }

}  // namespace host
