#include "desktop/PixelBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace PixelBlend {

namespace {

// Four pixels' bytes, and the same widened to 16-bit lanes, which hold a product of two bytes.
using Bytes = uint8_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(32)));

// Per byte of four pixels: how much of the pixel stays (255 - alpha) and what the colour adds
// (its channel times alpha / 255). RGB888's unused byte keeps nothing and gets nothing: 0.
struct Blend {
    Lanes keep;
    Lanes add;
};

inline Bytes blendFour(Bytes pixels, const Blend& b) {
    const Lanes kept = __builtin_convertvector(pixels, Lanes) * b.keep;
    // Divided by 255, rounded down, for every lane up to 255 * 255: (x + 1 + x / 256) / 256.
    return __builtin_convertvector(((kept + 1 + (kept >> 8)) >> 8) + b.add, Bytes);
}

void blendRow(uint8_t* row, int width, const Blend& b) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        Bytes four;
        std::memcpy(&four, row + 4 * x, sizeof four);
        four = blendFour(four, b);
        std::memcpy(row + 4 * x, &four, sizeof four);
    }
    if (x == width) return;
    Bytes rest{};  // the last one to three pixels
    std::memcpy(&rest, row + 4 * x, 4 * (width - x));
    rest = blendFour(rest, b);
    std::memcpy(row + 4 * x, &rest, 4 * (width - x));
}

}  // namespace

bool canWrite(const SDL_Surface* surface) {
    return surface && surface->pixels && surface->format &&
           (surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

void fillRects(SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, std::span<const SDL_Rect> rects,
               const SDL_Color& color) {
    if (!canWrite(surface) || rects.empty()) return;
    const bool keepsAlpha = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    const uint32_t alpha = color.a, keep = 255 - alpha;
    const auto premultiplied = [&](uint8_t c) { return uint32_t{c} * alpha / 255; };
    // The pixel a blend adds and the share of each channel it keeps, laid out as the surface
    // holds them in memory.
    const uint32_t added = (keepsAlpha ? alpha << 24 : 0) | premultiplied(color.r) << 16 | premultiplied(color.g) << 8 |
                           premultiplied(color.b);
    const uint32_t kept = (keepsAlpha ? keep << 24 : 0) | keep << 16 | keep << 8 | keep;
    uint8_t addedBytes[4], keptBytes[4];
    std::memcpy(addedBytes, &added, 4);
    std::memcpy(keptBytes, &kept, 4);
    Blend b;
    for (int i = 0; i < 16; ++i) {
        b.keep[i] = keptBytes[i % 4];
        b.add[i] = addedBytes[i % 4];
    }
    SDL_Rect area{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&area, &clip, &area)) return;
    for (const SDL_Rect& r : rects) {
        const SDL_Rect placed{origin.x + r.x, origin.y + r.y, std::max(r.w, 1), std::max(r.h, 1)};
        SDL_Rect cut;
        if (!SDL_IntersectRect(&placed, &area, &cut)) continue;
        auto* row = static_cast<uint8_t*>(surface->pixels) + cut.y * surface->pitch + cut.x * 4;
        for (int y = 0; y < cut.h; ++y, row += surface->pitch) blendRow(row, cut.w, b);
    }
}

}  // namespace PixelBlend
