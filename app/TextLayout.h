#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/AppTypes.h"
#include "app/DialPreset.h"
#include "app/FontMetrics.h"
#include "app/ScreenMetrics.h"
#include "engine/Color3B.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

// What the layout of a text window's text depends on.
struct TextLayoutSettings {
    DialType preset = 1;
    eng::Vec2 origin;            // bottom-left of the first glyph, in the window's coordinates
    eng::Size boxSize;            // wrap width and page height
    int fontSize = 0;
    LbAlignType alignment = AlignLeft;
    bool systemFont = true;  // false: bitmap font
    bool singleLabel = false;
    eng::Color3B textColour{255, 255, 255};
    ScreenMetrics metrics;
};

// One label of the laid-out text: its characters, where it sits and its colour.
struct LaidGlyph {
    std::string text;
    eng::Vec2 position;
    eng::Color3B colour;
    bool startsPage = false;  // the first glyph of a page after the first
};

// The laid-out text: one glyph per character (or one for a single-label text),
// all hidden until revealed, and the style the window builds the labels with.
struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    eng::Vec2 anchor;             // (0, 0) per glyph; (0.5, 0.5) for a single label
    bool systemFont = true;   // system font "Arial" at fontSize, else the bitmap font below
    std::string bitmapFont;   // "Font/bf_fhd.fnt" or "Font/bf_hd.fnt"
    float glyphScale = 1;     // scale of bitmap glyphs
    float measuredWidth = 0;  // width of the text by the measuring pass (0 when it did not run)
    eng::Size boxSize;             // the box after the layout (balloons and versus boxes grow with their text)
    int pageCount = 0;
};

// Lays out a marked-up UTF-8 text the way a text window shows it: colour tags,
// line breaks, word wrap that keeps English words whole, and pages laid over the
// same box. A malformed or truncated text never reads past its end.
class TextLayout final {
public:
    TextLayout() = delete;

    // The settings of a window that shows a preset as it stands.
    static TextLayoutSettings settingsFor(const DialPreset& preset, const ScreenMetrics& metrics);
    static TextLayoutResult layout(std::string_view text, const TextLayoutSettings& settings, const FontMetrics& fonts);
    static constexpr const char* kFontName = "Arial";
};
