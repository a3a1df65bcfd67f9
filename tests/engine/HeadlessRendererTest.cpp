#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/StandInPaint.h"
#include "engine/Texture2D.h"
#include "engine/headless/HeadlessRenderer.h"

using namespace eng;

namespace {

std::vector<std::string> kinds(const std::vector<HeadlessRenderer::DrawRecord>& records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(r.kind);
    return out;
}

// The recorder reuses its text buffers from frame to frame: each frame's records still
// read their own texts, also a texture's name after the texture is gone.
TEST(HeadlessRendererTest, RecordsKeepTheirOwnTextsFromFrameToFrame) {
    HeadlessRenderer r;
    const AffineTransform world;
    TextRun run;
    run.text = "a label long enough to need its own buffer";
    run.fontName = "Arial";
    r.beginFrame({1920, 1080});
    r.drawText(world, run);
    StandInPaint paint;
    paint.caption = "nowloading_01";
    r.drawStandIn(world, Rect(0, 0, 4, 4), paint);
    r.fillRect(world, Rect(0, 0, 8, 8), Color4B::BLACK);
    r.endFrame();
    ASSERT_EQ(kinds(r.lastFrame()), (std::vector<std::string>{"text", "standIn", "fillRect"}));
    EXPECT_EQ(r.lastFrame()[0].text, run.text);
    EXPECT_EQ(r.lastFrame()[0].fontName, "Arial");
    EXPECT_EQ(r.lastFrame()[1].text, "nowloading_01");
    EXPECT_EQ(r.lastFrame()[2].text, "");

    Texture2D* texture = Texture2D::create("UI/tuto_face.png", "", Size(8, 8), PixelFormat::RGBA8888);
    TexturedQuad quad;
    quad.texture = texture;
    for (int frame = 0; frame < 2; ++frame) {  // the second one reuses the first one's buffers
        r.beginFrame({1920, 1080});
        r.drawQuad(world, quad);
        r.drawText(world, TextRun{});
        r.endFrame();
    }
    AutoreleasePool::instance().drain();  // the texture goes
    ASSERT_EQ(kinds(r.lastFrame()), (std::vector<std::string>{"quad", "text"}));
    EXPECT_EQ(r.lastFrame()[0].text, "UI/tuto_face.png");
    EXPECT_TRUE(r.lastFrame()[0].textureStandIn);
    EXPECT_EQ(r.lastFrame()[1].text, "");
    EXPECT_EQ(r.lastFrame()[1].fontName, "");
    EXPECT_EQ(r.lastFrameOf("quad").size(), 1u);
    EXPECT_TRUE(r.lastFrameOf("standIn").empty());
    EXPECT_EQ(r.frameCount(), 3u);
    EXPECT_EQ(r.totalDraws(), 7u);
}

// A frame's draws are written over the last frame but one's: each record still shows only what
// its own draw gave, the rest at their defaults, whatever kind the draw in its place had.
TEST(HeadlessRendererTest, RecordsOverAnEarlierFramesDrawsShowOnlyTheirOwnFields) {
    HeadlessRenderer r;
    const AffineTransform world = AffineTransform::translation(5, 6);
    Texture2D* texture = Texture2D::create("UI/tuto_face.png", "", Size(8, 8), PixelFormat::RGBA8888);
    SkeletonStandInPaint figure;
    figure.figure = true;
    figure.body = Color4B{1, 2, 3, 4};
    figure.name = "Golem";
    figure.motion = "walk";
    figure.shape.borderPixels = 2;
    figure.shape.border = Color4B{9, 9, 9, 9};
    TexturedQuad quad;
    quad.texture = texture;
    quad.flipX = true;
    quad.sourceRotated = true;
    TextRun run;
    run.text = "12";
    run.fontSize = 30;
    run.outlineWidth = 2;
    // The draws a first frame leaves in each place, and the ones a frame after the next writes there.
    auto earlier = [&](HeadlessRenderer& to) {
        to.drawSkeletonStandIn(world, Rect(0, 0, 4, 4), figure);
        to.drawQuad(world, quad);
        to.drawText(world, run);
        to.drawLine(world, Vec2(1, 1), Vec2(2, 2), 3, Color4B::BLACK);
    };
    auto later = [&](HeadlessRenderer& to) {
        to.drawSkeletonStandIn(world, Rect(0, 0, 4, 4), SkeletonStandInPaint{});
        to.drawStandIn(world, Rect(0, 0, 4, 4), StandInPaint{});
        to.drawQuad(world, TexturedQuad{});
        to.fillRect(world, Rect(0, 0, 8, 8), Color4B::BLACK);
    };
    HeadlessRenderer fresh;
    fresh.beginFrame({1920, 1080});
    later(fresh);
    fresh.endFrame();
    for (int frame = 0; frame < 3; ++frame) {
        r.beginFrame({1920, 1080});
        if (frame == 2) {
            later(r);
        } else {
            earlier(r);
        }
        r.endFrame();
    }
    const auto& got = r.lastFrame();
    const auto& want = fresh.lastFrame();
    ASSERT_EQ(kinds(got), kinds(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(got[i].kind);
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].motion, want[i].motion);
        EXPECT_EQ(got[i].figure, want[i].figure);
        EXPECT_EQ(got[i].color, want[i].color);
        EXPECT_EQ(got[i].border, want[i].border);
        EXPECT_EQ(got[i].textureStandIn, want[i].textureStandIn);
        EXPECT_EQ(got[i].flipX, want[i].flipX);
        EXPECT_EQ(got[i].sourceRotated, want[i].sourceRotated);
        EXPECT_EQ(got[i].fontSize, want[i].fontSize);
        EXPECT_EQ(got[i].outlineWidth, want[i].outlineWidth);
        EXPECT_EQ(got[i].lineWidth, want[i].lineWidth);
    }
    EXPECT_EQ(got[1].border, HeadlessRenderer::DrawFields().border);
    AutoreleasePool::instance().drain();  // the texture goes
}

