#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogBudget.h"
#include "host/VersusConnection.h"
#include "host/VersusToken.h"

namespace host {

// What the room reports, from its per-frame poll on the main thread.
struct VersusRoomEvents {
    std::function<void()> matched;
    std::function<void(std::vector<uint8_t>)> record;  // always exactly kRecordSize bytes
    std::function<void()> peerLost;
    std::function<void()> noMatch;
};

struct VersusRoomSettings {
    int port = 47820;                 // loopback port of the room
    int matchTimeoutFrames = 30 * 60;  // frames waited for a peer before noMatch
    int greetingTimeoutMs = 1000;     // time a new connection has to greet before it is closed
    // Each frame spent waiting for a peer lasts at least this long: a run whose frames no display
    // paces (headless, offscreen) still waits for a peer in real time, not in a fraction of a second.
    int waitingFrameMs = 0;
    std::string tokenFolder;          // where the greeting values are kept; empty: VersusToken::defaultFolder()
};

// The desktop's versus room: two game processes on one machine meet on a loopback
// TCP port. The first to join opens the room (listens), the second connects; the
// joiner greets with the room's guest value and the opener answers with its host
// value (see VersusToken), then both exchange 200-byte records. Everything is
// non-blocking and polled once a frame.
class VersusRoom final {
public:
    static constexpr std::size_t kRecordSize = 200;
    // Connections greeting at once; when all are taken, a newcomer closes the oldest. A poll
    // accepts at most this many, so one accepted is read again before newcomers push it out.
    static constexpr std::size_t kMaxCandidates = 64;
    // Frames between attempts when the port answers but not as a game.
    static constexpr int kRetryFrames = 30;
    enum class State { Idle, Waiting, Matched };

    VersusRoom(VersusRoomSettings settings, VersusRoomEvents events);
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
    void match(std::size_t index, std::vector<VersusConnection::Frame>& frames);
    void stepPeer();
    void closeListener();
    void dropCandidate(std::size_t index, const std::string& why);
    // The greeting this side expects: the guest's when it opened the room, else the host's.
    std::vector<uint8_t> expectedHello() const;
    // Hands the records among the frames to the game; other frames are dropped (logged within a budget).
    void deliver(std::vector<VersusConnection::Frame>& frames, std::size_t from);

    VersusRoomSettings settings_;
    VersusRoomEvents events_;
    State state_ = State::Idle;
    int listenFd_ = -1;
    VersusToken token_;
    int waitedFrames_ = 0;
    bool retrying_ = false;  // the port did not answer as a game; attempts go on quietly
    int retryWaited_ = 0;
    std::vector<std::unique_ptr<VersusConnection>> candidates_;
    std::unique_ptr<VersusConnection> peer_;
    eng::LogBudget droppedFrames_{"VersusRoom: frames dropped from the peer"};
    eng::LogBudget refusedSends_{"VersusRoom: records not sent"};
    eng::LogBudget droppedConnections_{"VersusRoom: connections dropped"};
    int pollerId_ = 0;
};

}  // namespace host
