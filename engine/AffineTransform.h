#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace eng {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation by the given degrees (y up), the engine's rotation sense.
    static AffineTransform rotationClockwise(float degrees);

    // this after `m`: (outer * m).apply(p) == outer.apply(m.apply(p)).
    AffineTransform operator*(const AffineTransform& m) const {
        return {a * m.a + c * m.b,        b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d,        a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    AffineTransform inverse() const;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    bool operator==(const AffineTransform& o) const = default;

    static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

}  // namespace eng
