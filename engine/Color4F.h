/*
 * Stores a colour as four floats, opaque white by default, and converts byte colours by dividing
 * by 255. Nothing clamps the channels, so values outside 0..1 are kept as given.
 */
#pragma once

#include "engine/Color3B.h"
#include "engine/Color4B.h"

namespace eng {

// A colour with alpha on a 0..1 scale per channel (skeleton slot colours).
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Only the colour bytes are divided, as alpha is already a fraction: a red of 51 becomes 0.2,
    // while an alpha of 0.5 stays 0.5.
    constexpr Color4F(const Color3B& c, float alpha) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}
    constexpr bool operator==(const Color4F& o) const = default;

    static const Color4F WHITE;
    static const Color4F BLACK;
};

inline constexpr Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace eng
