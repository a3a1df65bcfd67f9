#include "host/VersusRoom.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace host {

namespace {

using Frame = VersusConnection::Frame;

// A greeting: this tag, then one of the room's values.
constexpr uint8_t kHelloTag[] = {'v', 'a', 'r', 'n', 'h', 'o', 'l', 't', '2', '-', 'v', 's', ' ', '2'};

std::vector<uint8_t> helloPayload(const std::array<uint8_t, VersusToken::kValueBytes>& value) {
    std::vector<uint8_t> payload(sizeof kHelloTag + value.size());
    std::copy(std::begin(kHelloTag), std::end(kHelloTag), payload.begin());
    std::copy(value.begin(), value.end(), payload.begin() + sizeof kHelloTag);
    return payload;
}

sockaddr_in loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

}  // namespace

VersusRoom::VersusRoom(VersusRoomSettings settings, VersusRoomEvents events)
    : settings_(std::move(settings)), events_(std::move(events)) {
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
    if (settings_.port <= 0 || settings_.port > 65535) {
        eng::log("VersusRoom: port %d is out of range", settings_.port);
        return false;
    }
    if (settings_.tokenFolder.empty()) settings_.tokenFolder = VersusToken::defaultFolder();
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
    const int port = settings_.port;
    sockaddr_in addr = loopback(port);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        eng::log("VersusRoom: no socket: %s", std::strerror(errno));
        return false;
    }
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Two games binding at once may both succeed (the port is reusable); only one can listen.
    // The room is ours only once listening: the loser joins the winner's room.
    int openError = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? 0 : errno;
    // A full queue would leave the peer's connect unanswered behind a flood: the longest one
    // the system allows (the room takes kMaxCandidates of it a poll).
    if (openError == 0 && ::listen(fd, SOMAXCONN) != 0) openError = errno;
    if (openError == 0) {
        // A joiner that connects before the greeting values are written finds none and tries
        // again; the values must not be written before the room is surely ours, or a loser
        // would overwrite the winner's.
        if (!VersusToken::create(settings_.tokenFolder, port, token_)) {
            eng::log("VersusRoom: cannot keep the room's greeting in %s", settings_.tokenFolder.c_str());
            ::close(fd);
            return false;
        }
        listenFd_ = fd;
        retrying_ = false;
        eng::log("VersusRoom: opened the room on 127.0.0.1:%d; waiting for a peer", port);
        return true;
    }
    ::close(fd);
    if (openError != EADDRINUSE) {
        eng::log("VersusRoom: cannot open 127.0.0.1:%d: %s", port, std::strerror(openError));
        return false;
    }
    // Someone holds the port: join their room (greeting once connected).
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
        eng::log("VersusRoom: cannot join 127.0.0.1:%d: %s", port, std::strerror(errno));
        ::close(fd);
        return false;
    }
    candidates_.push_back(std::make_unique<VersusConnection>(fd, true));
    if (!retrying_) eng::log("VersusRoom: joining the room on 127.0.0.1:%d", port);
    return true;
}

void VersusRoom::acceptNew() {
    for (std::size_t i = 0; i < kMaxCandidates && listenFd_ >= 0; ++i) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&from), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (from.sin_family != AF_INET || ntohl(from.sin_addr.s_addr) >> 24 != 127) {
            if (droppedConnections_.allow()) eng::log("VersusRoom: dropped a connection from outside this machine");
            ::close(fd);
            continue;
        }
        // A game greets at once: the connection that has waited longest without a
        // word makes room, so idle strangers cannot keep the peer out.
        if (candidates_.size() >= kMaxCandidates) dropCandidate(0, "closed to make room");
        candidates_.push_back(std::make_unique<VersusConnection>(fd, false));
    }
}

std::vector<uint8_t> VersusRoom::expectedHello() const {
    const std::vector<uint8_t> payload = helloPayload(listenFd_ >= 0 ? token_.guest : token_.host);
    return VersusConnection::encode(VersusConnection::kHello, payload.data(), payload.size());
}

void VersusRoom::stepCandidates() {
    const auto deadline = std::chrono::milliseconds(settings_.greetingTimeoutMs);
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < candidates_.size() && state_ == State::Waiting;) {
        VersusConnection& c = *candidates_[i];
        std::vector<Frame> frames;
        const bool open = c.pump(frames);
        // The joiner greets once connected, with the values the room's opener left.
        if (open && listenFd_ < 0 && !c.isConnecting() && !c.helloSent) {
            std::string why;
            if (!VersusToken::read(settings_.tokenFolder, settings_.port, token_, why)) {
                dropCandidate(i, why);
                continue;
            }
            const std::vector<uint8_t> hello = helloPayload(token_.guest);
            c.helloSent = c.send(VersusConnection::kHello, hello.data(), hello.size());
        }
        const std::vector<uint8_t> expected = expectedHello();
        std::string why;
        if (!frames.empty()) {
            const std::vector<uint8_t> first = VersusConnection::encode(frames[0].type, frames[0].payload.data(),
                                                                        frames[0].payload.size());
            if (first == expected && open) {
                match(i, frames);
                return;
            }
            // A peer that greeted and left again (it gave up before this poll) is not matched.
            why = first == expected ? "closed after greeting" : "foreign data";
        } else if (!c.partialCouldBe(expected)) {
            why = "foreign data";  // rejected as soon as its first bytes cannot be the greeting
        } else if (!open) {
            why = "closed";
        } else if (now - c.openedAt > deadline) {
            why = "silent";
        }
        if (!why.empty()) {
            dropCandidate(i, why);
            continue;
        }
        ++i;
    }
}

