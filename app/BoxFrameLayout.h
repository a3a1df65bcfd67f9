#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "app/Colour.h"
#include "app/Geometry.h"

// A picture of the box frame: file, anchor, position under the box's root, stretch and z.
struct BoxPiece {
    std::string file;
    Point anchor;
    Point position;
    float scaleX = 1;
    float scaleY = 1;
    int z = 0;
};

// A coloured fill of the box (anchor (0, 1)).
struct BoxFill {
    Point position;
    Size size;
    Rgb colour;
    int z = 0;
};

// The layout of a framed box: eight frame pictures and the header and body fills
// hang below the root's origin (the box spans y from 0 down to -height); the root
// sits inside an outer node so that the box's anchor point lands on the outer node's position.
struct BoxFrameLayout {
    std::vector<BoxPiece> pieces;
    BoxFill header;
    BoxFill body;
    Point rootPosition;

    // pictureSize answers the size of a frame picture (a zero size stretches by 1).
    static BoxFrameLayout make(BoxKind kind, Point anchor, Size size, int headerHeight,
                               const std::function<Size(const std::string&)>& pictureSize);
};
