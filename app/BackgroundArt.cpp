/*
 * Turns a zone and the screen metrics into file names and positions, without loading anything or
 * touching a node.
 */
#include "app/BackgroundArt.h"

#include <cstdio>

std::string BackgroundArt::zoneStem(BGType zone) {
    switch (zone) {
        case BGForest2: return "ObbImg/BG/bg_forest_02";
        case BGDungeon: return "ObbImg/BG/bg_dun_01";
        case BGDesert: return "ObbImg/BG/bg_desert_01";
        case BGCity: return "ObbImg/BG/bg_city_01";
        case BGFactory: return "ObbImg/BG/bg_fac_01";
        default: return "ObbImg/BG/bg_forest_01";
    }
}

BackgroundArt BackgroundArt::forZone(BGType zone, const ScreenMetrics& metrics) {
    BackgroundArt art;
    if (zone != BGNone) {
        const std::string stem = zoneStem(zone);
        art.backFile = stem + "_bk.jpg";
        art.frontFile = stem + "_fr.png";
    }
    // All offsets below are multiples of the screen scale, so the layout keeps its proportions.
    const float s = metrics.scale;
    art.scale = 2 * s;
    art.backOffset = metrics.centre();
    art.parallaxPosition = {0, metrics.aspectClass == 2 ? -24 * s : 0};
    float lift = 0;
    if (metrics.aspectClass == 1) lift = 26 * s;
    if (metrics.aspectClass == 2) lift = 88 * s;
    // Centres art drawn 1920 s wide and 1440 s high, then lifts it. On a 1024 x 768 window with s
    // = 0.5 and aspect class 1: x = 512 - 480 = 32, y = 384 - 360 + 13 = 37.
    art.upperPosition = {metrics.winSize.width / 2 - 960 * s, metrics.winSize.height / 2 - 720 * s + lift};
    return art;
}

std::string BackgroundArt::loadingImageFile(int n) {
    char name[64];
    std::snprintf(name, sizeof name, "ObbImg/UI/loading/nowloading_%02d.png", n);
    return name;
}
