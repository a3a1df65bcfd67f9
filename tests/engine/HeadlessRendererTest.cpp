#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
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

}  // namespace