// A stand-in records the border line the desktop draws: none for the roles painted without one
// (a readability check would see a line crossing every text over an effect or a backdrop).
TEST(HeadlessRendererTest, StandInsRecordOnlyTheBorderLinesTheyDraw) {
    const struct {
        StandInRole role;
        bool lined;
    } cases[] = {{StandInRole::Panel, true},       {StandInRole::Button, true},   {StandInRole::Effect, false},
                 {StandInRole::Background, false}, {StandInRole::Overlay, false}, {StandInRole::FramePiece, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        StandInLook look;
        look.size = Size(40, 40);
        look.role = c.role;
        const StandInPaint paint = StandInPaint::of(look, Color4B::WHITE, "art");
        HeadlessRenderer r;
        r.beginFrame({1920, 1080});
        r.drawStandIn(AffineTransform(), Rect(0, 0, 40, 40), paint);
        r.endFrame();
        ASSERT_EQ(r.lastFrame().size(), 1u);
        EXPECT_EQ(r.lastFrame()[0].border.a > 0, c.lined);
        EXPECT_EQ(paint.borderPixels > 0, c.lined);
    }
}

// A backend with no batches of its own: every draw goes to a recorder, quads one by one, so a
// batch takes the renderer's general path.
class OneByOne final : public Renderer {
public:
    explicit OneByOne(HeadlessRenderer& to) : to_(to) {}
    void beginFrame(const Size& size) override { to_.beginFrame(size); }
    void endFrame() override { to_.endFrame(); }
    void fillRect(const AffineTransform& w, const Rect& r, const Color4B& c) override { to_.fillRect(w, r, c); }
    void drawQuad(const AffineTransform& w, const TexturedQuad& q) override { to_.drawQuad(w, q); }
    void drawLine(const AffineTransform& w, const Vec2& a, const Vec2& b, float width, const Color4B& c) override {
        to_.drawLine(w, a, b, width, c);
    }
    void drawText(const AffineTransform& w, const TextRun& run) override { to_.drawText(w, run); }
    void drawStandIn(const AffineTransform& w, const Rect& r, const StandInPaint& p) override { to_.drawStandIn(w, r, p); }
    void drawSkeletonStandIn(const AffineTransform& w, const Rect& r, const SkeletonStandInPaint& p) override {
        to_.drawSkeletonStandIn(w, r, p);
    }
    void pushClip(const AffineTransform& w, const Rect& r) override { to_.pushClip(w, r); }
    void popClip() override { to_.popClip(); }

private:
    HeadlessRenderer& to_;
};

// Quads drawn as batches, among other draws, are recorded as the same quads drawn one by one,
// also in a later frame with fewer of them: batches given whole or placed where the recorder
// keeps them, by the recorder or by the general path.
TEST(HeadlessRendererTest, ABatchOfQuadsRecordsAsTheQuadsOneByOne) {
    Texture2D* texture = Texture2D::create("Particle/fire.png", "", Size(8, 8), PixelFormat::RGBA8888);
    TexturedQuad look;
    look.texture = texture;
    look.source = Rect(0, 0, 8, 8);
    look.blend = BlendFunc::ADDITIVE;
    TexturedQuad plain;  // no picture
    const std::vector<QuadPlacement> placements = {
        {AffineTransform::translation(1, 2), Rect(-1, -1, 2, 2), Color4B{10, 20, 30, 40}},
        {AffineTransform::rotationClockwise(30), Rect(-3, -3, 6, 6), Color4B{50, 60, 70, 80}},
        {AffineTransform::scaling(2, 3), Rect(-5, -5, 10, 10), Color4B{90, 100, 110, 120}},
    };
    const std::span<const QuadPlacement> all(placements);
    const Rect fill(0, 0, 4, 4);
    // Each frame as batches and as single quads: its placements split into two batches of the
    // two looks, with a fill between them.
    enum class Way { Single, Whole, Placed };
    auto drawFrame = [&](Renderer& r, std::span<const QuadPlacement> first, std::span<const QuadPlacement> second,
                         Way way) {
        r.beginFrame({1920, 1080});
        auto quads = [&](const TexturedQuad& quadLook, std::span<const QuadPlacement> some) {
            switch (way) {
            case Way::Whole: r.drawQuads(quadLook, some); return;
            case Way::Placed:
                r.placeQuads(quadLook, some.size(), QuadPlacerOf([some](std::span<QuadPlacement> into) {
                                 ASSERT_EQ(into.size(), some.size());
                                 std::copy(some.begin(), some.end(), into.begin());
                             }));
                return;
            case Way::Single:
                for (const QuadPlacement& p : some) {
                    TexturedQuad quad = quadLook;
                    quad.dest = p.dest;
                    quad.color = p.color;
                    r.drawQuad(p.world, quad);
                }
                return;
            }
        };
        quads(look, first);
        if (way == Way::Placed) {
            r.placeQuads(look, 0, QuadPlacerOf([](std::span<QuadPlacement>) {}));
        } else {
            r.drawQuads(look, {});
        }
        r.fillRect(AffineTransform(), fill, Color4B::WHITE);
        quads(plain, second);
        r.endFrame();
    };
    auto expectSame = [](const HeadlessRenderer& batched, const HeadlessRenderer& single, std::size_t quads) {
        ASSERT_EQ(batched.lastFrame().size(), single.lastFrame().size());
        EXPECT_EQ(batched.lastFrameOf("quad").size(), quads);
        for (std::size_t i = 0; i < single.lastFrame().size(); ++i) {
            SCOPED_TRACE(i);
            const auto& b = batched.lastFrame()[i];
            const auto& s = single.lastFrame()[i];
            EXPECT_EQ(b.kind, s.kind);
            EXPECT_EQ(b.text, s.text);
            EXPECT_EQ(b.world, s.world);
            EXPECT_EQ(b.rect, s.rect);
            EXPECT_EQ(b.color, s.color);
            EXPECT_EQ(b.source, s.source);
            EXPECT_EQ(b.blend, s.blend);
            EXPECT_EQ(b.textureStandIn, s.textureStandIn);
        }
        EXPECT_EQ(batched.totalDraws(), single.totalDraws());
    };
    struct Case {
        const char* name;
        bool generalPath;
        Way way;
    };
    const Case cases[] = {{"whole", false, Way::Whole},
                          {"placed", false, Way::Placed},
                          {"whole, general path", true, Way::Whole},
                          {"placed, general path", true, Way::Placed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRenderer batched, single;
        OneByOne general(batched);
        Renderer& r = c.generalPath ? static_cast<Renderer&>(general) : batched;
        drawFrame(r, all.first(2), all.last(1), c.way);
        drawFrame(single, all.first(2), all.last(1), Way::Single);
        expectSame(batched, single, 3);
        drawFrame(r, all.last(1), {}, c.way);
        drawFrame(single, all.last(1), {}, Way::Single);
        expectSame(batched, single, 1);
    }
    AutoreleasePool::instance().drain();  // the texture goes
}

}  // namespace
