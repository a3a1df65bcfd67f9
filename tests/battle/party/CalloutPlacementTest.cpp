/*
 * Checks the shift that clearShiftFor gives a balloon to bring it off panels, banner and hint.
 * Each table row holds a starting box and the shift expected against the same six obstacles; the
 * loop then applies the returned shift and tests that the box lies on the screen. The second test
 * covers a screen that is wholly taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/party/CalloutPlacement.h"

namespace {

using party_rules::clearShiftFor;

// A 1920 x 1080 field with a game of four's corner panels (580 x 225), the turn banner's plate
// above the middle and a hint at the left; the balloons are 240 x 60.
const eng::Rect kScreen(0, 0, 1920, 1080);
// Boxes are x, y, width, height with y going up, so a top panel runs from 855 to 855 + 225 = 1080,
// the screen's top edge.
const eng::Rect kPanelTopLeft(0, 855, 580, 225);
const eng::Rect kPanelTopRight(1340, 855, 580, 225);
const eng::Rect kPanelBottomLeft(0, 0, 580, 225);
const eng::Rect kPanelBottomRight(1340, 0, 580, 225);
const eng::Rect kBanner(587, 748, 747, 112);
const eng::Rect kHint(58, 391, 300, 130);
const std::vector<eng::Rect> kFourPlayers{kPanelTopLeft, kPanelTopRight, kPanelBottomLeft, kPanelBottomRight,
                                          kBanner, kHint};
// Kept to obstacles but not to the screen's edge: below the panel at 855 a balloon goes to y = 855
// - 10 - 60 = 785, while one past the right edge stops flush at x = 1920 - 240 = 1680.
constexpr float kGap = 10;

eng::Rect balloonAt(float x, float y) { return {x, y, 240, 60}; }

TEST(CalloutPlacementTest, ABalloonMovesTheLeastThatClearsEverythingAndStaysOnScreen) {
    const struct {
        const char* where;
        eng::Rect box;
        eng::Vec2 shift;
    } cases[] = {
        {"open field, untouched", balloonAt(800, 500), {0, 0}},
        {"into the top left panel: down below it", balloonAt(100, 840), {0, -55}},
        {"into the top right panel: down below it", balloonAt(1500, 800), {0, -15}},
        {"under the banner: down below it", balloonAt(800, 760), {0, -82}},
        {"between banner and panel: down below both", balloonAt(450, 800), {0, -122}},
        {"over the bottom left panel: up, nearer than aside", balloonAt(400, 100), {0, 135}},
        {"on the bottom left panel's edge: aside, nearer than up", balloonAt(560, 50), {30, 0}},
        {"over the bottom right panel: up, the shorter way", balloonAt(1400, 200), {0, 35}},
        {"on the hint: down below it", balloonAt(100, 400), {0, -79}},
        {"past the top and left edges, in the top left corner", balloonAt(-100, 1060), {100, -275}},
        {"past the right edge, in the open", balloonAt(1800, 500), {-120, 0}},
        {"past the left edge, in the open", balloonAt(-50, 600), {50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const eng::Vec2 shift = clearShiftFor(c.box, kFourPlayers, kScreen, kGap);
        EXPECT_NEAR(shift.x, c.shift.x, 0.01f);
        EXPECT_NEAR(shift.y, c.shift.y, 0.01f);
        const eng::Rect placed(c.box.origin + shift, c.box.size);
        EXPECT_GE(placed.getMinX(), 0);
        EXPECT_LE(placed.getMaxX(), 1920);
        EXPECT_GE(placed.getMinY(), 0);
        EXPECT_LE(placed.getMaxY(), 1080);
    }
}

// With no place clear of everything, the balloon is still brought inside the screen.
TEST(CalloutPlacementTest, WithNoClearPlaceTheBalloonOnlyComesInsideTheScreen) {
    // The single obstacle is the screen itself, so no shift clears it and only the edge correction
    // remains: y 1050 comes down to 1080 - 60 = 1020.
    const std::vector<eng::Rect> everywhere{kScreen};
    EXPECT_EQ(clearShiftFor(balloonAt(-40, 1050), everywhere, kScreen, kGap), eng::Vec2(40, -30));
    EXPECT_EQ(clearShiftFor(balloonAt(800, 500), everywhere, kScreen, kGap), eng::Vec2(0, 0));
}

}  // namespace
