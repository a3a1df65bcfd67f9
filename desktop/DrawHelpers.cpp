/*
 * Traces the outline counter-clockwise from the bottom-right corner as four quarter arcs; the
 * straight sides are the gaps between them.
 */
#include "desktop/DrawHelpers.h"

#include <cmath>
#include <numbers>

namespace draw {

// The radius must not exceed half the shorter side, or the arcs overlap.
std::vector<eng::Vec2> roundedRect(const eng::Rect& r, float radius) {
    constexpr int kSteps = 4;
    const eng::Vec2 centres[4] = {{r.getMaxX() - radius, r.getMinY() + radius},
                                  {r.getMaxX() - radius, r.getMaxY() - radius},
                                  {r.getMinX() + radius, r.getMaxY() - radius},
                                  {r.getMinX() + radius, r.getMinY() + radius}};
    std::vector<eng::Vec2> points;
    // An arc of 4 steps has 5 points, both ends included, so 20 in all.
    points.reserve(4 * (kSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = (corner - 1) * std::numbers::pi_v<float> / 2;  // -90, 0, 90, 180 degrees
        for (int i = 0; i <= kSteps; ++i) {
            const float angle = start + i * (std::numbers::pi_v<float> / 2) / kSteps;
            points.push_back(centres[corner] + eng::Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return points;
}

}  // namespace draw