void VersusRoom::dropCandidate(std::size_t index, const std::string& why) {
    // Our own attempt to join, dropped again while retrying, was told the first time.
    if ((!retrying_ || listenFd_ >= 0) && droppedConnections_.allow()) {
        eng::log("VersusRoom: dropped a connection that did not greet as a game (%s)", why.c_str());
    }
    candidates_.erase(candidates_.begin() + static_cast<long>(index));
}

void VersusRoom::match(std::size_t index, std::vector<Frame>& frames) {
    peer_ = std::move(candidates_[index]);
    candidates_.clear();
    if (listenFd_ >= 0) {
        // The opener answers only a joiner that knew the guest value.
        const std::vector<uint8_t> hello = helloPayload(token_.host);
        peer_->send(VersusConnection::kHello, hello.data(), hello.size());
    }
    closeListener();
    state_ = State::Matched;
    eng::log("VersusRoom: matched with a peer");
    if (events_.matched) events_.matched();
    deliver(frames, 1);
}

void VersusRoom::deliver(std::vector<Frame>& frames, std::size_t from) {
    for (std::size_t i = from; i < frames.size() && state_ == State::Matched; ++i) {
        Frame& f = frames[i];
        if (f.type != VersusConnection::kRecord) {
            if (droppedFrames_.allow()) eng::log("VersusRoom: dropped a frame of type %d from the peer", f.type);
        } else if (f.payload.size() != kRecordSize) {
            if (droppedFrames_.allow()) {
                eng::log("VersusRoom: dropped a record of %zu bytes (not %zu)", f.payload.size(), kRecordSize);
            }
        } else if (events_.record) {
            events_.record(std::move(f.payload));
        }
    }
}

void VersusRoom::stepPeer() {
    std::vector<Frame> frames;
    bool open = peer_->pump(frames);
    deliver(frames, 0);
    if (!open && state_ == State::Matched) {
        eng::log("VersusRoom: the peer is lost");
        leave();
        if (events_.peerLost) events_.peerLost();
    }
}

void VersusRoom::poll() {
    droppedFrames_.summarize();
    refusedSends_.summarize();
    droppedConnections_.summarize();
    if (state_ == State::Matched) {
        stepPeer();
        return;
    }
    if (state_ != State::Waiting) return;
    stepCandidates();  // first, so that a greeting already here is read before newcomers crowd in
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
            eng::log("VersusRoom: no game answered on 127.0.0.1:%d; trying again every %d frames", settings_.port,
                     kRetryFrames);
        }
        if (++retryWaited_ >= kRetryFrames) {
            retryWaited_ = 0;
            lost = !listenOrConnect();
        }
    }
    if (lost || ++waitedFrames_ >= settings_.matchTimeoutFrames) {
        if (!lost) eng::log("VersusRoom: nobody came within %d frames", settings_.matchTimeoutFrames);
        leave();
        if (events_.noMatch) events_.noMatch();
        return;
    }
    if (settings_.waitingFrameMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(settings_.waitingFrameMs, 100)));
    }
}

bool VersusRoom::send(const std::vector<uint8_t>& bytes) {
    if (state_ != State::Matched) {
        if (refusedSends_.allow()) eng::log("VersusRoom: no peer; a record of %zu bytes was not sent", bytes.size());
        return false;
    }
    if (peer_->send(VersusConnection::kRecord, bytes.data(), bytes.size())) return true;
    if (refusedSends_.allow()) {
        eng::log("VersusRoom: a record of %zu bytes was not sent (%zu bytes still queued for the peer)", bytes.size(),
                 peer_->queuedBytes());
    }
    return false;
}

void VersusRoom::closeListener() {
    if (listenFd_ < 0) return;
    ::close(listenFd_);
    listenFd_ = -1;
    VersusToken::remove(settings_.tokenFolder, settings_.port);
}

void VersusRoom::leave() {
    closeListener();
    candidates_.clear();
    peer_.reset();
    retrying_ = false;
    state_ = State::Idle;
    droppedFrames_.summarize(true);
    refusedSends_.summarize(true);
    droppedConnections_.summarize(true);
}

}  // namespace host
