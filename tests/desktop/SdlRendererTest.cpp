#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/SdlRenderer.h"
#include "desktop/SystemFont.h"
#include "engine/AutoreleasePool.h"
#include "engine/BlendFunc.h"
#include "engine/Texture2D.h"

using namespace eng;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// A 100x100 software canvas drawn by the SDL renderer, world y up, its translucent fills
// blended by the game into the surface as in the window; no window needed.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        renderer = std::make_unique<SdlRenderer>(sdl, "", surface);
        renderer->beginFrame(Size(100, 100));
    }
    void TearDown() override {
        AutoreleasePool::instance().drain();  // the textures the test made
        renderer.reset();
        if (fontOpen) TTF_Quit();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // The pixel at a world point (y up).
    Rgb at(int x, int y) {
        renderer->flush();
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (99 - y) * surface->pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        Uint8 r, g, b;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return {r, g, b};
    }
    // A 16x16 picture in quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
    std::string quadrantPicture() {
        // One file per test: CTest runs the cases side by side.
        const auto path = std::filesystem::temp_directory_path() /
                          ("varnholt2-sdlrenderer-" +
                           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        auto* p = static_cast<Uint8*>(picture->pixels);
        const Uint8 colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) std::memcpy(p + y * picture->pitch + x * 4, colours[(y / 8) * 2 + x / 8], 4);
        }
        IMG_SavePNG(picture, path.string().c_str());
        SDL_FreeSurface(picture);
        return path.string();
    }
    // Columns and rows of the pixels that pass `match`, as [min, max] in world coordinates;
    // min > max when none does.
    struct Extent {
        int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    };
    template <class Match>
    Extent extentOf(Match match) {
        Extent e;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (!match(at(x, y))) continue;
                e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
                e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
            }
        }
        return e;
    }
    // The renderer with the system font instead; false when the machine has none.
    bool useSystemFont() {
        if (SystemFont::path().empty() || TTF_Init() != 0) return false;
        renderer = std::make_unique<SdlRenderer>(sdl, SystemFont::path(), surface);
        fontOpen = true;
        return true;
    }
    TexturedQuad pictureQuad(Texture2D* texture) {
        TexturedQuad quad;
        quad.texture = texture;
        quad.source = Rect(0, 0, 16, 16);
        quad.dest = Rect(0, 0, 40, 40);
        return quad;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    bool fontOpen = false;
};

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

TEST_F(SdlRendererTest, WorldIsYUpAndTransformsPlaceRects) {
    renderer->fillRect(AffineTransform::IDENTITY, Rect(0, 0, 10, 10), Color4B{255, 0, 0, 255});
    EXPECT_EQ(at(5, 5), kRed);
    EXPECT_EQ(at(5, 50), kBlack);
    // Turned a quarter clockwise about the origin, then moved: the rect lies below y = 60.
    const AffineTransform turned = AffineTransform::translation(50, 60) * AffineTransform::rotationClockwise(90);
    renderer->fillRect(turned, Rect(0, 0, 20, 10), Color4B{0, 255, 0, 255});
    EXPECT_EQ(at(55, 50), kGreen);
    EXPECT_EQ(at(55, 70), kBlack);
}

