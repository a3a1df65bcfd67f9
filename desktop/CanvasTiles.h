#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// What a software canvas is known to hold, tile by tile: one colour all over, or unknown. The
// window's surface keeps its pixels from one frame to the next, and most of a screen's plain
// fills lay the same colour on the same pixels every frame: a fill over tiles that already
// hold its colour writes nothing there. Every other drawing on the canvas must be told
// (forget), so the knowledge stays true.
class CanvasTiles {
public:
    static constexpr int kSide = 16;  // pixels

    // A new frame on `canvas`: what is known stays if it is the same surface as last frame's,
    // else nothing is known.
    void begin(const SDL_Surface* canvas);
    // Something other than a fill through `fill` was drawn in `rect` (canvas pixels).
    void forget(const SDL_Rect& rect);
    // A fill of `rect` (inside the canvas) with `pixel`: calls `write(part)` for the parts, in
    // rows of tiles, whose pixels it changes, and learns what the tiles hold after it.
    template <class Write>
    void fill(const SDL_Rect& rect, uint32_t pixel, Write write);

private:
    static constexpr uint64_t kUnknown = uint64_t{1} << 32;  // no pixel value: they are 32 bits

    // Which surface it is, and how its pixels lie: one made anew for a resized window may
    // even take the last one's memory, so all of it is compared.
    struct Geometry {
        const SDL_Surface* surface = nullptr;
        const void* pixels = nullptr;
        int w = 0, h = 0, pitch = 0;
        uint32_t format = 0;
        bool operator==(const Geometry&) const = default;
    };
    int columns_ = 0;
    Geometry geometry_;
    std::vector<uint64_t> tiles_;  // row by row
};

template <class Write>
void CanvasTiles::fill(const SDL_Rect& rect, uint32_t pixel, Write write) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const int right = rect.x + rect.w, bottom = rect.y + rect.h;
    for (int top = rect.y; top < bottom;) {
        const int row = top / kSide, rowEnd = std::min(bottom, (row + 1) * kSide);
        // A tile is covered when the fill spans all of its rows and columns on the canvas.
        const bool allRows = top == row * kSide && rowEnd == std::min(geometry_.h, (row + 1) * kSide);
        uint64_t* tiles = tiles_.data() + row * columns_;
        int runFrom = -1;  // the start of the run of changed pixels in this band
        for (int column = rect.x / kSide; column * kSide < right; ++column) {
            const int from = std::max(rect.x, column * kSide), to = std::min(right, (column + 1) * kSide);
            if (tiles[column] == pixel) {
                if (runFrom >= 0) write(SDL_Rect{runFrom, top, from - runFrom, rowEnd - top});
                runFrom = -1;
                continue;
            }
            const bool covered = allRows && from == column * kSide && to == std::min(geometry_.w, (column + 1) * kSide);
            tiles[column] = covered ? pixel : kUnknown;
            if (runFrom < 0) runFrom = from;
        }
        if (runFrom >= 0) write(SDL_Rect{runFrom, top, right - runFrom, rowEnd - top});
        top = rowEnd;
    }
}
