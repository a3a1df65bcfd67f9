/*
 * Checks the geometry that BoxFrameLayout::make works out for a framed box: eight border parts, a
 * header fill, a body fill and the root position. Picture sizes come from a callback, so fixed
 * sizes stand in for textures and each value can be worked out by hand. Positions count from the
 * top-left corner, with y negative downwards.
 */
#include <gtest/gtest.h>

#include "app/BoxFrameLayout.h"

namespace {

// Corner pictures 20 x 20, edges 10 x 10.
eng::Size pictures(const std::string& file) {
    if (file.find("boxP_LU") != std::string::npos) return {20, 20};
    return {10, 10};
}

TEST(BoxFrameLayout, PartsFillsAndAnchor) {
    const BoxFrameLayout box = BoxFrameLayout::make(BoxBlue, {1, 1}, {500, 200}, 40, pictures);
    ASSERT_EQ(box.parts.size(), 8u);
    EXPECT_EQ(box.parts[0].file, "UI/Box/00/boxP_LU.png");
    EXPECT_EQ(box.parts[3].position, (eng::Vec2{500, -200}));
    // 500 / 10 = 50 across, and 200 / 10 = 20 down for the right edge.
    EXPECT_FLOAT_EQ(box.parts[4].scaleX, 50);  // top edge stretched to the width
    EXPECT_FLOAT_EQ(box.parts[7].scaleY, 20);  // right edge stretched to the height
    EXPECT_EQ(box.header.position, (eng::Vec2{10, -10}));
    EXPECT_EQ(box.header.size, (eng::Size{480, 40}));
    EXPECT_EQ(box.header.colour, (eng::Color3B{35, 70, 105}));
    EXPECT_EQ(box.body.position, (eng::Vec2{10, -50}));
    // The height is 200 less 10 at top and bottom and the 40 of the header, which leaves 140.
    EXPECT_EQ(box.body.size, (eng::Size{480, 140}));
    EXPECT_EQ(box.body.z, -1);
    // Anchor (1, 1): the top-right corner lands on the outer node's position.
    EXPECT_EQ(box.rootPosition, (eng::Vec2{-500, 0}));
    const eng::Vec2 topRight{box.rootPosition.x + box.parts[1].position.x, box.rootPosition.y + box.parts[1].position.y};
    EXPECT_EQ(topRight, (eng::Vec2{0, 0}));
    EXPECT_EQ(BoxFrameLayout::make(BoxDark, {0, 0}, {500, 200}, 0, pictures).rootPosition, (eng::Vec2{0, 200}));
}

TEST(BoxFrameLayout, PicturesWithoutSizeAreNotDividedBy) {
    // Dividing by a zero size would make the scales infinite, so they must stay 1.
    const BoxFrameLayout box = BoxFrameLayout::make(BoxDark, {0.5f, 0.5f}, {300, 100}, 0,
                                                    [](const std::string&) { return eng::Size{0, 0}; });
    for (const BoxPart& part : box.parts) {
        EXPECT_FLOAT_EQ(part.scaleX, 1);
        EXPECT_FLOAT_EQ(part.scaleY, 1);
    }
    EXPECT_EQ(box.header.position, (eng::Vec2{0, 0}));
}

}  // namespace
