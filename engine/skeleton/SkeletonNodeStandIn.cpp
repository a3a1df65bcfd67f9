// SkeletonNode without its files: where and how its stand-in draws.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonNode.h"

namespace eng {

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Only an unknown skeleton or a unit is a figure; the rest are drawn as their shape.
bool drawnAsShape(StandInRole role) { return role != StandInRole::Plain && role != StandInRole::UnitBody; }

}  // namespace

void SkeletonNode::setStandInIdentity(const std::string& name, const Color3B& side, bool artFacesRight) {
    standInName_ = name;
    standInSide_ = side;
    standInArtFacesRight_ = artFacesRight;
}

Rect SkeletonNode::getStandInRect() const {
    const Size& size = getContentSize();
    const float bottom = drawnAsShape(standInLook_.role) ? -size.height * 0.5f : 0.0f;
    return Rect(-size.width * 0.5f, bottom, size.width, size.height);
}

SkeletonStandInPaint SkeletonNode::standInPaint() const {
    const Color3B tint = getDisplayedColor();
    const float rgb = colorOpacityFactor() / 255.0f;
    const uint8_t opacity = getDisplayedOpacity();
    const Color4B color(toByte(tint.r * rgb), toByte(tint.g * rgb), toByte(tint.b * rgb), opacity);
    SkeletonStandInPaint paint;
    // The words the art carries: its role's or its attachments', then in the animation playing, or in the
    // one queued behind a move that only leads into it (a switch's "run" before "on").
    std::string words;
    const StandInWords* state = nullptr;
    bool bare = false;
    auto add = [&words](const StandInWords* w) {
        const std::string text = StandIns::text(w ? &w->caption : nullptr);
        if (text.empty()) return;
        if (!words.empty()) words += "\n";
        words += text;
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
            if (w->colored) state = w;
            bare = w->bare;
            break;
        }
    }
    StandInLook look = standInLook_;
    if (!words.empty()) look.caption = nullptr;  // its words replace the file's own caption
    paint.shape = StandInPaint::of(look, color, std::string());
    if (!words.empty()) {
        paint.shape.caption = words;
        paint.shape.place = CaptionPlace::Centre;
    }
    if (state) {
        // A state word colours the whole shape, so the state shows at a glance.
        paint.shape.fill = Color4B(state->color.r, state->color.g, state->color.b, paint.shape.fill.a);
        paint.shape.chooseCaptionColors(opacity);
    }
    if (bare) {
        paint.shape.fill.a = 0;
        paint.shape.border.a = 0;
        paint.shape.chooseCaptionColors(opacity);  // light words with a dark outline
    }
    paint.figure = !drawnAsShape(standInLook_.role);
    if (paint.figure) {
        // The side's colour, light so the dark outline holds on any ground.
        paint.body = Color4B(toByte(standInSide_.r / 255.0f * tint.r * rgb), toByte(standInSide_.g / 255.0f * tint.g * rgb),
                             toByte(standInSide_.b / 255.0f * tint.b * rgb), opacity);
        paint.outline = Color4B(10, 12, 18, opacity);
        paint.name = standInName_;
        paint.motion = getAnimationName(0);
        paint.facingLeft = flipX_ == standInArtFacesRight_;
    }
    return paint;
}

}  // namespace eng
