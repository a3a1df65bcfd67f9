#pragma once

#include <SDL.h>

#include <algorithm>

#include "engine/Size.h"

// Where a world of the logical size lands in an area (same units): scaled to fit, its
// aspect kept, centred between black bars.
inline SDL_FRect letterbox(float areaWidth, float areaHeight, const eng::Size& logical) {
    if (logical.width <= 0 || logical.height <= 0) return {0, 0, areaWidth, areaHeight};
    const float scale = std::min(areaWidth / logical.width, areaHeight / logical.height);
    const float w = logical.width * scale;
    const float h = logical.height * scale;
    return {(areaWidth - w) / 2, (areaHeight - h) / 2, w, h};
}
