/*
 * Keeps the tile record in step with the canvas, so that fill can skip pixels already known to
 * hold its colour.
 */
#include "desktop/CanvasTiles.h"

void CanvasTiles::begin(const SDL_Surface* canvas) {
    const Geometry now = canvas ? Geometry{canvas, canvas->pixels, canvas->w, canvas->h, canvas->pitch, canvas->format->format}
                                : Geometry{};
    if (now == geometry_) return;
    geometry_ = now;
    // Rounded up: 100 pixels make 7 columns, the last 4 pixels wide.
    columns_ = (now.w + kSide - 1) / kSide;
    tiles_.assign(static_cast<std::size_t>(columns_) * ((now.h + kSide - 1) / kSide), kUnknown);
}

void CanvasTiles::forget(const SDL_Rect& rect) {
    const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
    const int x1 = std::min(geometry_.w, rect.x + rect.w), y1 = std::min(geometry_.h, rect.y + rect.h);
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0 / kSide; row * kSide < y1; ++row) {
        uint64_t* tiles = tiles_.data() + row * columns_;
        // x1 is exclusive: at 32 the last tile cleared is column 1.
        std::fill(tiles + x0 / kSide, tiles + (x1 - 1) / kSide + 1, kUnknown);
    }
}
