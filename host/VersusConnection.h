#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// One non-blocking TCP connection of the versus room, carrying framed messages:
// a type byte, a 16-bit little-endian length and the payload.
class VersusConnection final {
public:
    enum FrameType : uint8_t { kHello = 1, kRecord = 2 };
    struct Frame {
        uint8_t type = 0;
        std::vector<uint8_t> payload;
    };
    static constexpr std::size_t kMaxPayload = 0xFFFF;
    static constexpr std::size_t kMaxPendingOut = 1u << 20;
    static constexpr std::size_t kMaxReadPerPump = 64u << 10;

    // Takes the socket over; `connecting` when a non-blocking connect is still under way.
    VersusConnection(int fd, bool connecting);
    ~VersusConnection();
    VersusConnection(const VersusConnection&) = delete;
    VersusConnection& operator=(const VersusConnection&) = delete;

    // Queues one frame and tries to send; false when it is too large or the peer does
    // not take what was sent before (the caller logs it).
    bool send(uint8_t type, const uint8_t* data, std::size_t size);
    // Sends what is queued and reads what arrived (bounded), appending whole frames.
    // False when the connection is closed or broken.
    bool pump(std::vector<Frame>& frames);
    bool isConnecting() const { return connecting_; }
    std::size_t queuedBytes() const { return out_.size(); }
    // Whether the bytes of a partial frame still waiting could be the start of `frame`.
    bool partialCouldBe(const std::vector<uint8_t>& frame) const;
    // A whole frame as it goes on the wire.
    static std::vector<uint8_t> encode(uint8_t type, const uint8_t* data, std::size_t size);

    const std::chrono::steady_clock::time_point openedAt = std::chrono::steady_clock::now();
    bool helloSent = false;

private:
    bool finishConnect();
    bool flush();

    int fd_ = -1;
    bool connecting_ = false;
    std::vector<uint8_t> in_;
    std::vector<uint8_t> out_;
};

}  // namespace host
