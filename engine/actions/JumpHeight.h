#pragma once

#include <cmath>

namespace eng {

// Height above the straight path at progress t of `jumps` equal parabolic hops; 0 at
// every landing, so t = 1 ends on the path.
inline float jumpHeight(float t, float height, int jumps) {
    if (t >= 1.0f) return 0.0f;
    const float x = t * static_cast<float>(jumps);
    // Within one hop the remainder is x itself (fmod is exact): the C library is asked only
    // past the first hop (hundreds of hops are worked out a frame).
    const float frac = x > -1.0f && x < 1.0f ? x : std::fmod(x, 1.0f);
    return height * 4.0f * frac * (1.0f - frac);
}

}  // namespace eng
