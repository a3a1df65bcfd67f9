#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "engine/Color3B.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

// A picture of the box frame: file, anchor, position under the box's root, stretch and z.
struct BoxPart {
    std::string file;
    eng::Vec2 anchor;
    eng::Vec2 position;
    float scaleX = 1;
    float scaleY = 1;
    int z = 0;
};

// A coloured fill of the box (anchor (0, 1)).
struct BoxFill {
    eng::Vec2 position;
    eng::Size size;
    eng::Color3B colour;
    int z = 0;
};

// The layout of a framed box: eight frame pictures and the header and body fills
// hang below the root's origin (the box spans y from 0 down to -height); the root
// sits inside an outer node so that the box's anchor point lands on the outer node's position.
struct BoxFrameLayout {
    std::vector<BoxPart> parts;
    BoxFill header;
    BoxFill body;
    eng::Vec2 rootPosition;

    // pictureSize answers the size of a frame picture (a zero size stretches by 1).
    static BoxFrameLayout make(BoxKind kind, eng::Vec2 anchor, eng::Size size, int headerHeight,
                               const std::function<eng::Size(const std::string&)>& pictureSize);
};
