#pragma once

#include <string>

#include "engine/Size.h"

namespace eng {

// Reads the pixel size of a PNG (IHDR) or JPEG (start-of-frame segment) from its header,
// without decoding pixels. False, with `out` untouched, for any other or a damaged file.
bool readImageSize(const std::string& path, Size& out);

}  // namespace eng
