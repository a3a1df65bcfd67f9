#pragma once

#include <cmath>

#include "engine/Color3B.h"

namespace eng {

// The colour at progress t between two colours, channel by channel, rounded.
inline Color3B lerpColor(const Color3B& from, const Color3B& to, float t) {
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

}  // namespace eng
