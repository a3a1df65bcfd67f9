// SkeletonNode without its files: where and how its stand-in draws.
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
        colourStandInPaint(shownWords_);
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
    if (paint.figure) {
        paint.name = standInName_;
        paint.motion = standInMotionShown_ ? getAnimationName(0) : std::string();
    }
}

void SkeletonNode::colourStandInPaint(const StandInWordsShown& shown) const {
    const Color3B tint = getDisplayedColor();
    const float rgb = colorOpacityFactor() / 255.0f;
    const uint8_t opacity = getDisplayedOpacity();
    const Color4B color(channelByte(tint.r * rgb), channelByte(tint.g * rgb), channelByte(tint.b * rgb), opacity);
    SkeletonStandInPaint& paint = paint_;
    paint.shape.colour(standInLook_, color);
    if (const StandInWords* state = shown.state) {
        // A state word colours the whole shape, so the state shows at a glance.
        paint.shape.fill = Color4B(state->color.r, state->color.g, state->color.b, paint.shape.fill.a);
        paint.shape.chooseCaptionColors(opacity);
    }
    if (shown.bare) {
        paint.shape.fill.a = 0;
        paint.shape.border.a = 0;
        paint.shape.chooseCaptionColors(opacity);  // light words with a dark outline
    }
    if (paint.figure) {
        // The side's colour, light so the dark outline holds on any ground.
        paint.body = Color4B(channelByte(standInSide_.r / 255.0f * tint.r * rgb), channelByte(standInSide_.g / 255.0f * tint.g * rgb),
                             channelByte(standInSide_.b / 255.0f * tint.b * rgb), opacity);
        paint.outline = Color4B(10, 12, 18, opacity);
        paint.facingLeft = flipX_ == standInArtFacesRight_;
    }
}

}  // namespace eng
