/*
 * Works out where the pieces of a framed box go without creating any node. The corner pictures
 * keep their size, the edges are stretched to the box's width or height, and the two fills are
 * inset by half a corner so that the frame overlaps their rims. Picture sizes come from the
 * caller's function. The stretching addresses parts by index, so the order of the list matters.
 */
#include "app/BoxFrameLayout.h"

#include "app/AppUtils.h"

BoxFrameLayout BoxFrameLayout::make(BoxKind kind, eng::Vec2 anchor, eng::Size size, int headerHeight,
                                    const std::function<eng::Size(const std::string&)>& pictureSize) {
    const std::string folder = "UI/Box/00";
    const float W = size.width;
    const float H = size.height;
    const auto file = [&folder](const char* name) { return folder + name; };

    BoxFrameLayout box;
    // clang-format off
    box.parts = {
        {file("/boxP_LU.png"), {0, 1}, {0, 0},  1, 1, 2},
        {file("/boxP_RU.png"), {1, 1}, {W, 0},  1, 1, 2},
        {file("/boxP_LD.png"), {0, 0}, {0, -H}, 1, 1, 2},
        {file("/boxP_RD.png"), {1, 0}, {W, -H}, 1, 1, 2},
        {file("/boxP_U.png"),  {0, 1}, {0, 0},  1, 1, 1},
        {file("/boxP_D.png"),  {0, 0}, {0, -H}, 1, 1, 1},
        {file("/boxP_L.png"),  {0, 1}, {0, 0},  1, 1, 1},
        {file("/boxP_R.png"),  {1, 1}, {W, 0},  1, 1, 1},
    };
    // clang-format on
    box.parts[4].scaleX = AppUtils::stretchScale(W, pictureSize(box.parts[4].file).width);
    box.parts[5].scaleX = AppUtils::stretchScale(W, pictureSize(box.parts[5].file).width);
    box.parts[6].scaleY = AppUtils::stretchScale(H, pictureSize(box.parts[6].file).height);
    box.parts[7].scaleY = AppUtils::stretchScale(H, pictureSize(box.parts[7].file).height);

    // Half a corner's width, cut to a whole number: a picture 25 wide gives 12.
    const float c = static_cast<float>(static_cast<int>(pictureSize(box.parts[0].file).width / 2));
    const auto header = static_cast<float>(headerHeight);
    eng::Color3B headerColour;
    eng::Color3B bodyColour;
    AppUtils::getBoxColours(kind, headerColour, bodyColour);
    box.header = {{c, -c}, {W - 2 * c, header}, headerColour, 0};
    // With H = 200, c = 12 and a header of 40, the body starts at -52 and is 136 high, ending at
    // -188, which is c above the bottom edge.
    box.body = {{c, -c - header}, {W - 2 * c, H - 2 * c - header}, bodyColour, -1};
    // For a 500 x 200 box, anchor (0.5, 0.5) gives (-250, 100), which puts the box's middle on the
    // outer node.
    box.rootPosition = {-W * anchor.x, H * (1 - anchor.y)};
    return box;
}
