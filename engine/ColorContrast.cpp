#include "engine/ColorContrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

float linearOf(int channel) {
    const float c = channel / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Stand-ins pick their caption colours on every draw, so the channel curve is a table built once,
// before any draw, and read without a guard.
const std::array<float, 256> kLinear = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = linearOf(i);
    return t;
}();

float linear(uint8_t channel) { return kLinear[channel]; }

}  // namespace

float ColorContrast::luminance(const Color4B& c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ColorContrast::ratio(const Color4B& a, const Color4B& b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color4B ColorContrast::blend(const Color4B& over, const Color4B& under) {
    const int a = over.a;
    auto mix = [a](uint8_t o, uint8_t u) { return static_cast<uint8_t>((o * a + u * (255 - a) + 127) / 255); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

}  // namespace eng
