// The versus room under a flood of connections that are not the peer, and against a peer
// that greeted and left before the room read it.
#include <gtest/gtest.h>

#include <cerrno>
#include <poll.h>
#include <random>
#include <sys/resource.h>

#include "engine/LogCapture.h"
#include "host/VersusConnection.h"
#include "host/VersusToken.h"
#include "tests/host/VersusFixture.h"

namespace {

using host::VersusConnection;
using host::VersusToken;

// The greeting a joiner sends, with the guest value of the room's token file.
std::vector<uint8_t> guestGreeting(const TempFolder& tokens, int port) {
    VersusToken token;
    std::string why;
    EXPECT_TRUE(VersusToken::read(tokens.path(), port, token, why)) << why;
    std::vector<uint8_t> payload = {'v', 'a', 'r', 'n', 'h', 'o', 'l', 't', '2', '-', 'v', 's', ' ', '2'};
    payload.insert(payload.end(), token.guest.begin(), token.guest.end());
    return VersusConnection::encode(VersusConnection::kHello, payload.data(), payload.size());
}

// Raises the soft limit on open files to `needed` when it is lower (the hard limit allowing).
bool allowOpenFiles(rlim_t needed) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur >= needed) return true;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < needed) return false;
    limit.rlim_cur = needed;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// One flooding connection: idle, sending a greeting's first bytes one a frame, sending a
// greeting of the right length with made-up values, or closing its side at once.
struct Flooder {
    enum Kind { Idle, Slow, Random, HalfOpen };
    Kind kind;
    int fd = -1;
    std::size_t sent = 0;
};

class Flood final {
public:
    Flood(int port, std::size_t count) : port_(port) {
        for (std::size_t i = 0; i < count; ++i) {
            flooders_.push_back({static_cast<Flooder::Kind>(i % 4)});
            open(flooders_.back());
        }
    }
    ~Flood() {
        for (Flooder& f : flooders_) ::close(f.fd);
    }
    // One frame of pressure: each connection does its part, and each the room closed comes
    // back. One poll() finds those closed, so that a frame stays short as the game's are.
    void press() {
        std::vector<pollfd> watched;
        for (const Flooder& f : flooders_) watched.push_back({f.fd, POLLIN, 0});
        ::poll(watched.data(), watched.size(), 0);
        int comeBack = 0;
        for (std::size_t i = 0; i < flooders_.size(); ++i) {
            Flooder& f = flooders_[i];
            char byte;
            const ssize_t n = watched[i].revents != 0 ? ::recv(f.fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) : 1;
            const bool closed = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
            if (closed && comeBack++ < kComebacksPerFrame) {
                ::close(f.fd);
                open(f);
                ++reconnects;
            }
            speak(f);
        }
    }
    uint64_t reconnects = 0;
    // Closed connections that come back in one frame, as from a program that reconnects at
    // a steady rate (the rest come in later frames).
    static constexpr int kComebacksPerFrame = 32;

private:
    void open(Flooder& f) {
        f.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        f.sent = 0;
        sockaddr_in addr = loopbackAddress(port_);
        ::connect(f.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        if (f.kind == Flooder::HalfOpen) ::shutdown(f.fd, SHUT_WR);
    }
    void speak(Flooder& f) {
        static const uint8_t start[] = {1, 30, 0, 'v', 'a', 'r', 'n', 'h', 'o', 'l', 't', '2', '-', 'v', 's'};
        if (f.kind == Flooder::Slow && f.sent < sizeof start &&
            ::send(f.fd, start + f.sent, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
            ++f.sent;
        }
        if (f.kind == Flooder::Random && f.sent == 0) {
            std::vector<uint8_t> greeting(3 + 14 + VersusToken::kValueBytes);
            for (uint8_t& b : greeting) b = static_cast<uint8_t>(random_());
            greeting[0] = VersusConnection::kHello;
            greeting[1] = static_cast<uint8_t>(greeting.size() - 3);
            greeting[2] = 0;
            if (::send(f.fd, greeting.data(), greeting.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0) f.sent = greeting.size();
        }
    }

    int port_;
    std::vector<Flooder> flooders_;
    std::mt19937 random_{29};
};

// A thousand connections that are not the peer, each coming straight back when closed, take
// every place in the room and its queue; the peer is still matched within two seconds' worth
// of frames, and records pass once it is.
TEST(VersusFloodTest, ThePeerIsMatchedThroughAThousandFloodingConnections) {
    constexpr std::size_t kFlood = 1000;
    if (!allowOpenFiles(kFlood + 512)) GTEST_SKIP() << "the open-file limit leaves no room for the flood";
    eng::LogCapture log;
    TempFolder tokens;
    const int port = freeLoopbackPort();
    RoomLog first, second;
    VersusRoom a(roomAt(port, tokens, 100000, 1000), first.handlers());
    VersusRoom b(roomAt(port, tokens, 100000, 1000), second.handlers());
    ASSERT_TRUE(a.join());
    Flood flood(port, kFlood);
    runFrames([&] {
        flood.press();
        return false;
    }, 10);
    ASSERT_TRUE(b.join());
    constexpr int kTwoSecondsOfFrames = 2 * 60;
    EXPECT_TRUE(runFrames([&] {
        flood.press();
        return !first.events.empty() && !second.events.empty();
    }, kTwoSecondsOfFrames));
    EXPECT_EQ(first.events, std::vector<std::string>{"matched"});
    EXPECT_EQ(second.events, std::vector<std::string>{"matched"});
    EXPECT_GT(flood.reconnects, 0u);  // the room kept closing flooders, which kept coming
    ASSERT_TRUE(a.send(record(5)));
    EXPECT_TRUE(runFrames([&] { return !second.records.empty(); }));
    EXPECT_EQ(second.records, std::vector<std::vector<uint8_t>>{record(5)});
}

// A joiner that greeted and gave up before the room read it is not taken for the peer (it
// would be lost at once); the next joiner is.
TEST(VersusFloodTest, AJoinerThatLeftBeforeTheRoomReadItIsNotMatched) {
    eng::LogCapture log;
    TempFolder tokens;
    const int port = freeLoopbackPort();
    RoomLog first, second;
    VersusRoom a(roomAt(port, tokens), first.handlers());
    VersusRoom b(roomAt(port, tokens), second.handlers());
    ASSERT_TRUE(a.join());
    const std::vector<uint8_t> greeting = guestGreeting(tokens, port);
    const int gone = connectTo(port);
    ASSERT_EQ(::send(gone, greeting.data(), greeting.size(), 0), static_cast<ssize_t>(greeting.size()));
    ::close(gone);
    EXPECT_TRUE(runFrames([&] { return log.contains("(closed after greeting)"); }));
    runFrames([] { return false; }, 5);
    EXPECT_TRUE(first.events.empty());
    EXPECT_TRUE(a.isListening());
    ASSERT_TRUE(b.join());
    ASSERT_TRUE(runFrames([&] { return !first.events.empty() && !second.events.empty(); }));
    EXPECT_EQ(first.events, std::vector<std::string>{"matched"});
    EXPECT_EQ(second.events, std::vector<std::string>{"matched"});
}

}  // namespace
