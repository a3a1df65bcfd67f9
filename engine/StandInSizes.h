#pragma once

#include <string>

#include "engine/Size.h"

namespace eng {

// Nominal pixel sizes of pictures and skeletons whose files are missing, chosen by resource
// family and file-name pattern so layout and hit tests behave plausibly. Never zero.
struct StandInSizes {
    static Size forFile(const std::string& name);
    // Size of the system font that draws the text of a missing bitmap font.
    static float fontSizeFor(const std::string& fntFile);
};

}  // namespace eng
