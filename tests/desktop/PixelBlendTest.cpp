#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "desktop/PixelBlend.h"
#include "desktop/SdlRenderer.h"
#include "desktop/SdlWindow.h"
#include "engine/StandInPaint.h"

using namespace eng;

namespace {

const Uint32 kFormats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888};

struct Canvas {
    explicit Canvas(Uint32 format, int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)), sdl(SDL_CreateSoftwareRenderer(surface)) {}
    ~Canvas() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    Uint32* row(int y) const { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch); }
    // Every pixel, with SDL's queue drawn first.
    bool sameAs(const Canvas& other) const {
        SDL_RenderFlush(sdl);
        SDL_RenderFlush(other.sdl);
        for (int y = 0; y < surface->h; ++y) {
            if (std::memcmp(row(y), other.row(y), surface->w * 4) != 0) return false;
        }
        return true;
    }
    SDL_Surface* surface;
    SDL_Renderer* sdl;
};

// Every fill colour over every pixel value, at every alpha: each channel of a row of 256
// pixels runs through all values (top byte too), blended once by SDL and once by the game.
TEST(PixelBlendTest, FillsLikeSdlForEveryColourAlphaAndPixel) {
    for (Uint32 format : kFormats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Canvas sdl(format, 256, 1), ours(format, 256, 1);
        SDL_SetRenderDrawBlendMode(sdl.sdl, SDL_BLENDMODE_BLEND);
        const SDL_Rect row{0, 0, 256, 1};
        int differing = 0;
        for (int a = 1; a < 255 && differing == 0; ++a) {
            for (int c = 0; c < 256; ++c) {
                for (int d = 0; d < 256; ++d) {
                    const Uint32 pixel = Uint32(d ^ 0xA5) << 24 | d << 16 | (255 - d) << 8 | (d ^ 0x3C);
                    sdl.row(0)[d] = ours.row(0)[d] = pixel;
                }
                const SDL_Color color{Uint8(c), Uint8(255 - c), Uint8(c ^ 0x5A), Uint8(a)};
                SDL_SetRenderDrawColor(sdl.sdl, color.r, color.g, color.b, color.a);
                SDL_RenderFillRect(sdl.sdl, &row);
                PixelBlend::fillRects(ours.surface, {0, 0}, row, std::span(&row, 1), color);
                if (!sdl.sameAs(ours)) {
                    ADD_FAILURE() << "alpha " << a << ", colour " << c;
                    ++differing;
                    break;
                }
            }
        }
    }
}

// Where rects and pictures land, against SDL given the same viewport and clip: empty and
// negative sizes of rects stretched to a pixel, both cut by the clip, the viewport and the
// surface's edges. The picture, of 12 x 9 pixels, is laid at each rect's corner.
TEST(PixelBlendTest, PlacesRectsAndPicturesLikeSdl) {
    struct Case {
        const char* name;
        SDL_Rect viewport;
        SDL_Rect clip;  // in the viewport; w 0: none
        SDL_Rect rect;
    };
    const Case cases[] = {
        {"inside", {0, 0, 40, 30}, {0, 0, 0, 0}, {3, 4, 10, 6}},
        {"no width", {2, 3, 30, 20}, {0, 0, 0, 0}, {5, 5, 0, 4}},
        {"negative height", {2, 3, 30, 20}, {0, 0, 0, 0}, {5, 5, 6, -3}},
        {"over the viewport's edges", {5, 4, 20, 15}, {0, 0, 0, 0}, {-3, -2, 30, 30}},
        {"over the surface's edges", {0, 0, 40, 30}, {0, 0, 0, 0}, {30, 25, 20, 20}},
        {"cut by the clip", {4, 2, 30, 24}, {6, 5, 10, 8}, {0, 0, 40, 30}},
        {"outside the clip", {4, 2, 30, 24}, {6, 5, 10, 8}, {20, 16, 5, 5}},
        {"clip over the viewport's edge", {4, 2, 30, 24}, {20, 10, 30, 30}, {0, 0, 40, 40}},
    };
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 12, 9, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 9; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < 12; ++x) row[x] = Uint32(x * 23) << 24 | (y * 28) << 16 | (x * 20) << 8 | 90;
    }
    for (Uint32 format : kFormats) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + c.name);
            Canvas sdl(format, 40, 30), ours(format, 40, 30);
            SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl.sdl, picture);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_RenderSetViewport(sdl.sdl, &c.viewport);
            SDL_RenderSetClipRect(sdl.sdl, c.clip.w > 0 ? &c.clip : nullptr);
            SDL_SetRenderDrawBlendMode(sdl.sdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl.sdl, 200, 100, 50, 128);
            SDL_RenderFillRects(sdl.sdl, &c.rect, 1);
            SDL_Rect clip = c.viewport;
            if (c.clip.w > 0) {
                const SDL_Rect inner{c.viewport.x + c.clip.x, c.viewport.y + c.clip.y, c.clip.w, c.clip.h};
                SDL_IntersectRect(&inner, &c.viewport, &clip);
            }
            PixelBlend::fillRects(ours.surface, {c.viewport.x, c.viewport.y}, clip, std::span(&c.rect, 1), {200, 100, 50, 128});
            EXPECT_TRUE(sdl.sameAs(ours)) << "the rect";
            const SDL_Rect at{c.rect.x, c.rect.y, 12, 9};
            SDL_RenderCopy(sdl.sdl, texture, nullptr, &at);
            PixelBlend::copyPicture(ours.surface, {c.viewport.x, c.viewport.y}, clip, picture, {at.x, at.y});
            EXPECT_TRUE(sdl.sameAs(ours)) << "the picture";
            SDL_DestroyTexture(texture);
        }
    }
    SDL_FreeSurface(picture);
}

