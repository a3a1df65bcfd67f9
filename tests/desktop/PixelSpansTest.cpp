#include <gtest/gtest.h>

#include <vector>

#include "desktop/PixelSpans.h"

namespace {

// How often each pixel of a w x h area is covered; -1 marks a span outside it.
std::vector<int> coverage(const std::vector<SDL_Rect>& spans, int w, int h) {
    std::vector<int> count(w * h, 0);
    for (const SDL_Rect& s : spans) {
        for (int y = s.y; y < s.y + s.h; ++y) {
            for (int x = s.x; x < s.x + s.w; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) return {-1};
                ++count[y * w + x];
            }
        }
    }
    return count;
}

struct Case {
    int w, h, radius, border;
};
const Case kCases[] = {{40, 30, 0, 1}, {40, 30, 6, 2}, {200, 100, 12, 2}, {13, 9, 12, 1},
                       {24, 24, 12, 3}, {5, 60, 4, 4},  {300, 7, 3, 2},    {64, 64, 32, 6}};

// A box fills each pixel at most once, stays in its bounds and is square only where its
// radius says; its border and the box inside the border make up exactly the box.
TEST(PixelSpansTest, BoxesAndRingsCoverEachPixelOnce) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " r" << c.radius << " b" << c.border);
        const SDL_Rect box{0, 0, c.w, c.h};
        std::vector<SDL_Rect> whole, ring, inside;
        PixelSpans::roundedBox(box, c.radius, whole);
        PixelSpans::roundedRing(box, c.radius, c.border, ring);
        const int r = std::min(c.radius, std::min(c.w, c.h) / 2);
        PixelSpans::roundedBox({c.border, c.border, c.w - 2 * c.border, c.h - 2 * c.border}, std::max(0, r - c.border), inside);
        const std::vector<int> filled = coverage(whole, c.w, c.h);
        ring.insert(ring.end(), inside.begin(), inside.end());
        const std::vector<int> parts = coverage(ring, c.w, c.h);
        ASSERT_EQ(filled.size(), static_cast<std::size_t>(c.w * c.h));
        ASSERT_EQ(parts.size(), filled.size());
        for (int i = 0; i < c.w * c.h; ++i) {
            ASSERT_LE(filled[i], 1) << "pixel " << i % c.w << "," << i / c.w;
            ASSERT_EQ(parts[i], filled[i]) << "pixel " << i % c.w << "," << i / c.w;
        }
        EXPECT_EQ(filled[(c.h / 2) * c.w + c.w / 2], 1);    // the middle
        EXPECT_EQ(filled[0], r >= 2 ? 0 : 1);                // the corner, cut when rounded
        EXPECT_EQ(filled[(c.h / 2) * c.w], 1);               // the middle of a side
    }
}

TEST(PixelSpansTest, EmptyBoxesGiveNothing) {
    std::vector<SDL_Rect> spans;
    PixelSpans::roundedBox({5, 5, 0, 10}, 3, spans);
    PixelSpans::roundedRing({5, 5, 10, 0}, 3, 1, spans);
    PixelSpans::roundedRing({5, 5, 10, 10}, 3, 0, spans);
    EXPECT_TRUE(spans.empty());
}

}  // namespace
