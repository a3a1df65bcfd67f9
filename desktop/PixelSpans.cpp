#include "desktop/PixelSpans.h"

#include <algorithm>
#include <cmath>

namespace PixelSpans {

namespace {

// How far row `row` (0 the top, of `height`) of a box with corners of radius `r` is inset
// from each side: the corner arc measured at the row's centre.
int insetAt(int row, int height, int r) {
    const int fromEdge = std::min(row, height - 1 - row);
    if (fromEdge >= r) return 0;
    const float dy = r - (fromEdge + 0.5f);
    return static_cast<int>(std::lround(r - std::sqrt(std::max(0.0f, static_cast<float>(r * r) - dy * dy))));
}

int clampedRadius(const SDL_Rect& box, int radius) { return std::clamp(radius, 0, std::min(box.w, box.h) / 2); }

}  // namespace

void roundedBox(const SDL_Rect& box, int radius, std::vector<SDL_Rect>& out) {
    if (box.w <= 0 || box.h <= 0) return;
    const int r = clampedRadius(box, radius);
    for (int row = 0; row < r; ++row) {
        const int inset = insetAt(row, box.h, r);
        out.push_back({box.x + inset, box.y + row, box.w - 2 * inset, 1});
    }
    if (box.h > 2 * r) out.push_back({box.x, box.y + r, box.w, box.h - 2 * r});
    for (int row = box.h - r; row < box.h; ++row) {
        const int inset = insetAt(row, box.h, r);
        out.push_back({box.x + inset, box.y + row, box.w - 2 * inset, 1});
    }
}

void roundedRing(const SDL_Rect& box, int radius, int width, std::vector<SDL_Rect>& out) {
    if (box.w <= 0 || box.h <= 0 || width <= 0) return;
    const int r = clampedRadius(box, radius);
    const SDL_Rect inner{box.x + width, box.y + width, box.w - 2 * width, box.h - 2 * width};
    if (inner.w <= 0 || inner.h <= 0) {
        roundedBox(box, r, out);
        return;
    }
    const int innerR = std::max(0, r - width);
    for (int row = 0; row < box.h; ++row) {
        const int outer = insetAt(row, box.h, r);
        const int y = box.y + row;
        const int innerRow = row - width;
        if (innerRow < 0 || innerRow >= inner.h) {
            out.push_back({box.x + outer, y, box.w - 2 * outer, 1});  // the top or bottom edge
            continue;
        }
        const int in = width + insetAt(innerRow, inner.h, innerR);
        // Straight sides share one pair of tall rectangles; rows by the corners go one by one.
        if (outer == 0 && in == width && innerRow >= innerR && innerRow < inner.h - innerR) {
            const int rows = inner.h - 2 * innerR;
            out.push_back({box.x, y, width, rows});
            out.push_back({box.x + box.w - width, y, width, rows});
            row += rows - 1;
            continue;
        }
        if (2 * in >= box.w) {
            out.push_back({box.x + outer, y, box.w - 2 * outer, 1});  // the sides meet
        } else if (in > outer) {
            out.push_back({box.x + outer, y, in - outer, 1});
            out.push_back({box.x + box.w - in, y, in - outer, 1});
        }
    }
}

}  // namespace PixelSpans
