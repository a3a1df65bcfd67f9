#pragma once

#include <cstdint>

// Colour of a text label, 8 bits a channel.
struct TextColour {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    bool operator==(const TextColour&) const = default;
};