// Every picture value at every alpha over every pixel value: a picture of all colour values
// (across) at all alphas (down) laid over surfaces of each pixel value, by SDL and by the game.
TEST(PixelBlendTest, CopiesPicturesLikeSdlForEveryValueAlphaAndPixel) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 256; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < 256; ++x) row[x] = Uint32(y) << 24 | x << 16 | (255 - x) << 8 | (x ^ 0x5A);
    }
    for (Uint32 format : kFormats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Canvas sdl(format, 256, 256), ours(format, 256, 256);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl.sdl, picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const SDL_Rect whole{0, 0, 256, 256};
        for (int d = 0; d < 256; ++d) {
            const Uint32 pixel = Uint32(d ^ 0xC3) << 24 | d << 16 | (255 - d) << 8 | (d ^ 0x77);
            for (int y = 0; y < 256; ++y) {
                std::fill_n(sdl.row(y), 256, pixel);
                std::fill_n(ours.row(y), 256, pixel);
            }
            SDL_RenderCopy(sdl.sdl, texture, nullptr, nullptr);
            PixelBlend::copyPicture(ours.surface, {0, 0}, whole, picture, {0, 0});
            if (!sdl.sameAs(ours)) {
                ADD_FAILURE() << "pixel value " << d;
                break;
            }
        }
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(picture);
}

// Draws the same stand-ins through both renderers: translucent and opaque boxes, borders,
// discs, turned boxes (drawn by SDL, in order with the game's own fills), plain quads on whole
// pixels and between them, nested clips and a letterboxed world, one frame for each world size
// and seed; with `backdrop`, over an opaque fill of the whole world first, as screens are.
void drawAlike(SdlRenderer& a, SdlRenderer& b, const Size& world, unsigned seed = 7, bool backdrop = false) {
    std::mt19937 random(seed);
    auto any = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (SdlRenderer* renderer : {&a, &b}) renderer->beginFrame(world);
    if (backdrop) {
        for (SdlRenderer* renderer : {&a, &b}) {
            renderer->fillRect(AffineTransform::IDENTITY, Rect(-5, -5, world.width + 10, world.height + 10), Color4B(26, 31, 40, 255));
        }
    }
    for (int i = 0; i < 120; ++i) {
        StandInPaint paint;
        paint.shape = static_cast<StandInShape>(any(0, 2));
        paint.fill = Color4B(any(0, 255), any(0, 255), any(0, 255), any(0, 4) == 0 ? 255 : any(1, 254));
        paint.border = Color4B(any(0, 255), any(0, 255), any(0, 255), any(0, 255));
        paint.borderPixels = static_cast<float>(any(0, 3));
        paint.band = any(0, 3) == 0 ? Color4B(30, 32, 40, 235) : Color4B(0, 0, 0, 0);
        paint.bandFrom = 0.2f;
        paint.bandTo = 0.6f;
        const Rect rect(any(-30, 150), any(-30, 110), any(1, 90), any(1, 70));
        const AffineTransform place =
            any(0, 5) == 0 ? AffineTransform::rotationClockwise(static_cast<float>(any(1, 89))) : AffineTransform::IDENTITY;
        const int clip = any(0, 9);
        const Rect clipRect(any(0, 80), any(0, 60), 70, 50);
        TexturedQuad plain;
        plain.dest = any(0, 1) == 0 ? rect : Rect(rect.origin.x + 0.3f, rect.origin.y + 0.6f, rect.size.width, rect.size.height);
        plain.color = paint.fill;
        const bool quad = any(0, 2) == 0;
        for (SdlRenderer* renderer : {&a, &b}) {
            if (clip == 0) renderer->pushClip(AffineTransform::IDENTITY, clipRect);
            if (clip == 1) renderer->popClip();
            if (quad) {
                renderer->drawQuad(place, plain);
            } else {
                renderer->drawStandIn(place, rect, paint);
            }
        }
    }
    for (SdlRenderer* renderer : {&a, &b}) renderer->endFrame();
}

