#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/VersusConnection.h"

namespace host {

// What the room reports, from its per-frame poll on the main thread.
struct VersusRoomEvents {
    std::function<void()> matched;
    std::function<void(std::vector<uint8_t>)> record;  // always exactly kRecordSize bytes
    std::function<void()> peerLost;
    std::function<void()> noMatch;
};

// The desktop's versus room: two game processes on one machine meet on a loopback
// TCP port. The first to join listens, the second connects; both greet, then
// exchange 200-byte records. Everything is non-blocking and polled once a frame.
class VersusRoom final {
public:
    static constexpr std::size_t kRecordSize = 200;
    static constexpr std::size_t kMaxCandidates = 4;
    // Frames between attempts when the port answers but not as a game.
    static constexpr int kRetryFrames = 30;
    enum class State { Idle, Waiting, Matched };

    VersusRoom(int port, int matchTimeoutFrames, int handshakeTimeoutFrames, VersusRoomEvents events);
    ~VersusRoom();
    VersusRoom(const VersusRoom&) = delete;
    VersusRoom& operator=(const VersusRoom&) = delete;

    // Opens or joins the room and waits for the peer; false (logged) when neither works.
    bool join();
    // Sends the bytes as one record to the matched peer; false (logged) when there is none.
    bool send(const std::vector<uint8_t>& bytes);
    // Closes the room and the connection; nothing is reported.
    void leave();
    State state() const { return state_; }
    bool isListening() const { return listenFd_ >= 0; }

    // One step: accepts, greets, reads, and checks the timeouts (the main queue's poller runs it).
    void poll();

private:
    bool listenOrConnect();
    void acceptNew();
    void stepCandidates();
    void stepPeer();
    void closeListener();
    // Hands the records among the frames to the game; other frames are dropped with a log line.
    void deliver(std::vector<VersusConnection::Frame>& frames, std::size_t from);

    int port_;
    int matchTimeoutFrames_;
    int handshakeTimeoutFrames_;
    VersusRoomEvents events_;
    State state_ = State::Idle;
    int listenFd_ = -1;
    int waitedFrames_ = 0;
    bool retrying_ = false;  // the port did not answer as a game; attempts go on quietly
    int retryWaited_ = 0;
    std::vector<std::unique_ptr<VersusConnection>> candidates_;
    std::unique_ptr<VersusConnection> peer_;
    int pollerId_ = 0;
};

}  // namespace host
