/*
 * Builds every typed read on takeLE, which checks the range, joins the bytes and moves the
 * position; a failed read moves nothing.
 */
#include "state/save/ByteReader.h"

#include <cstring>

uint64_t ByteReader::takeLE(std::size_t bytes) {
    if (failed_ || bytes > remaining()) {
        failed_ = true;
        return 0;
    }
    uint64_t bits = 0;
    // The first byte is the lowest, so 0x34, 0x12 gives 0x1234.
    for (std::size_t i = 0; i < bytes; ++i) bits |= uint64_t{data_[pos_ + i]} << (8 * i);
    pos_ += bytes;
    return bits;
}

int32_t ByteReader::i32() { return static_cast<int32_t>(static_cast<uint32_t>(takeLE(4))); }

uint8_t ByteReader::u8() { return static_cast<uint8_t>(takeLE(1)); }

double ByteReader::f64() {
    const uint64_t bits = takeLE(8);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
