#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

// Translucent fills and pictures written straight into a software renderer's surface, with
// the arithmetic of SDL's own blended fill and copy, so every pixel comes out the same; SDL
// works a pixel at a time, this four at once, which makes the stand-ins' translucent boxes
// and their words several times cheaper.
namespace PixelBlend {

// True for the surfaces these functions write: 32 bits, RGB888 (the window's) or ARGB8888.
bool canWrite(const SDL_Surface* surface);

// Where a rect relative to `origin` lands on the surface: cut to `clip` (surface pixels) and
// the surface, stretched first to at least a pixel each way as SDL fills rects when
// `stretched`. Empty (w 0) when nothing is left.
SDL_Rect placed(const SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, const SDL_Rect& rect,
                bool stretched);

// Blends `color` (straight alpha) over the rects' pixels, as SDL's software renderer fills
// them with SDL_BLENDMODE_BLEND: each channel d becomes d * (255 - a) / 255 + c * a / 255,
// both rounded down, and RGB888's unused byte 0. The rects are relative to `origin` (the
// viewport's corner on the surface), as SDL takes them stretched to at least one pixel each
// way, and cut to `clip` (surface pixels) and the surface.
void fillRects(SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, std::span<const SDL_Rect> rects,
               const SDL_Color& color);

// What fillRects makes of one pixel of the surface's format.
uint32_t blendedPixel(const SDL_Surface* surface, uint32_t pixel, const SDL_Color& color);

// Lays an ARGB8888 picture over the surface by its own alpha, as SDL copies a texture with
// SDL_BLENDMODE_BLEND, no tint and full opacity at its own size: a pixel of alpha 0 leaves the
// surface be, one of 255 replaces it, any other blends each byte (the top one too, as from
// 255) with s * a / 256 + d * (255 - a) / 256, each rounded down. `at` is relative to
// `origin`; the picture is cut to `clip` (surface pixels) and the surface.
void copyPicture(SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, const SDL_Surface* picture,
                 const SDL_Point& at);

// Lays `color` over the rects as copyPicture lays a picture of that one colour, which is how
// SDL's software renderer blends a shape drawn as triangles. The rects are placed and cut as
// by fillRects, without stretching: an empty one covers nothing.
void coverRects(SDL_Surface* surface, const SDL_Point& origin, const SDL_Rect& clip, std::span<const SDL_Rect> rects,
                const SDL_Color& color);

// What coverRects makes of one pixel.
uint32_t coveredPixel(uint32_t pixel, const SDL_Color& color);

}  // namespace PixelBlend
