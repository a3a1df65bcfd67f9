/*
 * Sets up versus rooms on a loopback port, plain sockets that play other programs on that port,
 * and a log of what a room reports. Two rooms meet when they share both the port and the token
 * folder: the first to join listens, the second connects to it, and the match is reported as
 * frames run.
 */
#pragma once

// Rooms, records and stand-ins for strangers shared by the versus room tests.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "host/VersusRoom.h"
#include "tests/engine/TempFolder.h"
#include "tests/host/FrameLoop.h"
#include "tests/host/FreePort.h"

using host::VersusRoom;

// A room on the port whose greeting values are kept in `tokens`.
inline host::VersusRoomSettings roomAt(int port, const TempFolder& tokens, int matchTimeoutFrames = 100000,
                                       int greetingTimeoutMs = 5000) {
    // The defaults keep both timeouts out of the way; a test about one passes a small value, such
    // as 5 frames or 3 ms.
    host::VersusRoomSettings s;
    s.port = port;
    s.matchTimeoutFrames = matchTimeoutFrames;
    s.greetingTimeoutMs = greetingTimeoutMs;
    s.tokenFolder = tokens.path();
    return s;
}

inline sockaddr_in loopbackAddress(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// Another program listening on the port (non-blocking).
inline int listenOn(int port) {
    // Non-blocking, so a loop around accept() ends when no connection is waiting instead of
    // hanging the test. The caller closes the descriptor.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in addr = loopbackAddress(port);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::listen(fd, 8), 0);
    return fd;
}

inline int connectTo(int port) {
    // A blocking connect() returns once the system has queued the connection, even if the room has
    // not accepted it yet. The caller closes the descriptor.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = loopbackAddress(port);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    return fd;
}

// What one room reported, in order.
struct RoomLog {
    std::vector<std::string> events;
    std::vector<std::vector<uint8_t>> records;

    // The handlers fill the fields of VersusRoomEvents by position and hold this log's address, so
    // it must neither move nor die while the room can still report.
    host::VersusRoomEvents handlers() {
        return {[this] { events.push_back("matched"); },
                [this](std::vector<uint8_t> b) {
                    records.push_back(std::move(b));
                    events.push_back("record");
                },
                [this] { events.push_back("peerLost"); }, [this] { events.push_back("noMatch"); }};
    }
};

// Any size other than kRecordSize makes a record that the receiving room drops.
inline std::vector<uint8_t> record(uint8_t fill, std::size_t size = VersusRoom::kRecordSize) {
    return std::vector<uint8_t>(size, fill);
}

// Member order matters: the port, the folder and the logs are set up before the rooms that use
// them and destroyed after them.
struct TwoRooms {
    int port = freeLoopbackPort();
    TempFolder tokens;
    RoomLog first, second;
    VersusRoom a{roomAt(port, tokens), first.handlers()};
    VersusRoom b{roomAt(port, tokens), second.handlers()};

    // The join order decides the roles: a listens and b connects. A failed ASSERT here returns
    // only from meet(), so the calling test runs on.
    void meet() {
        ASSERT_TRUE(a.join());
        ASSERT_TRUE(a.isListening());
        ASSERT_TRUE(b.join());
        ASSERT_FALSE(b.isListening());
        ASSERT_TRUE(runFrames([&] { return !first.events.empty() && !second.events.empty(); }));
        ASSERT_EQ(first.events, std::vector<std::string>{"matched"});
        ASSERT_EQ(second.events, std::vector<std::string>{"matched"});
    }
};

