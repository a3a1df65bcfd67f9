#pragma once

#include <SDL.h>

#include <vector>

// Shapes as rows of whole-pixel rectangles that never overlap, so a translucent colour
// fills each pixel once and SDL fills them all in one call (its software renderer blends
// plain rectangles far faster than triangles).
namespace PixelSpans {

// A box with corners of the radius (clamped to half the shorter side; 0: square).
void roundedBox(const SDL_Rect& box, int radius, std::vector<SDL_Rect>& out);
// The border of that box, `width` pixels wide on the inside.
void roundedRing(const SDL_Rect& box, int radius, int width, std::vector<SDL_Rect>& out);

}  // namespace PixelSpans
