#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "desktop/SdlFonts.h"
#include "desktop/SystemFont.h"

namespace {

// One face per outline width serves every size: asking for another size rescales it, and
// asking again for an earlier size gives that size back.
TEST(SdlFontsTest, OneFacePerOutlineTakesEachRequestedSize) {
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
        EXPECT_NE(outlined, small);
        EXPECT_EQ(TTF_GetFontOutline(outlined), 2);
        EXPECT_EQ(fonts.get(30, 2), outlined);
        EXPECT_EQ(TTF_GetFontOutline(fonts.get(30, 2)), 2);  // resizing keeps the outline
        const int largest = TTF_FontHeight(fonts.get(SdlFonts::kMaxPixels));
        EXPECT_EQ(TTF_FontHeight(fonts.get(1000)), largest);  // sizes are clamped
    }
    TTF_Quit();
}

}  // namespace
