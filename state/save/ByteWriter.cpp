/*
 * Appends values byte by byte, lowest first, after reserve has checked that the whole value fits,
 * so no value is written in part.
 */
#include "state/save/ByteWriter.h"

#include <cstring>

bool ByteWriter::reserve(std::size_t count) {
    // Bytes already in the buffer count towards the limit. After one refusal even a smaller write
    // is dropped, so the output never has a gap.
    if (overflowed_ || count > limit_ - out_.size()) {
        overflowed_ = true;
        return false;
    }
    return true;
}

void ByteWriter::putLE(uint64_t bits, std::size_t bytes) {
    if (!reserve(bytes)) return;
    for (std::size_t i = 0; i < bytes; ++i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void ByteWriter::i32(int32_t value) { putLE(static_cast<uint32_t>(value), 4); }

void ByteWriter::u8(uint8_t value) { putLE(value, 1); }

void ByteWriter::f64(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putLE(bits, 8);
}

void ByteWriter::zeros(std::size_t count) {
    if (!reserve(count)) return;
    out_.insert(out_.end(), count, 0);
}
