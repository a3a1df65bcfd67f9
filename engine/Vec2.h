/*
 * A small value type for 2D arithmetic. The operators work component by component: the plain ones
 * return a new vector, the compound ones change the object and return it for chaining.
 */
#pragma once

#include <cmath>

namespace eng {

// A point or a displacement in 2D (engine coordinates: origin bottom-left, y up).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the floats exactly, with no tolerance, so two results reached by different
    // arithmetic can be unequal.
    constexpr bool operator==(const Vec2& o) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // From (0, 0) to (3, 4) this is sqrt(9 + 16) = 5.
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

// Inline lets every source file that includes this header share one definition.
inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};

}  // namespace eng
