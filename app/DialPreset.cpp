/*
 * Turns a preset number and the screen's measurements into the complete settings of one text
 * window. A constant table holds the settings every preset has, and a switch afterwards adds what
 * only some presets need, such as an origin, a colour or a bounce. No state is kept: each call of
 * forType looks up a row, scales its sizes and returns a new value. The frame offset is worked out
 * separately, because it depends on the font size, which can still change after the preset is
 * applied.
 */
#include "app/DialPreset.h"

#include <iterator>

namespace {

// How a preset's box is given: scaled design units, fractions of the visible
// size, or the width as a fraction of the screen and the height in font sizes.
enum class BoxRule { Scaled, ScreenFraction, ScreenWidthFontLines };

struct PresetRow {
    DialType type;
    int font;
    BoxRule boxRule;
    float boxW;
    float boxH;
    bool outline;
    bool typing;
    float interval;
    bool fade;
    // Also counts where fade is false: DialogPlayback then shows glyphs without a fade, but still
    // uses this time for the closing fade and for the length of its pauses.
    float fadeTime;
    bool repeat;
    DialFrame frame;
};

// The second switch in forType has no case for this value, so an unknown preset gets nothing
// beyond its table row.
constexpr DialType kDefaultRow = -1;
using B = BoxRule;
using F = DialFrame;

// clang-format off
constexpr PresetRow kRows[] = {
    //  type font box rule                  w      h     outline typing interval fade  fadeTime repeat frame
    {   0,  56, B::ScreenWidthFontLines,  0.85f, 3,    true,  true,  0.04f,  false, 0,      false, F::BottomStrip},
    {   1,  56, B::ScreenFraction,        0.6f,  0.5f, false, true,  0.09f,  true,  0.2f,   false, F::None},
    {   2,  48, B::Scaled,                960,   70,   true,  false, 0.05f,  true,  0.15f,  false, F::None},
    {   3,  48, B::Scaled,                960,   70,   false, true,  0.05f,  true,  0.15f,  true,  F::None},
    {   4,  32, B::Scaled,                960,   70,   true,  false, 0.05f,  true,  0.15f,  false, F::None},
    {   5,  32, B::Scaled,                480,   70,   false, false, 0.05f,  true,  0.15f,  false, F::None},
    {   6,  32, B::Scaled,                480,   140,  false, true,  0.05f,  true,  0.15f,  true,  F::None},
    {   7,  48, B::Scaled,                840,   200,  false, false, 0.05f,  false, 0.15f,  false, F::None},
    {   8,  32, B::Scaled,                392,   92,   false, true,  0.05f,  true,  0.15f,  true,  F::None},
    {   9,  44, B::Scaled,                400,   80,   false, false, 0.05f,  false, 0.15f,  false, F::StageSecondBox},
    {  11,  56, B::Scaled,                500,   70,   false, false, 0.1f,   false, 0,      false, F::Balloon},
    {  12,  56, B::Scaled,                500,   70,   false, false, 0.1f,   false, 0,      false, F::TintedBalloon},
    {  13,  44, B::Scaled,                960,   200,  true,  false, 0.05f,  false, 0.15f,  false, F::None},
    {  14,  64, B::ScreenFraction,        0.6f,  0.5f, true,  false, 0,      false, 0,      false, F::MapTitle},
    {  15,  44, B::Scaled,                960,   70,   true,  false, 0,      false, 0,      false, F::VersusLeft},
    {  16,  44, B::Scaled,                960,   70,   true,  false, 0,      false, 0,      false, F::VersusRight},
    {  19,  40, B::Scaled,                300,   70,   false, true,  0.05f,  false, 0.15f,  false, F::Balloon},
    {  20,  32, B::Scaled,                300,   70,   true,  true,  0.05f,  false, 0.15f,  false, F::Balloon},
    {  21,  40, B::Scaled,                300,   70,   false, true,  0.05f,  false, 0.3f,   false, F::Balloon},
    {  22,  32, B::Scaled,                300,   70,   true,  true,  0.05f,  false, 0.3f,   false, F::Balloon},
    {  23,  56, B::Scaled,                500,   70,   false, false, 0,      false, 0,      false, F::Balloon},
    { kDefaultRow, 56, B::ScreenFraction, 0.9f,  0.2f, false, true,  0.1f,   false, 0,      false, F::None},
};
// clang-format on

const PresetRow& rowFor(DialType type) {
    for (const PresetRow& row : kRows) {
        if (row.type == type) return row;
    }
    // Numbers without a row, such as 10, 17 and 18, end up here, so the default row must stay last
    // in the table.
    return kRows[std::size(kRows) - 1];
}

}  // namespace

