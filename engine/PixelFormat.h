#pragma once

namespace eng {

// Pixel formats a texture can be loaded in.
enum class PixelFormat {
    RGBA8888,  // 32-bit, 8 bits a channel
    RGB565,    // 16-bit, no alpha
    RGBA4444,  // 16-bit, 4 bits a channel
};

}  // namespace eng
