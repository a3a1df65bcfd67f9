#include "host/VersusRoom.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace host {

namespace {

constexpr uint8_t kHello[] = {'v', 'a', 'r', 'n', 'h', 'o', 'l', 't', '2', '-', 'v', 's', ' ', '1'};

bool isHello(const VersusConnection::Frame& f) {
    return f.type == VersusConnection::kHello && f.payload.size() == sizeof kHello &&
           std::memcmp(f.payload.data(), kHello, sizeof kHello) == 0;
}

sockaddr_in loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

}  // namespace

VersusRoom::VersusRoom(int port, int matchTimeoutFrames, int handshakeTimeoutFrames, VersusRoomEvents events)
    : port_(port),
      matchTimeoutFrames_(matchTimeoutFrames),
      handshakeTimeoutFrames_(handshakeTimeoutFrames),
      events_(std::move(events)) {
    pollerId_ = eng::MainQueue::instance().addPoller([this] { poll(); });
}

VersusRoom::~VersusRoom() {
    eng::MainQueue::instance().removePoller(pollerId_);
    leave();
}

bool VersusRoom::join() {
    if (state_ != State::Idle) {
        eng::log("VersusRoom: already in a room");
        return true;
    }
    if (port_ <= 0 || port_ > 65535) {
        eng::log("VersusRoom: port %d is out of range", port_);
        return false;
    }
    waitedFrames_ = 0;
    retrying_ = false;
    state_ = State::Waiting;
    if (!listenOrConnect()) {
        leave();
        return false;
    }
    return true;
}

bool VersusRoom::listenOrConnect() {
    sockaddr_in addr = loopback(port_);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        eng::log("VersusRoom: no socket: %s", std::strerror(errno));
        return false;
    }
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd, 4) == 0) {
        listenFd_ = fd;
        retrying_ = false;
        eng::log("VersusRoom: opened the room on 127.0.0.1:%d; waiting for a peer", port_);
        return true;
    }
    const int bindError = errno;
    ::close(fd);
    if (bindError != EADDRINUSE) {
        eng::log("VersusRoom: cannot open 127.0.0.1:%d: %s", port_, std::strerror(bindError));
        return false;
    }
    // Someone holds the port: join their room.
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
        eng::log("VersusRoom: cannot join 127.0.0.1:%d: %s", port_, std::strerror(errno));
        ::close(fd);
        return false;
    }
    auto connection = std::make_unique<VersusConnection>(fd, true);
    connection->send(VersusConnection::kHello, kHello, sizeof kHello);
    candidates_.push_back(std::move(connection));
    if (!retrying_) eng::log("VersusRoom: joining the room on 127.0.0.1:%d", port_);
    return true;
}

void VersusRoom::acceptNew() {
    for (int i = 0; i < 4 && listenFd_ >= 0; ++i) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&from), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (from.sin_family != AF_INET || ntohl(from.sin_addr.s_addr) >> 24 != 127) {
            eng::log("VersusRoom: dropped a connection from outside this machine");
            ::close(fd);
            continue;
        }
        if (candidates_.size() >= kMaxCandidates) {
            eng::log("VersusRoom: dropped a connection; too many are greeting");
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<VersusConnection>(fd, false);
        connection->send(VersusConnection::kHello, kHello, sizeof kHello);
        candidates_.push_back(std::move(connection));
    }
}

void VersusRoom::stepCandidates() {
    for (std::size_t i = 0; i < candidates_.size() && state_ == State::Waiting;) {
        auto& c = *candidates_[i];
        std::vector<VersusConnection::Frame> frames;
        bool open = c.pump(frames);
        std::size_t used = 0;
        bool foreign = false;
        if (!c.greeted && !frames.empty()) {
            foreign = !isHello(frames[0]);
            c.greeted = !foreign;
            used = 1;
        } else if (!c.greeted) {
            // Reject a stranger as soon as its first bytes cannot be a greeting.
            static const auto helloFrame = VersusConnection::encode(VersusConnection::kHello, kHello, sizeof kHello);
            foreign = !c.partialCouldBe(helloFrame);
        }
        if (c.greeted) {
            peer_ = std::move(candidates_[i]);
            candidates_.clear();
            closeListener();
            state_ = State::Matched;
            eng::log("VersusRoom: matched with a peer");
            if (events_.matched) events_.matched();
            deliver(frames, used);
            if (!open) stepPeer();
            return;
        }
        if (foreign || !open || ++c.age > handshakeTimeoutFrames_) {
            // Our own attempt to join, dropped again while retrying, was told the first time.
            if (!retrying_ || listenFd_ >= 0) {
                eng::log("VersusRoom: dropped a connection that did not greet as a game (%s)",
                         foreign ? "foreign data" : (!open ? "closed" : "silent"));
            }
            candidates_.erase(candidates_.begin() + static_cast<long>(i));
            continue;
        }
        ++i;
    }
}

void VersusRoom::deliver(std::vector<VersusConnection::Frame>& frames, std::size_t from) {
    for (std::size_t i = from; i < frames.size() && state_ == State::Matched; ++i) {
        auto& f = frames[i];
        if (f.type != VersusConnection::kRecord) {
            eng::log("VersusRoom: dropped a frame of type %d from the peer", f.type);
        } else if (f.payload.size() != kRecordSize) {
            eng::log("VersusRoom: dropped a record of %zu bytes (not %zu)", f.payload.size(), kRecordSize);
        } else if (events_.record) {
            events_.record(std::move(f.payload));
        }
    }
}

void VersusRoom::stepPeer() {
    std::vector<VersusConnection::Frame> frames;
    bool open = peer_->pump(frames);
    deliver(frames, 0);
    if (!open && state_ == State::Matched) {
        eng::log("VersusRoom: the peer is lost");
        leave();
        if (events_.peerLost) events_.peerLost();
    }
}

void VersusRoom::poll() {
    if (state_ == State::Matched) {
        stepPeer();
        return;
    }
    if (state_ != State::Waiting) return;
    acceptNew();
    stepCandidates();
    if (state_ != State::Waiting) return;
    bool lost = false;
    if (listenFd_ < 0 && candidates_.empty()) {
        // The room we tried to join went away or did not answer as a game: open it
        // ourselves or join again, every kRetryFrames frames.
        if (!retrying_) {
            retrying_ = true;
            retryWaited_ = 0;
            eng::log("VersusRoom: no game answered on 127.0.0.1:%d; trying again every %d frames", port_, kRetryFrames);
        }
        if (++retryWaited_ >= kRetryFrames) {
            retryWaited_ = 0;
            lost = !listenOrConnect();
        }
    }
    if (lost || ++waitedFrames_ >= matchTimeoutFrames_) {
        if (!lost) eng::log("VersusRoom: nobody came within %d frames", matchTimeoutFrames_);
        leave();
        if (events_.noMatch) events_.noMatch();
    }
}

bool VersusRoom::send(const std::vector<uint8_t>& bytes) {
    if (state_ != State::Matched) {
        eng::log("VersusRoom: no peer; a record of %zu bytes was not sent", bytes.size());
        return false;
    }
    return peer_->send(VersusConnection::kRecord, bytes.data(), bytes.size());
}

void VersusRoom::closeListener() {
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

void VersusRoom::leave() {
    closeListener();
    candidates_.clear();
    peer_.reset();
    retrying_ = false;
    state_ = State::Idle;
}

}  // namespace host
