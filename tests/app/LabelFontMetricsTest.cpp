#include <gtest/gtest.h>

#include "app/LabelFontMetrics.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/TextMetrics.h"
#include "tests/engine/MediaFixture.h"

using namespace eng;

namespace {

class LabelFontMetricsTest : public MediaFixture {
protected:
    // A one-page bitmap font with 'A', 'B' and the space, kerned between A and B.
    void writeFont() {
        writeFile("Font/bf_fhd.fnt",
                  "common lineHeight=40 base=32 scaleW=128 scaleH=128 pages=1 packed=0\n"
                  "page id=0 file=\"bf_fhd_0.png\"\n"
                  "char id=65 x=0 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22 page=0\n"
                  "char id=66 x=20 y=0 width=18 height=30 xoffset=0 yoffset=2 xadvance=19 page=0\n"
                  "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0\n"
                  "kerning first=65 second=66 amount=-2\n");
        writePng("Font/bf_fhd_0.png", 128, 128);
    }
    const LabelFontMetrics& fonts = LabelFontMetrics::shared();
};

// Measures installed for the life of the guard.
class InstalledMetrics final {
public:
    explicit InstalledMetrics(const TextMetrics& metrics) { TextMetrics::install(&metrics); }
    ~InstalledMetrics() { TextMetrics::install(nullptr); }
    InstalledMetrics(const InstalledMetrics&) = delete;
    InstalledMetrics& operator=(const InstalledMetrics&) = delete;
};

// Each answer is the content size of the label it stands for: system font at two sizes
// (asked twice, the second from the cache), the bitmap font with its page, and a bitmap
// font whose file is missing.
TEST_F(LabelFontMetricsTest, AnswersWhatALabelOfTheTextMeasures) {
    writeFont();
    for (const char* text : {"A", " ", "\xED\x95\x9C", "AB", "A\nBB", "A?B", ""}) {
        for (float size : {10.0f, 37.5f}) {
            const Size label = Label::createWithSystemFont(text, "Arial", size)->getContentSize();
            EXPECT_EQ(fonts.systemLabelSize(text, size), label) << text << " at " << size;
            EXPECT_EQ(fonts.systemLabelSize(text, size), label) << text << " at " << size;
        }
        for (const char* file : {"Font/bf_fhd.fnt", "Font/bf_hd.fnt"}) {
            EXPECT_EQ(fonts.bitmapLabelSize(text, file), LabelBMFont::create(text, file)->getContentSize())
                << text << " in " << file;
        }
    }
    EXPECT_EQ(fonts.bitmapLabelSize("AB", "Font/bf_fhd.fnt"), Size(39, 40));  // 22 - 2 (kerning) + 19
    EXPECT_EQ(fonts.systemLabelSize("A", 0), Size());
}

TEST_F(LabelFontMetricsTest, CachedCharactersFollowNewlyInstalledMetrics) {
    struct Wide final : TextMetrics {
        float lineWidth(const std::string& line, const std::string&, float) const override { return 100.0f * line.size(); }
        float lineHeight(const std::string&, float) const override { return 7; }
    } wide;
    EXPECT_EQ(fonts.systemLabelSize("a", 10), Size(6, 12));
    {
        const InstalledMetrics installed(wide);
        EXPECT_EQ(fonts.systemLabelSize("a", 10), Size(100, 7));
    }
    EXPECT_EQ(fonts.systemLabelSize("a", 10), Size(6, 12));
}

}  // namespace
