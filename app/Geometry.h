#pragma once

// Plain 2D values of the layout code (y grows upward, as in the engine's world).
struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};
