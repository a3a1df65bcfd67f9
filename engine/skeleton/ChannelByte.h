#pragma once

#include <cstdint>

namespace eng {

// A colour channel of 0..1 as a byte, clamped and rounded half away from zero, as std::lround
// would, without the library call (stand-in figures recolour on every blink): v * 255 lies in
// 0..255, where adding a half in double precision is exact.
inline uint8_t channelByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(static_cast<double>(v * 255.0f) + 0.5);
}

}  // namespace eng
