#pragma once

#include "app/AppTypes.h"
#include "app/ScreenMetrics.h"
#include "engine/Color3B.h"
#include "engine/Color4B.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

// The frame drawn behind a text window's text.
enum class DialFrame { None, BottomStrip, StageSecondBox, Balloon, TintedBalloon, MapTitle, VersusLeft, VersusRight };

// The settings a text-window preset fixes: font, box, typing, fades, timing,
// colours, alignment, origin and frame. Sizes are already multiplied by the screen scale.
struct DialPreset {
    DialType type = 1;
    int fontSize = 0;
    eng::Size boxSize;
    bool outline = false;
    bool typing = false;
    float typingInterval = 0;
    bool fade = false;
    float fadeTime = 0;
    bool repeat = false;
    int holdLength = 60;
    int pagePauseLength = 25;
    eng::Vec2 textOrigin;
    LbAlignType alignment = AlignLeft;
    bool systemFont = true;
    bool singleLabel = false;
    bool bounce = false;
    eng::Color3B textColour{255, 255, 255};
    eng::Color4B outlineColour{0, 0, 0, 130};
    DialFrame frame = DialFrame::None;

    // Presets 0..9, 11..16 and 19..23; any other value gives the default row.
    static DialPreset forType(DialType type, const ScreenMetrics& metrics);
    // Offset of the frame against the text origin, taken at the start of every text.
    static eng::Vec2 frameOffsetFor(DialType type, int fontSize, bool singleLabel);
    // Glyph outline thickness of outlined system-font text.
    static int outlineWidth(const ScreenMetrics& metrics) { return static_cast<int>(8 * metrics.scale); }
};