// Lines and turned boxes drawn by SDL over an opaque backdrop, at every fraction of a pixel,
// keep each pixel SDL gives them: the backdrop held under them is laid first, all of it. The
// next frame, the backdrop alone, covers them again, also where they were drawn after
// everything held had been laid.
TEST(PixelBlendTest, ShapesOverAHeldBackdropKeepTheirEdges) {
    Canvas viaSdl(SDL_PIXELFORMAT_ARGB8888, 120, 90), direct(SDL_PIXELFORMAT_ARGB8888, 120, 90);
    SdlRenderer sdlRenderer(viaSdl.sdl, ""), ownRenderer(direct.sdl, "", direct.surface);
    const Size world(120, 90);
    const auto backdrop = [&](SdlRenderer& r) { r.fillRect(AffineTransform::IDENTITY, Rect(0, 0, 120, 90), Color4B(26, 31, 40, 255)); };
    for (const bool afterFlush : {false, true}) {
        for (const float fraction : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            SCOPED_TRACE(std::string(afterFlush ? "after a flush, " : "") + "at " + std::to_string(fraction));
            for (SdlRenderer* r : {&sdlRenderer, &ownRenderer}) {
                r->beginFrame(world);
                backdrop(*r);
                if (afterFlush) r->flush();
                for (int i = 0; i < 4; ++i) {
                    const float x = 10 + 25 * i + fraction;
                    r->drawLine(AffineTransform::IDENTITY, Vec2(x, 10 + fraction), Vec2(x + 7 * i, 40), 1.0f, Color4B(250, 200, 90, 255));
                    r->fillRect(AffineTransform::translation(x, 60 + fraction) * AffineTransform::rotationClockwise(15.0f * i + 10),
                                Rect(0, 0, 9, 6), Color4B(90, 200, 250, 200));
                }
                r->endFrame();
            }
            EXPECT_TRUE(viaSdl.sameAs(direct)) << "the shapes";
            for (SdlRenderer* r : {&sdlRenderer, &ownRenderer}) {
                r->beginFrame(world);
                backdrop(*r);
                r->endFrame();
            }
            EXPECT_TRUE(viaSdl.sameAs(direct)) << "the backdrop again";
        }
    }
}

// A renderer that blends into its surface leaves the same pixels as one that leaves every fill
// to SDL: on a surface it is given (no queue), and in the game's window on SDL's offscreen
// driver, whose renderer queues its drawing and draws on the window's surface. Frames follow
// one another on the same surface, over a backdrop or not, some of them twice, as a screen
// draws the same frame again and again.
TEST(PixelBlendTest, ARendererBlendingIntoItsSurfaceDrawsWhatSdlDraws) {
    const Size worlds[] = {Size(160, 120), Size(200, 100), Size(90, 120)};
    struct Frame {
        unsigned seed;
        bool backdrop;
    };
    const Frame frames[] = {{7, false}, {7, true}, {7, true}, {8, true}, {7, true}, {9, false}};
    {
        SCOPED_TRACE("a given ARGB8888 surface");
        Canvas viaSdl(SDL_PIXELFORMAT_ARGB8888, 160, 120), direct(SDL_PIXELFORMAT_ARGB8888, 160, 120);
        SdlRenderer sdlRenderer(viaSdl.sdl, ""), ownRenderer(direct.sdl, "", direct.surface);
        for (const Size& world : worlds) {
            for (const Frame& frame : frames) {
                drawAlike(sdlRenderer, ownRenderer, world, frame.seed, frame.backdrop);
                EXPECT_TRUE(viaSdl.sameAs(direct)) << "world " << world.width << " x " << world.height << ", seed " << frame.seed;
            }
        }
    }
    SCOPED_TRACE("the window");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlWindow window;
        ASSERT_TRUE(window.open("blend test", Size(160, 120), Size(160, 120)));
        SDL_Surface* surface = SDL_GetWindowSurface(window.window());
        ASSERT_TRUE(PixelBlend::canWrite(surface));
        Canvas viaSdl(surface->format->format, 160, 120);
        SdlRenderer sdlRenderer(viaSdl.sdl, ""), ownRenderer(window.renderer(), "");
        for (const Size& world : worlds) {
            for (const Frame& frame : frames) {
                drawAlike(sdlRenderer, ownRenderer, world, frame.seed, frame.backdrop);
                SDL_RenderFlush(window.renderer());
                bool same = true;
                for (int y = 0; y < 120; ++y) {
                    same = same && std::memcmp(viaSdl.row(y), static_cast<Uint8*>(surface->pixels) + y * surface->pitch, 160 * 4) == 0;
                }
                EXPECT_TRUE(same) << "world " << world.width << " x " << world.height << ", seed " << frame.seed;
            }
        }
    }
    SDL_Quit();
}

}  // namespace
