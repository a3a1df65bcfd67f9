#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "desktop/CanvasTiles.h"

// Opaque one-colour fills of a software canvas held back until something else is drawn over
// them or the frame ends. A screen is mostly plates on panels on a backdrop: held back, a
// backdrop pixel that a plate covers is never written, and a translucent plate over a held
// fill is itself a held fill of the colour the two make, so each of those pixels is written
// once, with a plain store, instead of once per layer and blended; where the canvas already
// holds a fill's colour from the last frame, nothing is written at all (CanvasTiles). What is
// laid is exactly what drawing every fill in turn leaves, as long as everything else drawn on
// the canvas is first revealed. All rects are canvas pixels, already cut to what may be drawn.
class PendingFills {
public:
    // Held pieces smaller than this are not worth the look-ups they cost every later draw: what
    // a cut leaves of that size is laid at once, and a reveal lays such a piece whole.
    static constexpr int64_t kWorthHolding = 2048;

    // A new frame on `canvas`, nothing held. `renderer` draws on the canvas too: what it has
    // queued is drawn before anything is laid. Either may be null (nothing is laid).
    void start(SDL_Surface* canvas, SDL_Renderer* renderer);

    // Holds an opaque fill of `rect` with `pixel` (the canvas's own value); what it covers of
    // held ones is dropped.
    void hold(const SDL_Rect& rect, uint32_t pixel);
    // Lays opaque fills of `rects` (not overlapping) now, over what is held beneath them.
    void paint(std::span<const SDL_Rect> rects, uint32_t pixel);

    // A one-colour translucent layer over `rect`, `over(pixel)` giving what it makes of a
    // pixel: what held fills cover of `rect` stays held in the colour it makes of theirs; the
    // parts they leave bare are added to `bare`, for the caller to blend into the canvas (as
    // if revealed).
    template <class Over>
    void layOver(const SDL_Rect& rect, Over over, std::vector<SDL_Rect>& bare);

    // Lays what is held under `rect`, or under `rects`, before something else is drawn there
    // (which must be inside them).
    void reveal(const SDL_Rect& rect);
    void reveal(std::span<const SDL_Rect> rects);
    // Lays everything held (the frame is done).
    void revealAll();

    std::size_t heldPieces() const { return pieces_.size(); }

private:
    struct Piece {
        SDL_Rect rect;
        uint32_t pixel;
    };
    // Replaces every piece overlapping `hole` by what is left of it around the hole, after
    // `onOverlap(piece, overlap)`, which may add pieces of its own to `cutOff_`. What is left
    // that is too small to be worth holding is laid at once.
    template <class OnOverlap>
    void cut(const SDL_Rect& hole, OnOverlap onOverlap);
    void keepOrLay(const SDL_Rect& rect, uint32_t pixel);
    // reveal, for the held fills alone.
    void layUnder(const SDL_Rect& rect);
    // Draws the renderer's queue, then the fill where the canvas does not hold it yet; wide
    // rows `streamed` past the cache.
    void lay(const SDL_Rect& rect, uint32_t pixel, bool streamed = false);
    // Leaves nothing held under the rects, run by run: rects that follow one another row
    // after row, as the rows of one shape do, have what is held under their box revealed when
    // they fill most of it (a disc), which leaves fewer, larger pieces; else one by one (a
    // border, whose box would lay the inside it leaves alone), cut away when `painting` (they
    // are about to be covered), else revealed.
    void clearUnder(std::span<const SDL_Rect> rects, bool painting);
    void keepFew();

    // SDL_IntersectRect for rects known to be well formed: the look-ups' inner test.
    static bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& overlap);
    bool anyUnder(const SDL_Rect& rect) const;

    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    CanvasTiles tiles_;
    std::vector<Piece> pieces_;
    std::vector<Piece> cutOff_;
};

inline bool PendingFills::intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& overlap) {
    const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
    const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x0 >= x1 || y0 >= y1) return false;
    overlap = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

template <class OnOverlap>
void PendingFills::cut(const SDL_Rect& hole, OnOverlap onOverlap) {
    cutOff_.clear();
    for (std::size_t i = 0; i < pieces_.size();) {
        const Piece piece = pieces_[i];
        SDL_Rect overlap;
        if (!intersect(piece.rect, hole, overlap)) {
            ++i;
            continue;
        }
        pieces_[i] = pieces_.back();
        pieces_.pop_back();
        onOverlap(piece, overlap);
        const SDL_Rect& p = piece.rect;
        const int right = overlap.x + overlap.w, bottom = overlap.y + overlap.h;
        // Full-width bands above and below the hole, the rest of its rows left and right.
        if (overlap.y > p.y) keepOrLay({p.x, p.y, p.w, overlap.y - p.y}, piece.pixel);
        if (bottom < p.y + p.h) keepOrLay({p.x, bottom, p.w, p.y + p.h - bottom}, piece.pixel);
        if (overlap.x > p.x) keepOrLay({p.x, overlap.y, overlap.x - p.x, overlap.h}, piece.pixel);
        if (right < p.x + p.w) keepOrLay({right, overlap.y, p.x + p.w - right, overlap.h}, piece.pixel);
    }
    pieces_.insert(pieces_.end(), cutOff_.begin(), cutOff_.end());
}

template <class Over>
void PendingFills::layOver(const SDL_Rect& rect, Over over, std::vector<SDL_Rect>& bare) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const std::size_t bareBefore = bare.size();
    bare.push_back(rect);
    // The layer's own pieces go in after the cut, so it never cuts them again.
    cut(rect, [&](const Piece& piece, const SDL_Rect& overlap) {
        keepOrLay(overlap, over(piece.pixel));
        // What is still bare of the rect loses the overlap.
        for (std::size_t i = bareBefore; i < bare.size();) {
            const SDL_Rect b = bare[i];
            SDL_Rect o;
            if (!intersect(b, overlap, o)) {
                ++i;
                continue;
            }
            bare[i] = bare.back();
            bare.pop_back();
            const int right = o.x + o.w, bottom = o.y + o.h;
            if (o.y > b.y) bare.push_back({b.x, b.y, b.w, o.y - b.y});
            if (bottom < b.y + b.h) bare.push_back({b.x, bottom, b.w, b.y + b.h - bottom});
            if (o.x > b.x) bare.push_back({b.x, o.y, o.x - b.x, o.h});
            if (right < b.x + b.w) bare.push_back({right, o.y, b.x + b.w - right, o.h});
        }
    });
    for (std::size_t i = bareBefore; i < bare.size(); ++i) tiles_.forget(bare[i]);
    keepFew();
}
