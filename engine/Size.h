#pragma once

namespace eng {

// A width and a height in points.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const = default;

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0.0f, 0.0f};

}  // namespace eng
