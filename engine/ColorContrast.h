#pragma once

#include "engine/Color4B.h"

namespace eng {

// How far apart two colours look to a reader: the relative luminance of sRGB colours and
// the ratio of two of them, from 1 (the same) to 21 (black on white). Text wants 3 or more.
struct ColorContrast {
    static float luminance(const Color4B& c);
    static float ratio(const Color4B& a, const Color4B& b);
    // `over` laid on `under` with over's alpha; the result is opaque.
    static Color4B blend(const Color4B& over, const Color4B& under);
};

}  // namespace eng
