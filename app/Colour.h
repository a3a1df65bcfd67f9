#pragma once

#include <cstdint>

// Colour of a node, 8 bits a channel.
struct Rgb {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    bool operator==(const Rgb&) const = default;
};

// Colour with opacity, 8 bits a channel.
struct Rgba {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

// Skeleton slot colour on the 0..1 scale.
struct SlotColour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    bool operator==(const SlotColour&) const = default;
};
