#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstring>

#include "desktop/SdlFonts.h"
#include "desktop/SystemFont.h"

namespace {

// The word drawn by the face as it is set now; null when nothing is drawn.
SDL_Surface* draw(TTF_Font* font) { return font ? TTF_RenderUTF8_Blended(font, "Wave 가나", SDL_Color{255, 255, 255, 255}) : nullptr; }

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch, static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                        a->w * 4) != 0) {
            return false;
        }
    }
    return true;
}

// One face serves every size and outline: asking for another size rescales it, asking again
// for an earlier size gives that size back, an outline stays through resizing until a request
// without one, and sizes are clamped.
TEST(SdlFontsTest, OneFaceTakesEachRequestedSizeAndOutline) {
    if (SystemFont::path().empty()) GTEST_SKIP() << "no system font";
    ASSERT_EQ(TTF_Init(), 0);
    {
        SdlFonts fonts(SystemFont::path());
        TTF_Font* small = fonts.get(20);
        ASSERT_NE(small, nullptr);
        const int smallHeight = TTF_FontHeight(small);
        TTF_Font* large = fonts.get(40);
        EXPECT_EQ(large, small);
        EXPECT_GT(TTF_FontHeight(large), smallHeight * 3 / 2);
        EXPECT_EQ(TTF_FontHeight(fonts.get(20)), smallHeight);

        TTF_Font* outlined = fonts.get(20, 2);
        EXPECT_EQ(outlined, small);
        EXPECT_EQ(TTF_GetFontOutline(outlined), 2);
        EXPECT_EQ(TTF_GetFontOutline(fonts.get(30, 2)), 2);  // resizing keeps the outline
        EXPECT_EQ(TTF_GetFontOutline(fonts.get(30)), 0);
        EXPECT_EQ(TTF_FontHeight(fonts.get(20)), smallHeight);
        const int largest = TTF_FontHeight(fonts.get(SdlFonts::kMaxPixels));
        EXPECT_EQ(TTF_FontHeight(fonts.get(1000)), largest);
    }
    TTF_Quit();
}

// The shared face, after other sizes and outlines, draws a word as a face opened for it alone.
TEST(SdlFontsTest, ASharedFaceDrawsAsAFreshOne) {
    if (SystemFont::path().empty()) GTEST_SKIP() << "no system font";
    ASSERT_EQ(TTF_Init(), 0);
    {
        struct Setting {
            int pixels, outline;
        };
        const Setting settings[] = {{24, 0}, {24, 3}, {18, 1}, {40, 0}, {24, 0}, {24, 3}};
        SdlFonts shared(SystemFont::path());
        for (const Setting& s : settings) {
            SCOPED_TRACE(std::to_string(s.pixels) + " px, outline " + std::to_string(s.outline));
            SdlFonts fresh(SystemFont::path());
            SDL_Surface* mine = draw(shared.get(s.pixels, s.outline));
            SDL_Surface* theirs = draw(fresh.get(s.pixels, s.outline));
            EXPECT_TRUE(samePixels(mine, theirs));
            SDL_FreeSurface(mine);
            SDL_FreeSurface(theirs);
        }
    }
    TTF_Quit();
}

}  // namespace
