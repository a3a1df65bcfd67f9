/*
 * Builds, inverts and applies 2D transforms in which x becomes a*x + c*y + tx and y becomes b*x +
 * d*y + ty.
 */
#include "engine/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // The minus makes positive degrees turn clockwise with y up: 90 gives cs about 0 and sn -1,
    // taking (1, 0) to (0, -1).
    const double rad = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(rad));
    const float sn = static_cast<float>(std::sin(rad));
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {0, 0, 0, 0, 0, 0};  // a zero scale maps everything to one point
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

// Returns the upright box around the four moved corners, so a 2x2 square turned by 45 degrees
// becomes about 2.83 wide and high. Taking minima and maxima keeps the size non-negative under
// mirroring.
Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
