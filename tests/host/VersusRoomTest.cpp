/*
 * Drives versus rooms over loopback sockets and checks matching, records in both directions, a
 * lost peer, a wait that runs out and connections from programs that are not the peer. Rooms
 * advance only as frames run, so a test acts and then runs frames until the expected result shows.
 * Results are read from the RoomLog and state(), and from captured log lines where a room drops a
 * connection without reporting an event.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/MainQueue.h"
#include "tests/host/VersusFixture.h"

namespace {

TEST(VersusRoomTest, TwoRoomsMeetAndExchangeRecordsBothWays) {
    TwoRooms t;
    t.meet();
    ASSERT_TRUE(t.a.send(record(1)));
    ASSERT_TRUE(t.a.send(record(2)));
    ASSERT_TRUE(t.b.send(record(3)));
    // Waits for both directions, as either may finish first; the counts also make the indexing
    // below valid.
    ASSERT_TRUE(runFrames([&] { return t.second.records.size() == 2 && t.first.records.size() == 1; }));
    EXPECT_EQ(t.second.records[0], record(1));
    EXPECT_EQ(t.second.records[1], record(2));
    EXPECT_EQ(t.first.records[0], record(3));
}

TEST(VersusRoomTest, WrongSizeRecordsAreDroppedAndTheLinkStays) {
    TwoRooms t;
    t.meet();
    eng::LogCapture log;
    // 199 and 201 sit on either side of the right size, 200. The good record goes last on the same
    // link, so once it arrives the five before it have been dealt with and none can still turn up.
    for (std::size_t size : {0u, 1u, 199u, 201u, 4000u}) t.a.send(record(7, size));
    t.a.send(record(8));
    ASSERT_TRUE(runFrames([&] { return !t.second.records.empty(); }));
    EXPECT_EQ(t.second.records, std::vector<std::vector<uint8_t>>{record(8)});
    EXPECT_TRUE(log.contains("dropped a record of 199 bytes (not 200)"));
    EXPECT_TRUE(log.contains("dropped a record of 4000 bytes"));
}

TEST(VersusRoomTest, PeerLostIsReported) {
    TwoRooms t;
    t.meet();
    t.b.leave();  // the peer goes away without a word
    // Two events: the match from meet() and then the loss.
    ASSERT_TRUE(runFrames([&] { return t.first.events.size() == 2; }));
    EXPECT_EQ(t.first.events.back(), "peerLost");
    EXPECT_EQ(t.a.state(), VersusRoom::State::Idle);
    EXPECT_EQ(t.second.events.size(), 1u);  // leaving reports nothing to the one who left
    // The one who left has no peer any more, so its send is refused.
    EXPECT_FALSE(t.b.send(record(1)));
}

TEST(VersusRoomTest, NobodyComesWithinTheWaitSoNoMatchIsReported) {
    RoomLog r;
    TempFolder tokens;
    // The wait is counted in frames, not in time: with 5 frames, four drains report nothing and
    // the fifth reports noMatch.
    VersusRoom room(roomAt(freeLoopbackPort(), tokens, 5), r.handlers());
    ASSERT_TRUE(room.join());
    for (int i = 0; i < 4; ++i) eng::MainQueue::instance().drain();
    EXPECT_TRUE(r.events.empty());
    eng::MainQueue::instance().drain();
    EXPECT_EQ(r.events, std::vector<std::string>{"noMatch"});
    EXPECT_EQ(room.state(), VersusRoom::State::Idle);
    EXPECT_FALSE(room.isListening());
}

TEST(VersusRoomTest, ForeignConnectionsAreDroppedAndTheRoomStillMeetsItsPeer) {
    eng::LogCapture log;
    TwoRooms t;
    ASSERT_TRUE(t.a.join());
    int junk = connectTo(t.port);
    // An HTTP request is no greeting. Dropping it causes no event, so the log line is what shows
    // that the room has read it.
    const char garbage[] = "GET / HTTP/1.0\r\n\r\n";
    ASSERT_GT(::send(junk, garbage, sizeof garbage, 0), 0);
    // Stays connected without a word while the peer joins, to show that an unfinished greeting
    // does not hold up the match.
    int silent = connectTo(t.port);
    ASSERT_TRUE(runFrames([&] { return log.contains("foreign data"); }));
    EXPECT_TRUE(t.first.events.empty());

    ASSERT_TRUE(t.b.join());
    ASSERT_TRUE(runFrames([&] { return !t.first.events.empty() && !t.second.events.empty(); }));
    EXPECT_EQ(t.first.events, std::vector<std::string>{"matched"});
    // Once matched the room is closed: nobody else gets in.
    int late = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = loopbackAddress(t.port);
    EXPECT_NE(::connect(late, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(late);
    ::close(junk);
    ::close(silent);
}

// Another program holds the port and hangs up on every connection: the room tries again
// now and then, not every frame, and tells it once.
TEST(VersusRoomTest, PortHeldByAnotherProgramIsRetriedSparingly) {
    eng::LogCapture log;
    RoomLog r;
    const int port = freeLoopbackPort();
    const int other = listenOn(port);

    // Long enough for several attempts, so that sparing retries can be told from one attempt per
    // frame.
    const int waitFrames = 4 * VersusRoom::kRetryFrames;
    TempFolder tokens;
    VersusRoom room(roomAt(port, tokens, waitFrames), r.handlers());
    ASSERT_TRUE(room.join());
    int accepted = 0;
    for (int i = 0; i < waitFrames && r.events.empty(); ++i) {
        usleep(500);
        // Takes and hangs up on every connection waiting in this frame. The count goes up only
        // after a successful accept(), and the loop ends when it returns -1.
        for (int fd; (fd = ::accept(other, nullptr, nullptr)) >= 0; ++accepted) ::close(fd);
        eng::MainQueue::instance().drain();
    }
    ::close(other);
    EXPECT_EQ(r.events, std::vector<std::string>{"noMatch"});
    EXPECT_GE(accepted, 2);
    // The wait is four retry periods, so the limit is 4 + 1 = 5: the first attempt and one for
    // each period.
    EXPECT_LE(accepted, waitFrames / VersusRoom::kRetryFrames + 1);
    auto count = [&](const std::string& fragment) {
        int n = 0;
        // Searches again one character past each hit. A negative position means no further hit,
        // which is why it is kept signed.
        for (long at = log.find(fragment); at >= 0; at = log.find(fragment, static_cast<std::size_t>(at) + 1)) ++n;
        return n;
    };
    // There were at least two attempts, yet each message appears a single time.
    EXPECT_EQ(count("joining the room"), 1);
    EXPECT_EQ(count("did not greet as a game"), 1);
    EXPECT_EQ(count("trying again every"), 1);
}

TEST(VersusRoomTest, SilentConnectionTimesOut) {
    eng::LogCapture log;
    RoomLog r;
    int port = freeLoopbackPort();
    TempFolder tokens;
    // Only the greeting timeout is short, 3 ms; the wait for a match stays at 100000 frames, so
    // noMatch does not come first.
    VersusRoom room(roomAt(port, tokens, 100000, 3), r.handlers());
    ASSERT_TRUE(room.join());
    int silent = connectTo(port);
    ASSERT_TRUE(runFrames([&] { return log.contains("(silent)"); }, 5000));
    // Losing a connection that never greeted is neither peerLost nor noMatch.
    EXPECT_TRUE(r.events.empty());
    ::close(silent);
}

}  // namespace