DialPreset DialPreset::forType(DialType type, const ScreenMetrics& metrics) {
    const float s = metrics.scale;
    const float W = metrics.winSize.width;
    const float H = metrics.winSize.height;
    const PresetRow& row = rowFor(type);

    DialPreset p;
    // The number asked for is kept, not the row's: forType(10) returns type 10 with the default
    // row's settings.
    p.type = type;
    // The cast drops the fraction: at scale 0.8 a font of 44 becomes 35, from 35.2. This must come
    // before the box, because one box rule multiplies the truncated size.
    p.fontSize = static_cast<int>(static_cast<float>(row.font) * s);
    switch (row.boxRule) {
        case BoxRule::Scaled: p.boxSize = {row.boxW * s, row.boxH * s}; break;
        case BoxRule::ScreenFraction: p.boxSize = {row.boxW * W, row.boxH * H}; break;
        // For preset 0 at scale 0.8 the font is 44, from 44.8, so the height is 3 * 44 = 132.
        case BoxRule::ScreenWidthFontLines: p.boxSize = {row.boxW * W, row.boxH * static_cast<float>(p.fontSize)}; break;
    }
    p.outline = row.outline;
    p.typing = row.typing;
    p.typingInterval = row.interval;
    p.fade = row.fade;
    p.fadeTime = row.fadeTime;
    p.repeat = row.repeat;
    p.frame = row.frame;

    // The settings the table's "other" column gives.
    switch (row.type) {
        // 0.075 is half of what the row's box width of 0.85 leaves of the screen, which gives
        // equal margins on both sides.
        case 0: p.textOrigin = {0.075f * W, 118 * s}; break;
        case 1: p.textOrigin = {W / 2, H / 2}; p.alignment = AlignCentre; break;
        case 5: p.textColour = {232, 208, 96}; break;
        case 6: p.textColour = {200, 195, 174}; break;
        case 7: p.textOrigin = {W / 2, H / 2 + 60 * s}; break;
        case 9: p.alignment = AlignCentre; break;
        case 11: p.textColour = {0, 0, 0}; break;
        case 14: p.textOrigin = {80 * s, H - 120 * s}; break;
        case 16: p.alignment = AlignRight; break;
        case 19: p.bounce = true; p.pagePauseLength = 8; p.textColour = {69, 53, 38}; break;
        case 20: p.bounce = true; p.pagePauseLength = 8; p.systemFont = false; break;
        case 21:
            p.bounce = true; p.holdLength = 20; p.pagePauseLength = 8; p.singleLabel = true;
            p.textColour = {69, 53, 38};
            break;
        case 22:
            p.bounce = true; p.holdLength = 20; p.pagePauseLength = 8; p.systemFont = false; p.singleLabel = true;
            break;
        case 23: p.textColour = {0, 0, 0}; break;
        default: break;
    }
    return p;
}

// The frame builders for balloons and versus boxes subtract this offset from the text origin, so a
// negative value moves the frame towards larger x and y.
eng::Vec2 DialPreset::frameOffsetFor(DialType type, int fontSize, bool singleLabel) {
    const auto f = static_cast<float>(fontSize);
    switch (type) {
        case 11: case 12: case 23: return {-0.2f * f, -0.6f * f};
        case 15: return {f, 0};
        case 16: return {-f, 0};
        // Presets 21 and 22 set singleLabel in forType, 19 and 20 do not: at font size 40 preset
        // 21 gets {-8, -24} and preset 19 gets {-8, -28}.
        case 19: case 20: case 21: case 22: return {-0.2f * f, singleLabel ? -0.6f * f : -0.7f * f};
        default: return {0, 0};
    }
}
