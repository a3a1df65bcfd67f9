/*
 * Turns a non-blocking TCP socket into whole frames in both directions. send() encodes a frame
 * onto the end of out_, and flush() hands the kernel as much of it as it takes. pump() first
 * settles a connect still under way, then flushes, then cuts the bytes gathered in in_ into
 * frames. Nothing here waits, so queued bytes and a pending connect only move on when the owner
 * keeps calling pump().
 */
#include "host/VersusConnection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace host {

VersusConnection::VersusConnection(int fd, bool connecting) : fd_(fd), connecting_(connecting) {
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

VersusConnection::~VersusConnection() {
    if (fd_ >= 0) ::close(fd_);
}

bool VersusConnection::finishConnect() {
    pollfd p{fd_, POLLOUT, 0};
    int n = ::poll(&p, 1, 0);
    if (n == 0) return true;  // still under way
    int error = 0;
    socklen_t len = sizeof error;
    // A socket also becomes writable when its connect fails; SO_ERROR tells the two apart.
    if (n < 0 || ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) return false;
    connecting_ = false;
    return true;
}

bool VersusConnection::send(uint8_t type, const uint8_t* data, std::size_t size) {
    // The 3 is the frame header. A refused frame leaves out_ untouched, so the stream never holds
    // part of one.
    if (size > kMaxPayload || out_.size() + size + 3 > kMaxPendingOut) return false;
    auto frame = encode(type, data, size);
    out_.insert(out_.end(), frame.begin(), frame.end());
    return connecting_ || flush();
}

std::vector<uint8_t> VersusConnection::encode(uint8_t type, const uint8_t* data, std::size_t size) {
    std::vector<uint8_t> frame(3 + size);
    frame[0] = type;
    frame[1] = static_cast<uint8_t>(size & 0xFF);
    // A size of 200 is sent as C8 00, and 300 as 2C 01.
    frame[2] = static_cast<uint8_t>(size >> 8);
    if (size) std::memcpy(frame.data() + 3, data, size);
    return frame;
}

bool VersusConnection::partialCouldBe(const std::vector<uint8_t>& frame) const {
    std::size_t n = std::min(in_.size(), frame.size());
    return std::equal(in_.begin(), in_.begin() + static_cast<long>(n), frame.begin());
}

bool VersusConnection::flush() {
    while (!out_.empty()) {
        ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            // A full socket buffer is no failure: the rest stays in out_ for the next flush.
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        out_.erase(out_.begin(), out_.begin() + n);
    }
    return true;
}

bool VersusConnection::pump(std::vector<Frame>& frames) {
    if (connecting_ && !finishConnect()) return false;
    if (connecting_) return true;
    if (!flush()) return false;
    uint8_t buf[8192];
    std::size_t readNow = 0;
    // Checked before each read, so one call can pass the limit by up to a buffer less one byte.
    while (readNow < kMaxReadPerPump) {
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n == 0) return false;  // closed by the peer
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            return false;
        }
        in_.insert(in_.end(), buf, buf + n);
        readNow += static_cast<std::size_t>(n);
        // Split as we go, so the buffer never holds more than one partial frame.
        std::size_t pos = 0;
        while (in_.size() - pos >= 3) {
            std::size_t size = in_[pos + 1] | (static_cast<std::size_t>(in_[pos + 2]) << 8);
            // The payload is incomplete: its header stays in in_ too and is parsed again after the
            // next read.
            if (in_.size() - pos - 3 < size) break;
            frames.push_back({in_[pos], {in_.begin() + pos + 3, in_.begin() + pos + 3 + size}});
            pos += 3 + size;
        }
        in_.erase(in_.begin(), in_.begin() + pos);
    }
    return true;
}

}  // namespace host
