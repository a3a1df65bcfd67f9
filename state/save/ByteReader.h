#pragma once

#include <cstddef>
#include <cstdint>

// Reads little-endian values from a byte range without ever passing its end. A read
// that does not fit yields 0 and leaves the reader failed for good.
class ByteReader final {
public:
    ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    int32_t i32();
    uint8_t u8();
    double f64();
    bool ok() const { return !failed_; }
    std::size_t remaining() const { return size_ - pos_; }
    std::size_t consumed() const { return pos_; }

    // Visitor form for the shared field order.
    void field(const char*, int32_t& value) { value = i32(); }
    void field(const char*, uint8_t& value) { value = u8(); }
    void field(const char*, double& value) { value = f64(); }
    template <std::size_t N>
    void field(const char*, int32_t (&values)[N]) {
        for (int32_t& v : values) v = i32();
    }

private:
    uint64_t takeLE(std::size_t bytes);
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};