TEST_F(SdlRendererTest, PicturesKeepTheirOrientationThroughFlipsMirrorsAndTurns) {
    Texture2D* texture = Texture2D::create("quadrants.png", quadrantPicture(), Size(16, 16), PixelFormat::RGBA8888);
    texture->retain();
    struct Case {
        const char* name;
        AffineTransform world;
        bool flipX, flipY;
        Rgb topLeft, topRight, bottomLeft;
    };
    const AffineTransform place = AffineTransform::translation(30, 30);
    const Case cases[] = {
        {"upright", place, false, false, kRed, kGreen, kBlue},
        {"flip x", place, true, false, kGreen, kRed, kWhite},
        {"flip y", place, false, true, kBlue, kWhite, kRed},
        {"negative x scale", AffineTransform::translation(70, 30) * AffineTransform::scaling(-1, 1), false, false, kGreen,
         kRed, kWhite},
        {"turned clockwise", AffineTransform::translation(30, 70) * AffineTransform::rotationClockwise(90), false, false,
         kBlue, kRed, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(Size(100, 100));
        TexturedQuad quad = pictureQuad(texture);
        quad.flipX = c.flipX;
        quad.flipY = c.flipY;
        renderer->drawQuad(c.world, quad);
        EXPECT_EQ(at(40, 60), c.topLeft);
        EXPECT_EQ(at(60, 60), c.topRight);
        EXPECT_EQ(at(40, 40), c.bottomLeft);
    }
    texture->release();
}

TEST_F(SdlRendererTest, TintOpacityAndBlendModes) {
    renderer->fillRect(AffineTransform::IDENTITY, Rect(0, 0, 100, 100), Color4B{100, 0, 0, 255});
    renderer->fillRect(AffineTransform::IDENTITY, Rect(0, 0, 50, 100), Color4B{0, 0, 200, 128});  // half over
    Rgb mixed = at(10, 10);
    EXPECT_NEAR(mixed.r, 50, 2);
    EXPECT_NEAR(mixed.b, 100, 2);

    Texture2D* texture = Texture2D::create("quadrants.png", quadrantPicture(), Size(16, 16), PixelFormat::RGBA8888);
    texture->retain();
    TexturedQuad quad = pictureQuad(texture);
    quad.source = Rect(8, 8, 8, 8);  // the white quarter
    quad.dest = Rect(60, 0, 40, 40);
    quad.color = Color4B{0, 80, 0, 255};
    quad.blend = BlendFunc::ADDITIVE;
    renderer->drawQuad(AffineTransform::IDENTITY, quad);
    EXPECT_EQ(at(80, 20), (Rgb{100, 80, 0}));  // added to the red beneath
    quad.dest = Rect(60, 60, 40, 40);
    quad.color = Color4B{128, 255, 255, 255};
    quad.blend = BlendFunc::MULTIPLY;
    renderer->drawQuad(AffineTransform::IDENTITY, quad);
    EXPECT_NEAR(at(80, 80).r, 50, 2);  // the red beneath, halved by the tint
    texture->release();
}

TEST_F(SdlRendererTest, ClipsNestAndIntersect) {
    renderer->pushClip(AffineTransform::IDENTITY, Rect(10, 10, 50, 50));
    renderer->pushClip(AffineTransform::translation(30, 30), Rect(0, 0, 50, 50));
    renderer->fillRect(AffineTransform::IDENTITY, Rect(0, 0, 100, 100), Color4B{0, 255, 0, 255});
    EXPECT_EQ(at(40, 40), kGreen);  // inside both
    EXPECT_EQ(at(20, 20), kBlack);  // inside the outer only
    EXPECT_EQ(at(70, 70), kBlack);  // inside the inner only
    renderer->popClip();
    renderer->pushClip(AffineTransform::IDENTITY, Rect(80, 80, 10, 10));  // outside the outer: nothing
    renderer->fillRect(AffineTransform::IDENTITY, Rect(0, 0, 100, 100), Color4B{255, 0, 0, 255});
    EXPECT_EQ(at(85, 85), kBlack);
    EXPECT_EQ(at(40, 40), kGreen);
    renderer->popClip();
    renderer->popClip();
    renderer->popClip();  // one too many is ignored
    renderer->fillRect(AffineTransform::IDENTITY, Rect(80, 80, 10, 10), Color4B{255, 0, 0, 255});
    EXPECT_EQ(at(85, 85), kRed);
}

TEST_F(SdlRendererTest, MissingPicturesFontsAndSkeletonsStillDraw) {
    Texture2D* standIn = Texture2D::create("UI/Button/bt_gone.png", "", Size(40, 40), PixelFormat::RGBA8888);
    Texture2D* unreadable = Texture2D::create("broken.png", "/nonexistent/broken.png", Size(40, 40), PixelFormat::RGBA8888);
    standIn->retain();
    unreadable->retain();
    renderer->drawQuad(AffineTransform::IDENTITY, pictureQuad(standIn));
    EXPECT_NE(at(20, 20), kBlack);
    renderer->drawQuad(AffineTransform::translation(50, 0), pictureQuad(unreadable));
    EXPECT_NE(at(70, 20), kBlack);
    // No font file: the text is a bar where its line would be.
    TextRun run;
    run.text = "가나";
    run.fontSize = 10;
    run.box = Rect(0, 80, 40, 12);
    renderer->drawText(AffineTransform::IDENTITY, run);
    EXPECT_NE(at(3, 85), kBlack);
    SkeletonStandInPaint figure;
    figure.figure = true;
    figure.body = Color4B::WHITE;
    figure.outline = Color4B::BLACK;
    figure.motion = "idle";
    renderer->drawSkeletonStandIn(AffineTransform::translation(50, 50), Rect(0, 0, 40, 40), figure);
    EXPECT_NE(at(70, 70), kBlack);  // the body
    standIn->release();
    unreadable->release();
}

TEST_F(SdlRendererTest, WorldIsLetterboxedIntoTheOutput) {
    // A 200 x 100 world in the 100 x 100 canvas: scaled by a half, between bars of 25 rows.
    renderer->beginFrame(Size(200, 100));
    renderer->fillRect(AffineTransform::IDENTITY, Rect(0, 0, 200, 100), Color4B{255, 0, 0, 255});
    EXPECT_EQ(at(50, 80), kBlack);
    EXPECT_EQ(at(50, 70), kRed);
    EXPECT_EQ(at(50, 26), kRed);
    EXPECT_EQ(at(50, 20), kBlack);
    renderer->pushClip(AffineTransform::IDENTITY, Rect(0, 0, 100, 200));  // reaches above the world
    renderer->fillRect(AffineTransform::IDENTITY, Rect(0, 0, 100, 300), Color4B{0, 255, 0, 255});
    renderer->popClip();
    EXPECT_EQ(at(25, 70), kGreen);
    EXPECT_EQ(at(25, 80), kBlack);  // drawing stays inside the world's area
    EXPECT_EQ(at(75, 50), kRed);
}

// A frame starts black wherever its drawing leaves the output bare: the last frame never
// shows through, whether or not the frame's first fill hides everything.
TEST_F(SdlRendererTest, EachFrameStartsFromBlack) {
    struct Case {
        const char* name;
        Size world;
        Rect fill;
        uint8_t alpha;
        bool clipped;     // drawn inside a clip of the world's left half
        Rgb left, right;  // the pixels at (10, 50) and (90, 50) of the canvas
    };
    const Rgb kHalfBlue{0, 0, 128};
    const Case cases[] = {
        {"backdrop over everything", Size(100, 100), Rect(-20, -20, 140, 140), 255, false, kBlue, kBlue},
        {"backdrop over the left half", Size(100, 100), Rect(0, 0, 50, 100), 255, false, kBlue, kBlack},
        {"translucent backdrop", Size(100, 100), Rect(0, 0, 100, 100), 128, false, kHalfBlue, kHalfBlue},
        {"backdrop in a clip", Size(100, 100), Rect(0, 0, 100, 100), 255, true, kBlue, kBlack},
        // A world twice as tall as wide: bars left and right of it.
        {"letterboxed backdrop", Size(100, 200), Rect(-50, -50, 200, 300), 255, false, kBlack, kBlack},
        {"nothing drawn", Size(100, 100), Rect(0, 0, 0, 0), 0, false, kBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(Size(100, 100));
        renderer->fillRect(AffineTransform::IDENTITY, Rect(0, 0, 100, 100), Color4B{255, 255, 255, 255});
        renderer->endFrame();
        renderer->beginFrame(c.world);
        if (c.clipped) renderer->pushClip(AffineTransform::IDENTITY, Rect(0, 0, c.world.width / 2, c.world.height));
        renderer->fillRect(AffineTransform::IDENTITY, c.fill, Color4B{0, 0, 255, c.alpha});
        if (c.clipped) renderer->popClip();
        renderer->endFrame();
        EXPECT_EQ(at(10, 50), c.left);
        EXPECT_EQ(at(90, 50), c.right);
    }
}

// The outline reaches as far on each side of the text whatever the alignment, and the
// same text in two colours is drawn in both.
TEST_F(SdlRendererTest, OutlinedTextIsCentredOnItsOutlineAndKeepsItsColour) {
    if (!useSystemFont()) GTEST_SKIP() << "no system font";
    auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto red = [](Rgb c) { return c.r > 120 && c.g < 60 && c.b < 60; };
    for (TextHAlignment align : {TextHAlignment::Left, TextHAlignment::Center, TextHAlignment::Right}) {
        SCOPED_TRACE(static_cast<int>(align));
        renderer->beginFrame(Size(100, 100));
        TextRun run;
        run.text = "HIH";
        run.fontSize = 24;
        run.box = Rect(5, 30, 90, 40);
        run.hAlign = align;
        run.vAlign = TextVAlignment::Center;
        run.outlineColor = Color4B{255, 0, 0, 255};
        run.outlineWidth = 3;
        renderer->drawText(AffineTransform::IDENTITY, run);
        const Extent fill = extentOf(white), outline = extentOf(red);
        ASSERT_LE(fill.minX, fill.maxX);
        ASSERT_LE(outline.minX, outline.maxX);
        const int left = fill.minX - outline.minX, right = outline.maxX - fill.maxX;
        EXPECT_NEAR(left, 3, 1);
        EXPECT_NEAR(right, 3, 1);
        EXPECT_NEAR(fill.minY - outline.minY, outline.maxY - fill.maxY, 1);
    }
    renderer->beginFrame(Size(100, 100));
    TextRun run;
    run.text = "HIH";
    run.fontSize = 24;
    run.box = Rect(0, 0, 100, 50);
    run.color = Color4B{0, 255, 0, 255};
    renderer->drawText(AffineTransform::IDENTITY, run);
    run.box = Rect(0, 50, 100, 50);
    run.color = Color4B{0, 0, 255, 255};
    renderer->drawText(AffineTransform::IDENTITY, run);
    const Extent green = extentOf([](Rgb c) { return c.g > 200 && c.r < 60 && c.b < 60; });
    const Extent blue = extentOf([](Rgb c) { return c.b > 200 && c.r < 60 && c.g < 60; });
    EXPECT_LT(green.maxY, 50);
    EXPECT_GE(blue.minY, 50);
}

}  // namespace
