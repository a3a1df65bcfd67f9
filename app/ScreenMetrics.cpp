/*
 * Turns the visible size into the values screens lay themselves out by, then uses them to choose
 * between full-size and half-size art. The pickers read just the wide flag and the scale, so
 * fromVisibleSize has to fill the struct first; a default struct picks half-size art at scale 2.
 */
#include "app/ScreenMetrics.h"

#include "engine/Log.h"

ScreenMetrics ScreenMetrics::fromVisibleSize(eng::Size visible) {
    ScreenMetrics m;
    m.winSize = visible;
    m.scale = visible.width / 1920.0f;
    m.wide = !(visible.width < 1280.0f);
    m.aspectClass = aspectClassOf(visible);
    return m;
}

int ScreenMetrics::aspectClassOf(eng::Size visible) {
    const float ratio = visible.width / visible.height;
    if (static_cast<double>(ratio) <= 1.4) return 0;
    if (static_cast<double>(ratio) <= 1.7) return 1;
    return 2;
}

ArtChoice ScreenMetrics::pickArt(const std::string& fullSize, const std::string& halfSize) const {
    if (wide) return {fullSize, scale};
    // At a visible width of 960 the scale is 0.5, so half-size art is drawn at 1.0.
    return {halfSize, 2 * scale};
}

ArtChoice ScreenMetrics::logo() const { return pickArt("UI/BI/BI_fhd.png", "UI/BI/BI_hd.png"); }

ArtChoice ScreenMetrics::messageFont() const { return pickArt("Font/bf_fhd.fnt", "Font/bf_hd.fnt"); }

ArtChoice ScreenMetrics::glyphFont() const {
    if (wide) return {"Font/bf_fhd.fnt", 0.65f * scale};
    return {"Font/bf_hd.fnt", 1.3f * scale};
}

void ScreenMetrics::logScreenBaseStart() const {
    eng::log("BaseLayer_init : winSize - width:%d, height:%d retina:%f", static_cast<int>(winSize.width),
             static_cast<int>(winSize.height), static_cast<double>(scale));
}
