#include "desktop/PendingFills.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Past this many pieces the look-ups cost more than they save: everything is laid.
constexpr std::size_t kMostPieces = 1024;

// Rows at least this wide are laid at the frame's end past the cache, straight to memory:
// nothing reads them before the frame is shown, and a full screen of them would only push out
// what the next frame's drawing reads.
constexpr int kStreamedFrom = 256;

int64_t area(const SDL_Rect& r) { return int64_t{r.w} * r.h; }

using Four = uint32_t __attribute__((vector_size(16)));

void fillRow(uint32_t* row, int width, uint32_t pixel) {
    const Four four{pixel, pixel, pixel, pixel};
    int x = 0;
    for (; x + 4 <= width; x += 4) std::memcpy(row + x, &four, sizeof four);
    for (; x < width; ++x) row[x] = pixel;
}

void streamRow(uint32_t* row, int width, uint32_t pixel) {
#if defined(__SSE2__)
    int x = 0;
    for (; x < width && reinterpret_cast<uintptr_t>(row + x) % 16 != 0; ++x) row[x] = pixel;
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; x + 4 <= width; x += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(row + x), four);
    fillRow(row + x, width - x, pixel);
#else
    fillRow(row, width, pixel);
#endif
}

}  // namespace

void PendingFills::start(SDL_Surface* canvas, SDL_Renderer* renderer) {
    canvas_ = canvas && canvas->pixels ? canvas : nullptr;
    renderer_ = renderer;
    tiles_.begin(canvas_);
    pieces_.clear();
}

void PendingFills::hold(const SDL_Rect& rect, uint32_t pixel) {
    if (!canvas_) return;
    const SDL_Rect whole{0, 0, canvas_->w, canvas_->h};
    SDL_Rect r;
    if (!SDL_IntersectRect(&rect, &whole, &r)) return;
    cut(r, [](const Piece&, const SDL_Rect&) {});
    pieces_.push_back({r, pixel});
    keepFew();
}

void PendingFills::paint(std::span<const SDL_Rect> rects, uint32_t pixel) {
    if (!canvas_) return;
    clearUnder(rects, true);
    for (const SDL_Rect& r : rects) {
        if (r.w > 0 && r.h > 0) lay(r, pixel);
    }
}

void PendingFills::reveal(const SDL_Rect& rect) {
    layUnder(rect);
    tiles_.forget(rect);
}

void PendingFills::reveal(std::span<const SDL_Rect> rects) {
    clearUnder(rects, false);
    for (const SDL_Rect& r : rects) tiles_.forget(r);
}

void PendingFills::layUnder(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    for (std::size_t i = 0; i < pieces_.size();) {
        const Piece piece = pieces_[i];
        SDL_Rect overlap;
        // Only what lies under the rect, unless the piece is small or mostly under it anyway.
        if (!intersect(piece.rect, rect, overlap) ||
            (area(piece.rect) >= kWorthHolding && 2 * area(overlap) < area(piece.rect))) {
            ++i;
            continue;
        }
        lay(piece.rect, piece.pixel);
        pieces_[i] = pieces_.back();
        pieces_.pop_back();
    }
    cut(rect, [this](const Piece& piece, const SDL_Rect& overlap) { lay(overlap, piece.pixel); });
}

void PendingFills::clearUnder(std::span<const SDL_Rect> rects, bool painting) {
    if (pieces_.empty()) return;
    const auto clear = [&](const SDL_Rect& r) {
        if (painting) {
            cut(r, [](const Piece&, const SDL_Rect&) {});
        } else {
            layUnder(r);
        }
    };
    std::size_t first = 0;
    while (first < rects.size()) {
        SDL_Rect box = rects[first];
        int64_t covered = area(box);
        std::size_t end = first + 1;
        for (; end < rects.size(); ++end) {
            const SDL_Rect& r = rects[end];
            if (r.y > box.y + box.h || r.y + r.h < box.y) break;  // not the next row
            SDL_UnionRect(&box, &r, &box);
            covered += area(r);
        }
        if (anyUnder(box)) {
            if (2 * covered >= area(box)) {
                layUnder(box);  // the box's pixels between the rects keep what is held there
            } else {
                for (std::size_t i = first; i < end; ++i) clear(rects[i]);
            }
        }
        first = end;
    }
}

bool PendingFills::anyUnder(const SDL_Rect& rect) const {
    SDL_Rect overlap;
    return std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& piece) { return intersect(piece.rect, rect, overlap); });
}

void PendingFills::revealAll() {
    for (const Piece& piece : pieces_) lay(piece.rect, piece.pixel, true);
    pieces_.clear();
#if defined(__SSE2__)
    _mm_sfence();  // the streamed rows are in memory before anything else touches the canvas
#endif
}

void PendingFills::keepOrLay(const SDL_Rect& rect, uint32_t pixel) {
    if (area(rect) < kWorthHolding) {
        lay(rect, pixel);
    } else {
        cutOff_.push_back({rect, pixel});
    }
}

void PendingFills::keepFew() {
    if (pieces_.size() > kMostPieces) revealAll();
}

void PendingFills::lay(const SDL_Rect& rect, uint32_t pixel, bool streamed) {
    const SDL_Rect whole{0, 0, canvas_ ? canvas_->w : 0, canvas_ ? canvas_->h : 0};
    SDL_Rect r;
    if (!SDL_IntersectRect(&rect, &whole, &r)) return;
    bool queueDrawn = false;
    tiles_.fill(r, pixel, [&](const SDL_Rect& part) {
        // What the renderer has queued lies beneath.
        if (!queueDrawn && renderer_) SDL_RenderFlush(renderer_);
        queueDrawn = true;
        auto* row = static_cast<uint8_t*>(canvas_->pixels) + part.y * canvas_->pitch + part.x * 4;
        const auto fill = streamed && part.w >= kStreamedFrom ? streamRow : fillRow;
        for (int y = 0; y < part.h; ++y, row += canvas_->pitch) fill(reinterpret_cast<uint32_t*>(row), part.w, pixel);
    });
}
