#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "desktop/SdlFonts.h"
#include "desktop/SdlTextCache.h"
#include "desktop/SystemFont.h"

namespace {

// A text cache on a software renderer with the system font; skipped without one.
class SdlTextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SystemFont::path().empty()) GTEST_SKIP() << "no system font";
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        fonts = std::make_unique<SdlFonts>(SystemFont::path());
        cache = std::make_unique<SdlTextCache>(sdl, *fonts);
    }
    void TearDown() override {
        if (!cache) return;
        cache.reset();
        fonts.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    // A large word: about 1.5 MB of picture at the largest size.
    SdlTextCache::Entry* word(const std::string& text) {
        SdlTextCache::Style style;
        style.pixelSize = SdlFonts::kMaxPixels;
        style.color = eng::Color4B{255, 255, 255, 255};
        return cache->get(text, style);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<SdlTextCache> cache;
};

// Words drawn in turn, one a frame, past the bound: the oldest are let go first and the
// pictures stay within the bound; a word drawn again in the last frame is kept.
TEST_F(SdlTextCacheTest, LetsTheLeastRecentlyDrawnGoBeyondItsBound) {
    const std::string words[] = {"WAVE", "READY", "VICTORY", "MOUNT", "BATTLE", "DEFEAT"};
    for (const std::string& w : words) {
        ASSERT_NE(word(w), nullptr);
        if (w == "BATTLE") ASSERT_NE(word("WAVE"), nullptr);  // the first word, drawn again
        cache->endFrame();
        EXPECT_LE(cache->bytes(), SdlTextCache::kKeepBytes) << "after " << w;
    }
    const std::size_t held = cache->size();
    EXPECT_LT(held, std::size(words));
    const std::size_t bytes = cache->bytes();
    word("DEFEAT");  // still held: neither made again nor grown
    word("WAVE");
    EXPECT_EQ(cache->size(), held);
    EXPECT_EQ(cache->bytes(), bytes);
    word("READY");  // let go: made again
    EXPECT_EQ(cache->size(), held + 1);
}

// A frame that draws more than the bound keeps all it drew, so the next frame draws them
// again without making them again; a word not drawn for kKeepFrames frames is let go.
TEST_F(SdlTextCacheTest, KeepsAFramesWordsBeyondItsBoundAndLetsOldOnesGo) {
    const std::string words[] = {"WAVE", "READY", "VICTORY", "MOUNT"};
    for (const std::string& w : words) ASSERT_NE(word(w), nullptr);
    ASSERT_GT(cache->bytes(), SdlTextCache::kKeepBytes);
    cache->endFrame();
    EXPECT_EQ(cache->size(), std::size(words));
    for (uint64_t frame = 0; frame < SdlTextCache::kKeepFrames; ++frame) {
        word("WAVE");
        cache->endFrame();
    }
    EXPECT_EQ(cache->size(), 1u);
}

}  // namespace
