#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

// CRC-32 (the common reflected 0xEDB88320 polynomial) of a byte range; files use it to detect damage.
uint32_t crc32(const void* data, std::size_t size);

}  // namespace eng
