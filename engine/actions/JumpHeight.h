#pragma once

#include <cmath>

namespace eng {

// Height above the straight path at progress t of `jumps` equal parabolic hops; 0 at
// every landing, so t = 1 ends on the path.
inline float jumpHeight(float t, float height, int jumps) {
    if (t >= 1.0f) return 0.0f;
    const float frac = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return height * 4.0f * frac * (1.0f - frac);
}

}  // namespace eng
