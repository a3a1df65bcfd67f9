#pragma once

#include <cstdint>

#include "engine/Color3B.h"

namespace eng {

// A channel value rounded half away from zero, as std::lround does, but worked out inline: in
// double, v + 0.5 is exact for every float a channel takes, so cutting it off gives the same
// integer. Out-of-range values wrap as lround's result converted to a byte does.
inline uint8_t roundedChannel(float v) {
    const double d = v;
    return static_cast<uint8_t>(static_cast<long>(d < 0.0 ? d - 0.5 : d + 0.5));
}

// A colour channel of 0..1 as a byte, clamped and rounded as above (stand-in figures recolour on
// every blink, so without the library call).
inline uint8_t channelByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return roundedChannel(v * 255.0f);
}

// The colour at progress t between two colours, channel by channel, rounded.
inline Color3B lerpColor(const Color3B& from, const Color3B& to, float t) {
    auto mix = [t](uint8_t a, uint8_t b) {
        return roundedChannel(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

}  // namespace eng
