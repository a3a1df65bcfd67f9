#pragma once

#include <string>

#include "app/AppTypes.h"
#include "app/ScreenMetrics.h"
#include "engine/Vec2.h"

// Files and placement of a screen's two-layer background and of the loading
// pictures; the screen base builds its nodes from this.
struct BackgroundArt {
    std::string backFile;    // empty: the layer is an empty sprite (zone 0)
    std::string frontFile;   // empty: the layer is an empty sprite (zone 0)
    float scale = 1;         // background art is half-size: twice the screen scale
    eng::Vec2 backOffset;        // offset of the back layer inside the parallax node
    eng::Vec2 parallaxPosition;  // position of the parallax node on the layer
    eng::Vec2 upperPosition;     // position of the front layer (anchor 0, 0)

    // Zones outside 1..6 draw forest 1; zone 0 loads no picture.
    static BackgroundArt forZone(BGType zone, const ScreenMetrics& metrics);
    // "ObbImg/BG/bg_forest_01" and the other stems; forest 1 for unknown zones.
    static std::string zoneStem(BGType zone);
    // Loading picture number n (0..2 in use).
    static std::string loadingImageFile(int n);
};
