/*
 * Folds a byte range into a checksum one byte at a time, through a table worked out at compile
 * time.
 */
#include "engine/Crc32.h"

#include <array>

namespace eng {

namespace {
constexpr std::array<uint32_t, 256> makeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kTable = makeTable();
}  // namespace

uint32_t crc32(const void* data, std::size_t size) {
    auto* p = static_cast<const uint8_t*>(data);
    // Starting from all ones lets leading zero bytes change the result; an empty range gives 0.
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = kTable[(c ^ p[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace eng
