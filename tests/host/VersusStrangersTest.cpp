// The versus room against programs that are not the peer: idle or slow connections,
// a peer that floods it, and programs that hold or probe the port.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "engine/LogCapture.h"
#include "engine/MainQueue.h"
#include "host/VersusToken.h"
#include "tests/host/VersusFixture.h"

namespace {

using host::VersusToken;
namespace fs = std::filesystem;

// How often log lines holding the fragment appear.
int countLines(const eng::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find(fragment) != std::string::npos;
    return n;
}

// The counts that summary lines of the kind report as not logged.
uint64_t summarised(const eng::LogCapture& log, const std::string& kind) {
    uint64_t total = 0;
    for (const std::string& line : log.lines()) {
        if (line.rfind(kind + ": ", 0) == 0) total += std::strtoull(line.c_str() + kind.size() + 2, nullptr, 10);
    }
    return total;
}

// Whether the other end closed the socket (nothing is read away).
bool closedByPeer(int fd) {
    char byte;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Strangers that take every greeting slot and send the first bytes of a greeting one at
// a time; each one the room closes comes straight back.
TEST(VersusStrangersTest, SlowStrangersInEverySlotDoNotKeepThePeerOut) {
    eng::LogCapture log;
    TempFolder tokens;
    const int port = freeLoopbackPort();
    RoomLog first, second;
    VersusRoom a(roomAt(port, tokens, 100000, 1000), first.handlers());
    VersusRoom b(roomAt(port, tokens, 100000, 1000), second.handlers());
    ASSERT_TRUE(a.join());
    const uint8_t greetingStart[] = {1, 30, 0, 'v', 'a', 'r', 'n', 'h', 'o', 'l', 't', '2'};
    struct Stranger {
        int fd;
        std::size_t sent = 0;
    };
    std::vector<Stranger> strangers;
    for (std::size_t i = 0; i < VersusRoom::kMaxCandidates; ++i) strangers.push_back({connectTo(port)});
    auto keepPressing = [&] {
        if (a.state() != VersusRoom::State::Waiting) return;  // the room is closed once matched
        for (Stranger& s : strangers) {
            if (closedByPeer(s.fd)) {
                ::close(s.fd);
                s = {connectTo(port)};
            }
            if (s.sent < sizeof greetingStart && ::send(s.fd, greetingStart + s.sent, 1, MSG_NOSIGNAL) == 1) ++s.sent;
        }
    };
    runFrames([&] {
        keepPressing();
        return false;
    }, 5);
    ASSERT_TRUE(b.join());
    EXPECT_TRUE(runFrames([&] {
        keepPressing();
        return !first.events.empty() && !second.events.empty();
    }, 3000));
    EXPECT_EQ(first.events, std::vector<std::string>{"matched"});
    EXPECT_EQ(second.events, std::vector<std::string>{"matched"});
    for (Stranger& s : strangers) ::close(s.fd);
}

// A peer that floods the room with frames it cannot use: each is dropped, but only a few
// log lines tell it and the rest are counted, while good records still come through.
// Records sent with no peer are told the same way.
TEST(VersusStrangersTest, FloodsOfDroppedFramesAndRefusedSendsAreSummarisedInTheLog) {
    TwoRooms t;
    t.meet();
    eng::LogCapture log;
    const int flood = 20000;
    for (int i = 0; i < flood; ++i) ASSERT_TRUE(t.a.send(record(9, 1 + i % 8)));
    ASSERT_TRUE(t.a.send(record(8)));
    ASSERT_TRUE(runFrames([&] { return !t.second.records.empty(); }, 5000));
    EXPECT_EQ(t.second.records, std::vector<std::vector<uint8_t>>{record(8)});
    t.b.leave();
    const int logged = countLines(log, "VersusRoom: dropped a record of");
    EXPECT_LE(logged, 50);
    EXPECT_EQ(logged + summarised(log, "VersusRoom: frames dropped from the peer"), static_cast<uint64_t>(flood));

    for (int i = 0; i < flood; ++i) EXPECT_FALSE(t.b.send(record(1)));
    t.b.leave();
    const int refused = countLines(log, "VersusRoom: no peer; a record of 200 bytes was not sent");
    EXPECT_LE(refused, 50);
    EXPECT_EQ(refused + summarised(log, "VersusRoom: records not sent"), static_cast<uint64_t>(flood));
}

// Another program holds the port and greets as the game used to, or echoes what it is
// sent, even a greeting left by a game that crashed: it is never taken for the peer.
TEST(VersusStrangersTest, AProgramHoldingThePortIsNotTakenForThePeer) {
    const uint8_t oldGreeting[] = {1, 14, 0, 'v', 'a', 'r', 'n', 'h', 'o', 'l', 't', '2', '-', 'v', 's', ' ', '1'};
    for (bool echoes : {false, true}) {
        SCOPED_TRACE(echoes ? "echoes" : "greets as the game used to");
        eng::LogCapture log;
        TempFolder tokens;
        const int port = freeLoopbackPort();
        VersusToken stale;
        ASSERT_TRUE(VersusToken::create(tokens.path(), port, stale));  // a room whose game is gone
        const int other = listenOn(port);
        std::vector<int> accepted;
        uint64_t echoed = 0;
        auto impersonate = [&] {
            for (int fd; (fd = ::accept(other, nullptr, nullptr)) >= 0;) {
                if (!echoes) ::send(fd, oldGreeting, sizeof oldGreeting, MSG_NOSIGNAL);
                accepted.push_back(fd);
            }
            for (int fd : accepted) {
                uint8_t buf[512];
                const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
                if (n > 0 && echoes && ::send(fd, buf, static_cast<std::size_t>(n), MSG_NOSIGNAL) == n) echoed += n;
            }
        };
        RoomLog r;
        VersusRoom room(roomAt(port, tokens, 3 * VersusRoom::kRetryFrames), r.handlers());
        ASSERT_TRUE(room.join());
        EXPECT_TRUE(runFrames([&] {
            impersonate();
            return !r.events.empty();
        }, 100000));
        EXPECT_EQ(r.events, std::vector<std::string>{"noMatch"});
        EXPECT_FALSE(accepted.empty());
        if (echoes) {
            EXPECT_GT(echoed, 0u);  // it had the room's greeting to replay
        }
        for (int fd : accepted) ::close(fd);
        ::close(other);
    }
}

// Whoever lacks the room's greeting values cannot get in: a program sending the old
// fixed greeting, or a game whose values are kept elsewhere (as for another user).
TEST(VersusStrangersTest, ConnectionsWithoutTheRoomsGreetingValuesAreDropped) {
    eng::LogCapture log;
    TempFolder tokens, elsewhere;
    const int port = freeLoopbackPort();
    RoomLog opener, outsider;
    VersusRoom a(roomAt(port, tokens), opener.handlers());
    VersusRoom b(roomAt(port, elsewhere), outsider.handlers());
    ASSERT_TRUE(a.join());
    const int old = connectTo(port);
    const uint8_t oldGreeting[] = {1, 14, 0, 'v', 'a', 'r', 'n', 'h', 'o', 'l', 't', '2', '-', 'v', 's', ' ', '1'};
    ASSERT_EQ(::send(old, oldGreeting, sizeof oldGreeting, 0), static_cast<ssize_t>(sizeof oldGreeting));
    ASSERT_TRUE(runFrames([&] { return log.contains("(foreign data)"); }));
    ASSERT_TRUE(b.join());
    ASSERT_TRUE(runFrames([&] { return log.contains("no greeting values in " + elsewhere.path()); }));
    runFrames([] { return false; }, 20);
    EXPECT_TRUE(opener.events.empty());
    EXPECT_TRUE(outsider.events.empty());
    ::close(old);
}

// Greeting values are only taken from a private file in a private folder.
TEST(VersusStrangersTest, GreetingValuesAreReadOnlyFromPrivateFiles) {
    TempFolder tokens;
    const int port = 40000;
    const std::string path = VersusToken::pathFor(tokens.path(), port);
    struct Case {
        const char* what;
        void (*spoil)(const std::string& folder, const std::string& path);
    };
    const Case cases[] = {
        {"as written", [](const std::string&, const std::string&) {}},
        {"readable by the group", [](const std::string&, const std::string& p) { ::chmod(p.c_str(), 0640); }},
        {"readable by others", [](const std::string&, const std::string& p) { ::chmod(p.c_str(), 0604); }},
        {"cut short", [](const std::string&, const std::string& p) { fs::resize_file(p, 31); }},
        {"a link to the values",
         [](const std::string&, const std::string& p) {
             fs::rename(p, p + ".real");
             fs::create_symlink(p + ".real", p);
         }},
        {"in a folder others may enter", [](const std::string& f, const std::string&) { ::chmod(f.c_str(), 0755); }},
        {"missing", [](const std::string&, const std::string& p) { fs::remove(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(tokens.path().c_str(), 0700);
        std::error_code ec;
        fs::remove(path + ".real", ec);
        VersusToken written, read;
        ASSERT_TRUE(VersusToken::create(tokens.path(), port, written));
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_NE(written.host, written.guest);
        c.spoil(tokens.path(), path);
        std::string why;
        const bool ok = VersusToken::read(tokens.path(), port, read, why);
        EXPECT_EQ(ok, std::string(c.what) == "as written") << why;
        if (ok) {
            EXPECT_EQ(read.host, written.host);
            EXPECT_EQ(read.guest, written.guest);
        }
    }
    ::chmod(tokens.path().c_str(), 0755);
    VersusToken refused;
    eng::LogCapture log;
    EXPECT_FALSE(VersusToken::create(tokens.path(), port, refused));
    ::chmod(tokens.path().c_str(), 0700);
}

}  // namespace
