#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Appends little-endian values to a buffer up to a byte limit; a write that would pass
// the limit is dropped and marks the writer as overflowed.
class ByteWriter final {
public:
    ByteWriter(std::vector<uint8_t>& out, std::size_t limit) : out_(out), limit_(limit) {}
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    void i32(int32_t value);
    void u8(uint8_t value);
    void f64(double value);
    void zeros(std::size_t count);
    bool overflowed() const { return overflowed_; }

    // Visitor form for the shared field order.
    void field(const char*, int32_t value) { i32(value); }
    void field(const char*, uint8_t value) { u8(value); }
    void field(const char*, double value) { f64(value); }
    template <std::size_t N>
    void field(const char*, const int32_t (&values)[N]) {
        for (int32_t v : values) i32(v);
    }

private:
    bool reserve(std::size_t count);
    void putLE(uint64_t bits, std::size_t bytes);
    std::vector<uint8_t>& out_;
    std::size_t limit_;
    bool overflowed_ = false;
};
