// SkeletonNode without its files: where and how its stand-in draws.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/actions/ColorLerp.h"
#include "engine/skeleton/SkeletonNode.h"

namespace eng {

namespace {

// Only an unknown skeleton or a unit is a figure; the rest are drawn as their shape.
bool drawnAsShape(StandInRole role) { return role != StandInRole::Plain && role != StandInRole::UnitBody; }

}  // namespace

void SkeletonNode::setStandInIdentity(const std::string& name, const Color3B& side, bool artFacesRight) {
    standInName_ = name;
    standInSide_ = side;
    standInArtFacesRight_ = artFacesRight;
    paintStale_ = true;
}

Rect SkeletonNode::getStandInRect() const {
    const Size& size = getContentSize();
    const float bottom = drawnAsShape(standInLook_.role) ? -size.height * 0.5f : 0.0f;
    return Rect(-size.width * 0.5f, bottom, size.width, size.height);
}

const SkeletonStandInPaint& SkeletonNode::standInPaint() const {
    const TrackEntry* current = tracks_.getCurrent(0);
    const TrackEntry* queued = tracks_.getQueued(0);
    const WordsKey words{StandIns::revision(), current ? &current->getAnimation() : nullptr,
                         queued ? &queued->getAnimation() : nullptr};
    const TintKey tint{getDisplayedColor(), getDisplayedOpacity(), opacityModifiesColor_, flipX_};
    const bool wordsChanged = paintStale_ || !(words == paintWords_);
    if (wordsChanged) {
        shownWords_ = lookUpStandInWords();
        paintWords_ = words;
    }
    if (wordsChanged) describeStandInPaint(shownWords_);
    if (wordsChanged || !(tint == paintTint_)) {
        paintTint_ = tint;
        paintStale_ = false;
        colourStandInPaint(shownWords_, tint);
    }
    return paint_;
}

// The words the art carries: its role's or its attachments', then in the animation playing, or in the
// one queued behind a move that only leads into it (a switch's "run" before "on").
SkeletonNode::StandInWordsShown SkeletonNode::lookUpStandInWords() const {
    StandInWordsShown shown;
    auto add = [&shown](const StandInWords* w) {
        const std::string text = StandIns::text(w ? &w->caption : nullptr);
        if (text.empty()) return;
        if (!shown.words.empty()) shown.words += "\n";
        shown.words += text;
    };
    // A role's words stand for the art's own: one art, several buttons.
    const StandInWords* role = standInRole_.empty() ? nullptr : StandIns::wordsFor(name_, standInRole_);
    if (role) {
        add(role);
    } else {
        for (const auto& [slot, standIn] : standInSlots_) add(StandIns::wordsFor(name_, standIn.attachment));
    }
    for (const TrackEntry* entry : {tracks_.getCurrent(0), tracks_.getQueued(0)}) {
        if (!entry) continue;
        if (const StandInWords* w = StandIns::wordsFor(name_, entry->getAnimationName())) {
            add(w);
            if (w->colored) shown.state = w;
            shown.bare = w->bare;
            break;
        }
    }
    return shown;
}

void SkeletonNode::describeStandInPaint(const StandInWordsShown& shown) const {
    SkeletonStandInPaint& paint = paint_;
    StandInLook look = standInLook_;
    if (!shown.words.empty()) look.caption = nullptr;  // its words replace the file's own caption
    paint.shape.describe(look, std::string());
    if (!shown.words.empty()) {
        paint.shape.caption = shown.words;
        paint.shape.place = CaptionPlace::Centre;
    }
    paint.figure = !drawnAsShape(standInLook_.role);
    // Everything but the tint that the colours follow, for the colours kept by key.
    const Color3B state = shown.state ? shown.state->color : Color3B(0, 0, 0);
    const bool banded = standInLook_.bandTo > standInLook_.bandFrom;
    paintLookKey_ = (uint64_t{shown.state != nullptr} << 63) | (uint64_t{shown.bare} << 62) | (uint64_t{banded} << 57) |
                    (uint64_t{standInLook_.light} << 56) | (uint64_t{static_cast<uint8_t>(standInLook_.role)} << 48) |
                    (uint64_t{standInSide_.r} << 40) | (uint64_t{standInSide_.g} << 32) | (uint64_t{standInSide_.b} << 24) |
                    (uint64_t{state.r} << 16) | (uint64_t{state.g} << 8) | state.b;
    if (paint.figure) {
        paint.name = standInName_;
        paint.motion = standInMotionShown_ ? getAnimationName(0) : std::string();
    }
}

void SkeletonNode::colourStandInPaint(const StandInWordsShown& shown, const TintKey& tint) const {
    SkeletonStandInPaint& paint = paint_;
    if (paint.figure) paint.facingLeft = flipX_ == standInArtFacesRight_;
    // The colours follow from the look, the state word, the side and the tint alone. A field of
    // blinking and fading figures asks for the same few again and again, so the last ones are
    // kept in a table shared by every skeleton, a slot per key (a newer key takes the slot over).
    struct Kept {
        uint64_t tint = 0;  // 0: empty
        uint64_t look = 0;
        Color4B fill, border, band, captionColor, captionOutline, body;
    };
    static std::array<Kept, 1024> kept;
    uint32_t tintBytes;  // the colour and opacity, a byte each
    static_assert(offsetof(TintKey, opacity) == 3);
    std::memcpy(&tintBytes, &tint, sizeof tintBytes);
    const uint64_t tintKey = (uint64_t{1} << 33) | (uint64_t{tint.opacityModifiesColor} << 32) | tintBytes;
    Kept& slot = kept[((tintKey ^ paintLookKey_) * 0x9E3779B97F4A7C15ull) >> 54];
    if (slot.tint == tintKey && slot.look == paintLookKey_) {
        paint.shape.fill = slot.fill;
        paint.shape.border = slot.border;
        paint.shape.band = slot.band;
        paint.shape.captionColor = slot.captionColor;
        paint.shape.captionOutline = slot.captionOutline;
        if (paint.figure) {
            paint.body = slot.body;
            paint.outline = Color4B(10, 12, 18, tint.opacity);
        }
        return;
    }
    workOutStandInColours(shown, tint, paint);
    slot = {tintKey, paintLookKey_, paint.shape.fill, paint.shape.border, paint.shape.band, paint.shape.captionColor,
            paint.shape.captionOutline, paint.body};
}

void SkeletonNode::workOutStandInColours(const StandInWordsShown& shown, const TintKey& tint, SkeletonStandInPaint& out) const {
    const uint8_t opacity = tint.opacity;
    const float rgb = (tint.opacityModifiesColor ? opacity / 255.0f : 1.0f) / 255.0f;  // as colorOpacityFactor()
    const Color3B& t = tint.tint;
    const Color4B color(channelByte(t.r * rgb), channelByte(t.g * rgb), channelByte(t.b * rgb), opacity);
    out.shape.colour(standInLook_, color);
    if (shown.state) {
        // A state word colours the whole shape, so the state shows at a glance.
        out.shape.fill = Color4B(shown.state->color.r, shown.state->color.g, shown.state->color.b, out.shape.fill.a);
        out.shape.chooseCaptionColors(opacity);
    }
    if (shown.bare) {
        out.shape.fill.a = 0;
        out.shape.border.a = 0;
        out.shape.chooseCaptionColors(opacity);  // light words with a dark outline
    }
    if (out.figure) {
        // The side's colour, light so the dark outline holds on any ground.
        out.body = Color4B(channelByte(standInSide_.r / 255.0f * t.r * rgb), channelByte(standInSide_.g / 255.0f * t.g * rgb),
                           channelByte(standInSide_.b / 255.0f * t.b * rgb), opacity);
        out.outline = Color4B(10, 12, 18, opacity);
    }
}

SkeletonStandInPaint SkeletonNode::freshStandInPaint() const {
    SkeletonStandInPaint fresh = standInPaint();
    workOutStandInColours(shownWords_, paintTint_, fresh);
    return fresh;
}

}  // namespace eng
