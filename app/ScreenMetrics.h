#pragma once

#include <string>

#include "engine/Size.h"
#include "engine/Vec2.h"

// A picture file chosen by screen width, with the scale it is drawn at.
struct ArtChoice {
    std::string file;
    float scale = 1;
};

// What every screen derives from the visible size: the screen scale, the wide
// flag that picks full-size art and the aspect class that lifts backgrounds.
struct ScreenMetrics {
    eng::Size winSize;
    float scale = 1;       // visible width / 1920
    bool wide = false;     // visible width at least 1280
    int aspectClass = 0;   // 0 up to 4:3-ish, 1 up to 16:10, 2 wider

    static ScreenMetrics fromVisibleSize(eng::Size visible);
    // 0 when width / height is at most 1.4, 1 at most 1.7, else 2. The ratio is
    // taken in single precision and compared in double, so 1700 x 1000 gives 2.
    static int aspectClassOf(eng::Size visible);

    // The screen base's start-up line with the visible size and the screen scale.
    void logScreenBaseStart() const;

    eng::Vec2 centre() const { return {winSize.width / 2, winSize.height / 2}; }
    // Full-size art at the screen scale on a wide screen, else half-size art at twice it.
    ArtChoice pickArt(const std::string& fullSize, const std::string& halfSize) const;
    ArtChoice logo() const;
    // Bitmap font of floating messages, drawn the same size on every screen.
    ArtChoice messageFont() const;
    // Bitmap font of text-window glyphs (0.65 x scale full-size, 1.3 x scale half-size).
    ArtChoice glyphFont() const;
};
