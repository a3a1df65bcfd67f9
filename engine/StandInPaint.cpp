#include "engine/StandInPaint.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/ColorContrast.h"

namespace eng {

namespace {

struct RoleLook {
    StandInShape shape;
    Color4B fill;
    Color4B border;
    float borderPixels;
    bool named;         // writes its caption, or else its file name
    CaptionPlace place;
};

// Dark fills, so the game's mostly light text reads on them; frames light, effects faint.
RoleLook lookOf(StandInRole role) {
    switch (role) {
        case StandInRole::Background: return {StandInShape::Box, {26, 31, 40, 255}, {0, 0, 0, 0}, 0, false, CaptionPlace::Corner};
        case StandInRole::Panel: return {StandInShape::RoundedBox, {16, 22, 32, 232}, {205, 214, 228, 255}, 2, false, CaptionPlace::Centre};
        case StandInRole::FramePiece: return {StandInShape::Box, {150, 164, 186, 255}, {0, 0, 0, 0}, 0, false, CaptionPlace::Centre};
        case StandInRole::Button: return {StandInShape::RoundedBox, {40, 92, 150, 245}, {215, 228, 245, 255}, 2, true, CaptionPlace::Centre};
        case StandInRole::Icon: return {StandInShape::Disc, {64, 94, 126, 240}, {215, 228, 245, 255}, 2, true, CaptionPlace::Centre};
        case StandInRole::UnitBody: return {StandInShape::RoundedBox, {70, 60, 90, 220}, {200, 190, 220, 255}, 1, true, CaptionPlace::Centre};
        case StandInRole::Ground: return {StandInShape::Box, {44, 54, 50, 235}, {96, 112, 104, 255}, 1, false, CaptionPlace::Centre};
        // Glows, sparks and bar trails: their file names would tell a player nothing.
        case StandInRole::Effect: return {StandInShape::RoundedBox, {255, 214, 120, 70}, {0, 0, 0, 0}, 0, false, CaptionPlace::Corner};
        // Nothing at all: a translucent box the size of the screen would cost a blend of every
        // pixel, and the front layer's file name would sit over the field.
        case StandInRole::Overlay: return {StandInShape::Box, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, CaptionPlace::Corner};
        case StandInRole::Shadow: return {StandInShape::RoundedBox, {0, 0, 0, 110}, {0, 0, 0, 0}, 0, false, CaptionPlace::Centre};
        case StandInRole::Plain: break;
    }
    // Nothing else tells what it is: its file name, small.
    return {StandInShape::RoundedBox, {58, 68, 88, 235}, {150, 165, 190, 255}, 1, true, CaptionPlace::Corner};
}

Color4B tinted(const Color4B& base, const Color4B& tint) {
    return {multiplyChannel(base.r, tint.r), multiplyChannel(base.g, tint.g), multiplyChannel(base.b, tint.b), multiplyChannel(base.a, tint.a)};
}

}  // namespace

StandInPaint StandInPaint::of(const StandInLook& look, const Color4B& tint, const std::string& name) {
    StandInPaint paint;
    paint.describe(look, name);
    paint.colour(look, tint);
    return paint;
}

void StandInPaint::describe(const StandInLook& look, const std::string& name) {
    const RoleLook base = lookOf(look.role);
    role = look.role;
    shape = base.shape;
    borderPixels = base.borderPixels;
    place = base.place;
    caption.clear();
    const std::string words = StandIns::text(look.caption);
    if (!words.empty()) {
        caption = words;
        place = CaptionPlace::Centre;
    } else if (base.named) {
        caption = name;
    }
    const bool banded = look.bandTo > look.bandFrom;
    bandFrom = banded ? look.bandFrom : 0;
    bandTo = banded ? look.bandTo : 0;
    labels.clear();
    for (const StandInLabel& label : look.labels) {
        const std::string labelWords = StandIns::text(&label.words);
        if (!labelWords.empty()) labels.push_back({labelWords, label.left, label.bottom, label.right, label.top});
    }
}

void StandInPaint::colour(const StandInLook& look, const Color4B& tint) {
    // The colours follow from the role, the paper, the band and the tint alone. A field of
    // blinking and fading stand-ins asks for the same few again and again, so the last ones
    // are kept in a small table, a slot per key (a newer key takes the slot over).
    struct Kept {
        uint64_t key = 0;  // 0: empty
        Color4B fill, border, band, captionColor, captionOutline;
    };
    static std::array<Kept, 1024> kept;
    const bool banded = look.bandTo > look.bandFrom;
    uint32_t tintBytes;  // the four channels, a byte each
    static_assert(sizeof(Color4B) == sizeof tintBytes);
    std::memcpy(&tintBytes, &tint, sizeof tintBytes);
    const uint64_t key = (uint64_t{1} << 42) | (uint64_t{banded} << 41) | (uint64_t{look.light} << 40) |
                         (uint64_t{static_cast<uint8_t>(look.role)} << 32) | tintBytes;
    Kept& slot = kept[(key * 0x9E3779B97F4A7C15ull) >> 54];
    if (slot.key != key) {
        const RoleLook base = lookOf(look.role);
        // Light art is white paper: black text reads on it, and so do the red and orange words the
        // balloons mark, which a grey paper or one the ground shows through makes faint.
        fill = tinted(look.light ? Color4B{255, 255, 255, 255} : base.fill, tint);
        border = Color4B(base.border.r, base.border.g, base.border.b, multiplyChannel(base.border.a, tint.a));
        band = banded ? tinted(Color4B{30, 32, 40, 235}, tint) : Color4B{0, 0, 0, 0};
        chooseCaptionColors(tint.a);
        slot = {key, fill, border, band, captionColor, captionOutline};
        return;
    }
    fill = slot.fill;
    border = slot.border;
    band = slot.band;
    captionColor = slot.captionColor;
    captionOutline = slot.captionOutline;
}

void StandInPaint::chooseCaptionColors(uint8_t alpha) {
    // Judged on the fill as it shows over dark ground, where stand-ins mostly lie.
    const Color4B shown = ColorContrast::blend(fill, Color4B{20, 24, 32, 255});
    const bool light = ColorContrast::luminance(shown) > 0.35f;
    captionColor = light ? Color4B{16, 20, 28, alpha} : Color4B{244, 246, 250, alpha};
    captionOutline = light ? Color4B{255, 255, 255, multiplyChannel(150, alpha)} : Color4B{0, 0, 0, multiplyChannel(170, alpha)};
}

}  // namespace eng
