#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "desktop/PendingFills.h"
#include "desktop/PixelSpans.h"

namespace {

constexpr int kW = 160, kH = 120;

struct Surface {
    Surface() : s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)) {
        // Last frame's leftovers: a pattern no fill makes.
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) at(x, y) = 0xDEAD00u ^ (x * 7 + y * 131);
        }
    }
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t& at(int x, int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x]; }
    template <class F>
    void apply(const SDL_Rect& r, F f) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) at(x, y) = f(at(x, y));
        }
    }
    bool sameAs(const Surface& other) const {
        for (int y = 0; y < kH; ++y) {
            if (std::memcmp(static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<uint8_t*>(other.s->pixels) + y * other.s->pitch,
                            kW * 4) != 0) {
                return false;
            }
        }
        return true;
    }
    SDL_Surface* s;
};

// A layer's colour depends on what it lies on, so a layer over the wrong pixel shows.
uint32_t layerOver(uint32_t pixel, uint32_t layer) { return (pixel * 2654435761u + layer) & 0xFFFFFF; }
// Something other than a fill drawn over the canvas (a word, a figure): it changes what is there.
uint32_t drawnOver(uint32_t pixel) { return (pixel ^ 0x5A5A5A) + 3; }

// One drawing of a frame: a box, disc or border laid, held or layered, or something else
// drawn over it.
struct Step {
    enum Kind { Hold, Paint, Layer, Other } kind;
    std::vector<SDL_Rect> spans;
    SDL_Rect box;
    uint32_t colour;
    bool revealBox;  // Other: the box revealed, not the spans
};

class Script {
public:
    explicit Script(unsigned seed) : random_(seed) {}
    int any(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    // A screen's frame: the canvas held black, mostly a backdrop, then boxes, discs and borders
    // of all sizes, many over one another.
    std::vector<Step> frame() {
        std::vector<Step> steps;
        steps.push_back({Step::Hold, {{0, 0, kW, kH}}, {0, 0, kW, kH}, 0, false});
        if (any(0, 2) > 0) steps.push_back({Step::Hold, {{0, 0, kW, kH}}, {0, 0, kW, kH}, 0x1A1F28, false});
        for (int i = 0; i < 60; ++i) steps.push_back(step());
        return steps;
    }
    // The last frame with a few steps changed, as most frames follow the one before.
    std::vector<Step> next(std::vector<Step> steps) {
        for (int changes = any(1, 3); changes > 0; --changes) steps[any(1, static_cast<int>(steps.size()) - 1)] = step();
        return steps;
    }

private:
    Step step() {
        const int x = any(0, kW - 1), y = any(0, kH - 1);
        Step s{static_cast<Step::Kind>(any(0, 3)), {}, {x, y, any(1, kW - x), any(1, kH - y)},
               static_cast<uint32_t>(any(0, 3) == 0 ? 0x1A1F28 : any(0, 0xFFFFFF)), any(0, 1) == 0};
        switch (any(0, 2)) {
            case 0:
                s.spans.push_back(s.box);
                break;
            case 1:
                PixelSpans::roundedBox(s.box, any(0, 1) ? std::min(s.box.w, s.box.h) / 2 : any(0, 12), s.spans);
                break;
            default:
                PixelSpans::roundedRing(s.box, any(0, 12), any(1, 3), s.spans);
                break;
        }
        return s;
    }
    std::mt19937 random_;
};

// Draws a step straight on `plain`, and through `pending` on `held`.
void draw(const Step& s, Surface& plain, Surface& held, PendingFills& pending, std::vector<SDL_Rect>& bare) {
    const auto layer = [&](uint32_t p) { return layerOver(p, s.colour); };
    switch (s.kind) {
        case Step::Hold:
            for (const SDL_Rect& r : s.spans) pending.hold(r, s.colour);
            break;
        case Step::Paint:
            pending.paint(s.spans, s.colour);
            break;
        case Step::Layer:  // what is not held gets blended
            for (const SDL_Rect& r : s.spans) {
                bare.clear();
                pending.layOver(r, layer, bare);
                for (const SDL_Rect& b : bare) held.apply(b, layer);
            }
            break;
        case Step::Other:
            if (s.revealBox) {
                pending.reveal(s.box);
            } else {
                pending.reveal(s.spans);
            }
            for (const SDL_Rect& r : s.spans) held.apply(r, drawnOver);
            break;
    }
    for (const SDL_Rect& r : s.spans) {
        if (s.kind == Step::Layer) {
            plain.apply(r, layer);
        } else if (s.kind == Step::Other) {
            plain.apply(r, drawnOver);
        } else {
            plain.apply(r, [&](uint32_t) { return s.colour; });
        }
    }
}

// Frames drawn through the held fills, and straight in turn on another surface, leave the
// same pixels: new frames, and frames that change a little from the one before, whose fills
// the canvas partly holds already. The canvas starts with leftovers no fill makes, which any
// dropped fill would show.
TEST(PendingFillsTest, LaysWhatDrawingEveryFillInTurnLeaves) {
    Script script(11);
    Surface plain, held;
    PendingFills pending;
    std::vector<SDL_Rect> bare;
    std::vector<Step> steps = script.frame();
    for (int frame = 0; frame < 400; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        pending.start(held.s, nullptr);
        for (const Step& s : steps) draw(s, plain, held, pending, bare);
        pending.revealAll();
        ASSERT_TRUE(plain.sameAs(held));
        EXPECT_EQ(pending.heldPieces(), 0u);
        steps = script.any(0, 3) == 0 ? script.frame() : script.next(steps);
    }
}

// A fill over pixels that hold its colour since the last frame writes nothing; where anything
// else was drawn since, or after another surface, it is written again. (Shown by pixels
// changed behind the fills' back: they stay while the fills think they know them.)
TEST(PendingFillsTest, WritesOnlyWhatTheCanvasDoesNotHoldYet) {
    Surface canvas, other;
    PendingFills pending;
    const auto frame = [&](Surface& on, bool revealed) {
        pending.start(on.s, nullptr);
        pending.hold({0, 0, kW, kH}, 0x1A1F28);
        if (revealed) pending.reveal({40, 40, 8, 8});
        pending.revealAll();
    };
    frame(canvas, false);
    canvas.at(10, 10) = canvas.at(44, 44) = 0x123456;  // behind the fills' back
    frame(canvas, false);
    EXPECT_EQ(canvas.at(10, 10), 0x123456u) << "known, so not written again";
    frame(canvas, true);
    frame(canvas, false);
    EXPECT_EQ(canvas.at(44, 44), 0x1A1F28u) << "drawn over by something else last frame: written";
    EXPECT_EQ(canvas.at(10, 10), 0x123456u);
    frame(other, false);
    frame(canvas, false);
    EXPECT_EQ(canvas.at(10, 10), 0x1A1F28u) << "another surface in between: nothing known";
}

}  // namespace
