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

// The same four pixels as 32-bit values, whose top byte is ARGB8888's alpha.
using Pixels = uint32_t __attribute__((vector_size(16)));

inline Bytes overFour(Bytes pixels, Bytes picture) {
    const Pixels alpha = reinterpret_cast<Pixels&>(picture) >> 24;
    const Pixels spread = alpha | alpha << 8 | alpha << 16;  // in the three colour bytes
    const Pixels taking = spread | 0xFF000000u;                // the top byte taken as from 255
    const Pixels keeping = ~(spread | alpha << 24);            // 255 - alpha in every byte
    const Lanes taken = __builtin_convertvector(picture, Lanes) * __builtin_convertvector(reinterpret_cast<const Bytes&>(taking), Lanes);
    const Lanes kept = __builtin_convertvector(pixels, Lanes) * __builtin_convertvector(reinterpret_cast<const Bytes&>(keeping), Lanes);
    const Bytes mixed = __builtin_convertvector((taken >> 8) + (kept >> 8), Bytes);
    const Pixels chosen = alpha == 0 ? reinterpret_cast<Pixels&>(pixels)
                                     : (alpha == 255 ? reinterpret_cast<Pixels&>(picture) : reinterpret_cast<const Pixels&>(mixed));
    return reinterpret_cast<const Bytes&>(chosen);
}

// Runs `four` over a row of `width` pixels, four at a time, the last one to three through a
// padded copy. `four(pixels, index)` answers the four pixels that replace those at `index`.
template <class Four>
void eachFour(uint8_t* row, int width, Four four) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        Bytes pixels;
        std::memcpy(&pixels, row + 4 * x, sizeof pixels);
        pixels = four(pixels, x);
        std::memcpy(row + 4 * x, &pixels, sizeof pixels);
    }
    if (x == width) return;
    Bytes rest{};
    std::memcpy(&rest, row + 4 * x, 4 * (width - x));
    rest = four(rest, x);
    std::memcpy(row + 4 * x, &rest, 4 * (width - x));
}

Blend blendOf(const SDL_Surface* surface, const SDL_Color& color) {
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
    return b;
}

// Four copies of a pixel, and the first of four.
Bytes four(uint32_t pixel) {
    const Pixels pixels{pixel, pixel, pixel, pixel};
    return reinterpret_cast<const Bytes&>(pixels);
}
uint32_t first(Bytes pixels) { return reinterpret_cast<const Pixels&>(pixels)[0]; }

// A one-colour picture's pixel.
uint32_t pictureOf(const SDL_Color& color) {
    return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
}

}  // namespace

bool canWrite(const SDL_Surface* surface) {
    return surface && surface->pixels && surface->format &&
           (surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}


SDL_Rect placed(const SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, const SDL_Rect& rect,
                bool stretched) {
    SDL_Rect area{0, 0, surface->w, surface->h}, cut{0, 0, 0, 0};
    const SDL_Rect moved{origin.x + rect.x, origin.y + rect.y, stretched ? std::max(rect.w, 1) : rect.w,
                         stretched ? std::max(rect.h, 1) : rect.h};
    if (!SDL_IntersectRect(&area, &clip, &area) || !SDL_IntersectRect(&moved, &area, &cut)) return {0, 0, 0, 0};
    return cut;
}

uint32_t blendedPixel(const SDL_Surface* surface, uint32_t pixel, const SDL_Color& color) {
    return first(blendFour(four(pixel), blendOf(surface, color)));
}

uint32_t coveredPixel(uint32_t pixel, const SDL_Color& color) {
    return first(overFour(four(pixel), four(pictureOf(color))));
}

void fillRects(SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, std::span<const SDL_Rect> rects,
               const SDL_Color& color) {
    if (!canWrite(surface) || rects.empty()) return;
    const Blend b = blendOf(surface, color);
    for (const SDL_Rect& r : rects) {
        const SDL_Rect cut = placed(surface, origin, clip, r, true);
        if (cut.w <= 0) continue;
        auto* row = static_cast<uint8_t*>(surface->pixels) + cut.y * surface->pitch + cut.x * 4;
        for (int y = 0; y < cut.h; ++y, row += surface->pitch) {
            eachFour(row, cut.w, [&](Bytes pixels, int) { return blendFour(pixels, b); });
        }
    }
}

void copyPicture(SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, const SDL_Surface* picture,
                 const SDL_Point& at) {
    if (!canWrite(surface) || !picture || !picture->pixels || picture->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    SDL_Rect area{0, 0, surface->w, surface->h};
    const SDL_Rect placed{origin.x + at.x, origin.y + at.y, picture->w, picture->h};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&area, &clip, &area) || !SDL_IntersectRect(&placed, &area, &cut)) return;
    auto* row = static_cast<uint8_t*>(surface->pixels) + cut.y * surface->pitch + cut.x * 4;
    const auto* from = static_cast<const uint8_t*>(picture->pixels) + (cut.y - placed.y) * picture->pitch + (cut.x - placed.x) * 4;
    for (int y = 0; y < cut.h; ++y, row += surface->pitch, from += picture->pitch) {
        int x = 0;
        for (; x + 4 <= cut.w; x += 4) {
            Bytes four, pixels;
            std::memcpy(&four, from + 4 * x, sizeof four);
            // Words are mostly clear pixels around their strokes: those are left alone.
            const Pixels alpha = reinterpret_cast<Pixels&>(four) >> 24;
            if ((alpha[0] | alpha[1] | alpha[2] | alpha[3]) == 0) continue;
            std::memcpy(&pixels, row + 4 * x, sizeof pixels);
            pixels = overFour(pixels, four);
            std::memcpy(row + 4 * x, &pixels, sizeof pixels);
        }
        if (x == cut.w) continue;
        Bytes four{}, pixels{};  // the last one to three pixels
        std::memcpy(&four, from + 4 * x, 4 * (cut.w - x));
        std::memcpy(&pixels, row + 4 * x, 4 * (cut.w - x));
        pixels = overFour(pixels, four);
        std::memcpy(row + 4 * x, &pixels, 4 * (cut.w - x));
    }
}

void coverRects(SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, std::span<const SDL_Rect> rects,
                const SDL_Color& color) {
    if (!canWrite(surface) || color.a == 0) return;
    const Bytes picture = four(pictureOf(color));
    for (const SDL_Rect& r : rects) {
        const SDL_Rect cut = placed(surface, origin, clip, r, false);
        if (cut.w <= 0) continue;
        auto* row = static_cast<uint8_t*>(surface->pixels) + cut.y * surface->pitch + cut.x * 4;
        for (int y = 0; y < cut.h; ++y, row += surface->pitch) {
            eachFour(row, cut.w, [&](Bytes pixels, int) { return overFour(pixels, picture); });
        }
    }
}

}  // namespace PixelBlend
