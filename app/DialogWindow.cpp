/*
 * Draws a text as separate labels over a frame and carries out what the reveal schedule in
 * playback_ asks for. A preset fills preset_, callers may adjust it, and runTxt then lays out the
 * text, creates hidden labels, starts the schedule and builds the frame. From there control goes
 * in a circle: the engine's timer ticks playback_, which calls back into this class to show or
 * hide labels and to start or stop the timer. Labels are found by their index in the laid-out
 * text, so glyphs_ and the schedule have to describe the same text.
 */
#include "app/DialogWindow.h"

#include <algorithm>

#include "app/AppUtils.h"
#include "app/LabelFontMetrics.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr const char* kTypingKey = "DialogWindow::updateTxt";
constexpr float kFrameFadeIn = 0.5f;
constexpr float kBounceTime = 0.45f;
constexpr float kBounceHeight = 26;
// Room reserved in advance, not a limit on the length of a text.
constexpr std::size_t kGlyphRoom = 255;
constexpr std::size_t kFrameRoom = 10;

}  // namespace

DialogWindow* DialogWindow::create() { return eng::createAutoreleased<DialogWindow>(); }

// The schedule only stores the reference here; it makes no call on the window while the window is
// still being built.
DialogWindow::DialogWindow() : playback_(*this) {}

DialogWindow::~DialogWindow() = default;

bool DialogWindow::init() {
    if (!eng::Sprite::init()) return false;
    // The metrics must be known before setEnv below, which scales the preset with them.
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    fonts_ = &LabelFontMetrics::shared();
    // A separate node carries the delayed steps, so that stopping all its actions leaves the
    // window's bounce and the fades of glyphs and frame parts running.
    actionRunner_ = eng::Sprite::create();
    addChild(actionRunner_);
    glyphs_.reserve(kGlyphRoom);
    frameParts_.reserve(kFrameRoom);
    setEnv(1);
    // Lets an opacity set on the window itself act on its labels and frame pictures as well.
    setCascadeOpacityEnabled(true);
    return true;
}

void DialogWindow::onExit() {
    eng::Sprite::onExit();
    // Typing stops off stage, and the window no longer counts as typing.
    playback_.onExit();
}

// A null pointer brings back the shared label metrics, so fonts_ is not null once init has run.
void DialogWindow::setFontMetrics(const FontMetrics* fonts) { fonts_ = fonts ? fonts : &LabelFontMetrics::shared(); }

// Replaces all of preset_, so settings a caller made earlier are lost. The frame already on screen
// stays until the next runTxt or refreshBgBox.
void DialogWindow::setEnv(DialType type) {
    const DialPreset p = DialPreset::forType(type, metrics_);
    preset_ = p;
    frameOffset_ = {0, 0};
    boxColour_.reset();
    setEnv(p.fontSize, p.boxSize, p.outline, p.typing, p.typingInterval, p.fade, p.fadeTime, p.repeat);
}

// Writes just these eight settings. Called on its own, it leaves the type, frame, colours,
// alignment, origin and pause lengths of the last preset in force.
void DialogWindow::setEnv(int fontSize, eng::Size boxSize, bool outline, bool typing, float typingInterval,
                          bool fade, float fadeTime, bool repeat) {
    preset_.fontSize = fontSize;
    preset_.boxSize = boxSize;
    preset_.outline = outline;
    preset_.typing = typing;
    preset_.typingInterval = typingInterval;
    preset_.fade = fade;
    preset_.fadeTime = fadeTime;
    preset_.repeat = repeat;
    playback_.setPreset(preset_);
}

// The colour is stored as well as applied, because runTxt rebuilds the frame and addFramePart has
// to tint the new pictures.
void DialogWindow::setBoxColor(eng::Color4B colour) {
    boxColour_ = eng::Color3B{colour.r, colour.g, colour.b};
    for (eng::Sprite* part : frameParts_) part->setColor(*boxColour_);
}

void DialogWindow::runTxt(const std::string& text) {
    text_ = text;
    // Taken here and not in setEnv, so that a font size set in between is included.
    frameOffset_ = DialPreset::frameOffsetFor(preset_.type, preset_.fontSize, preset_.singleLabel);
    removeGlyphs();

    const TextLayoutResult layout = TextLayout::layout(text_, TextLayout::settingsFor(preset_, metrics_), *fonts_);
    // Balloons and versus boxes grow with their text.
    preset_.boxSize = layout.boxSize;
    for (const LaidGlyph& glyph : layout.glyphs) {
        eng::Node* label = makeGlyph(glyph, layout);
        if (!label) continue;
        addChild(label, kGlyphZ);
        glyphs_.pushBack(label);
    }
    // Settings written since the preset (typing, fades) take effect with this text.
    playback_.setPreset(preset_);
    playback_.start(layout);

    // Comes after start because the map title resets the opacity of its glyphs to 0 and fades them
    // in. In the other order, showing the first page at once would set them to 255 after that fade
    // had begun.
    refreshBgBox();
    if (preset_.bounce) {
        // A jump by {0, 0} ends where it began: the window rises once by 26 scaled units and is
        // back after 0.45 s.
        runAction(eng::JumpBy::create(kBounceTime, {0, 0}, kBounceHeight * metrics_.scale, 1));
    }
}

eng::Node* DialogWindow::makeGlyph(const LaidGlyph& glyph, const TextLayoutResult& layout) const {
    eng::Node* label = nullptr;
    if (layout.systemFont) {
        eng::Label* system = eng::Label::createWithSystemFont(glyph.text, TextLayout::kFontName,
                                                              static_cast<float>(preset_.fontSize));
        if (system && preset_.outline) {
            // Only system-font labels get the outline; bitmap glyphs skip this setting. The width
            // is cut to a whole number: at scale 0.7 it is 5, from 5.6.
            system->enableOutline(preset_.outlineColour, static_cast<float>(DialPreset::outlineWidth(metrics_)));
        }
        label = system;
    } else {
        label = eng::LabelBMFont::create(glyph.text, layout.bitmapFont);
        if (label) label->setScale(layout.glyphScale);
    }
    if (!label) return nullptr;
    label->setAnchorPoint(layout.anchor);
    label->setPosition(glyph.position);
    label->setColor(glyph.colour);
    // Labels start both invisible and at opacity 0, so revealGlyph can either fade them in from
    // nothing or set them to full opacity.
    label->setVisible(false);
    label->setOpacity(0);
    return label;
}

void DialogWindow::removeGlyphs() {
    // The span points into glyphs_, so the list may be cleared only after the children are
    // removed.
    removeChildren(std::span<eng::Node* const>(glyphs_.begin(), glyphs_.end()));
    glyphs_.clear();
}

void DialogWindow::removeFrame() {
    for (eng::Sprite* part : frameParts_) {
        // A picture that is no longer a child of this window is just dropped from the list.
        if (part->getParent() == this) removeChild(part);
    }
    frameParts_.clear();
}

bool DialogWindow::showTextOnce() { return playback_.showTextOnce(); }

void DialogWindow::showTextAni(float interval) { playback_.showTextAni(interval); }

void DialogWindow::updateTxt(float dt) { playback_.updateTxt(dt); }

// The schedule goes first: once its timer and delayed steps are stopped, no tick can ask for a
// label that is about to be removed.
void DialogWindow::runDisappear() {
    playback_.runDisappear();
    removeGlyphs();
    removeFrame();
}

// --- frame -----------------------------------------------------------------------------------

eng::Sprite* DialogWindow::addFramePart(const std::string& file, eng::Vec2 anchor, eng::Vec2 position, int z) {
    eng::Sprite* part = eng::Sprite::create(file);
    // A picture that can't be created is not listed, so loops over frameParts_ need no null check;
    // the builders check the returned pointer instead.
    if (!part) return nullptr;
    part->setAnchorPoint(anchor);
    part->setPosition(position);
    if (boxColour_) part->setColor(*boxColour_);
    addChild(part, z);
    frameParts_.pushBack(part);
    return part;
}

void DialogWindow::fadeInFramePart(eng::Sprite* part, uint8_t opacity) {
    part->setOpacity(0);
    part->runAction(eng::FadeTo::create(kFrameFadeIn, opacity));
}

void DialogWindow::refreshBgBox() {
    // Done for every frame kind, so a preset with no frame also clears the one left by the preset
    // before it.
    removeFrame();
    const float s = metrics_.scale;
    switch (preset_.frame) {
        case DialFrame::BottomStrip: {
            // Placed at the window's own origin, not at the text origin. Its width is fitted to
            // the visible screen, while its height follows only the screen scale.
            eng::Sprite* strip = addFramePart("ObbImg/UI/ui_talkbg.png", {0, 0}, {0, 0}, 0);
            if (!strip) return;
            strip->setScaleX(AppUtils::stretchScale(metrics_.winSize.width, strip->getContentSize().width));
            strip->setScaleY(s);
            break;
        }
        case DialFrame::StageSecondBox: {
            eng::Sprite* box = addFramePart("UI/BattleUI/stagesec_bg.png", {0.5f, 0}, {0, 0}, 0);
            if (!box) return;
            box->setScale(2 * s);
            break;
        }
        case DialFrame::MapTitle: buildMapTitle(); break;
        case DialFrame::VersusLeft: buildVersusBox(true); break;
        case DialFrame::VersusRight: buildVersusBox(false); break;
        case DialFrame::Balloon: buildBalloon(false); break;
        case DialFrame::TintedBalloon: buildBalloon(true); break;
        case DialFrame::None: break;
    }
}

void DialogWindow::buildMapTitle() {
    const auto f = static_cast<float>(preset_.fontSize);
    // Replaces the height that came from the layout, so getBoxSize reports two font sizes from now
    // on: 128 for a font of 64.
    preset_.boxSize.height = 2 * f;
    const eng::Size box = preset_.boxSize;
    const eng::Vec2 o = preset_.textOrigin;
    const std::string capFile = "UI/Dialog/maptitle_r.png";

    // With a font of 64 the middle starts 32 left of the text origin and the left cap 64 left of
    // it. The caps lie at z 1 to cover the ends of the middle, and all three stay below the glyphs
    // at kGlyphZ.
    eng::Sprite* middle = addFramePart("UI/Dialog/maptitle_m.png", {0, 0}, {o.x - 0.5f * f, o.y - 0.3f * f}, 0);
    eng::Sprite* left = addFramePart(capFile, {0, 0}, {o.x - f, o.y - 0.3f * f}, 1);
    eng::Sprite* right = addFramePart(capFile, {1, 0}, {o.x + box.width, o.y - 0.3f * f}, 1);
    if (middle) {
        middle->setScaleX(AppUtils::stretchScale(box.width, middle->getContentSize().width));
        middle->setScaleY(AppUtils::stretchScale(box.height, middle->getContentSize().height));
    }
    for (eng::Sprite* cap : {left, right}) {
        // One factor for both directions keeps the caps' proportions, unlike the middle, which is
        // stretched separately in width and height.
        if (cap) cap->setScale(AppUtils::stretchScale(box.height, cap->getContentSize().height));
    }
    // Both caps use the same picture; the left one is its mirror image.
    if (left) left->setFlippedX(true);
    for (eng::Sprite* part : frameParts_) fadeInFramePart(part, 255);
    // The title fades in with its frame.
    for (eng::Node* glyph : glyphs_) {
        glyph->setOpacity(0);
        glyph->runAction(eng::FadeIn::create(kFrameFadeIn));
    }
}

void DialogWindow::buildVersusBox(bool left) {
    const auto f = static_cast<float>(preset_.fontSize);
    const eng::Vec2 o = preset_.textOrigin;
    // For preset 15 with a font of 44 the offset is 44, so the box's left edge lies 44 left of the
    // text origin. Preset 16 mirrors this: its offset of -44 puts the right edge 44 to the right.
    const eng::Vec2 at{o.x - frameOffset_.x, o.y - frameOffset_.y - 0.45f * f};
    eng::Sprite* box = addFramePart("ObbImg/UI/bg_vsdata.png", left ? eng::Vec2{0, 0} : eng::Vec2{1, 0}, at, 0);
    if (!box) return;
    // The extra 2 * f leaves one font size at each end of the text. The lower bound of 0.2 keeps
    // the box from shrinking too far around a very short text.
    box->setScaleX(std::max(0.2f, AppUtils::stretchScale(preset_.boxSize.width + 2 * f, box->getContentSize().width)));
    box->setScaleY(metrics_.scale);
    box->setFlippedX(left);
    fadeInFramePart(box, 255);
}

void DialogWindow::buildBalloon(bool tinted) {
    const auto f = static_cast<float>(preset_.fontSize);
    const eng::Vec2 o = preset_.textOrigin;
    // The balloon is centred on this point. For preset 19 with a font of 40 the offset is {-8,
    // -28}, which puts the centre 8 to the right of the text origin and 28 above it.
    eng::Sprite* balloon = addFramePart("ObbImg/UI/win_unit_talk_nor.png", {0.5f, 0.5f},
                                        {o.x - frameOffset_.x, o.y - frameOffset_.y}, 0);
    if (!balloon) return;
    // Preset 11 fits the balloon to the text width alone; the others add two font sizes, so a text
    // 300 wide with a font of 40 asks for 380.
    const float extra = preset_.type == 11 ? 0 : 2 * f;
    const eng::Size picture = balloon->getContentSize();
    balloon->setScaleX(AppUtils::stretchScale(preset_.boxSize.width + extra, picture.width));
    balloon->setScaleY(AppUtils::stretchScale(preset_.boxSize.height + 1.5f * f, picture.height));
    // A colour from setBoxColor has already been applied by addFramePart and takes precedence over
    // this built-in tint.
    if (tinted && !boxColour_) balloon->setColor({27, 66, 178});
    fadeInFramePart(balloon, tinted ? 160 : 255);
}

// --- what the reveal schedule asks -----------------------------------------------------------

void DialogWindow::revealGlyph(int index, float fadeTime) {
    eng::Node* glyph = glyphs_.at(static_cast<std::size_t>(index));
    if (!glyph) return;
    // Needed for the fade as well, since an invisible label is not drawn whatever its opacity.
    glyph->setVisible(true);
    if (fadeTime > 0) glyph->runAction(eng::FadeIn::create(fadeTime));
    else glyph->setOpacity(255);
}

// The label stays visible at opacity 0, and a repeated page brings it back through revealGlyph.
void DialogWindow::concealGlyph(int index, float fadeTime) {
    eng::Node* glyph = glyphs_.at(static_cast<std::size_t>(index));
    if (!glyph) return;
    if (fadeTime > 0) glyph->runAction(eng::FadeOut::create(fadeTime));
    else glyph->setOpacity(0);
}

// Takes the frame along with the text. Nothing is removed here; that is left to the step set up by
// emptyAfter.
void DialogWindow::fadeOutAll(float fadeTime) {
    for (eng::Node* glyph : glyphs_) glyph->runAction(eng::FadeOut::create(fadeTime));
    for (eng::Sprite* part : frameParts_) part->runAction(eng::FadeOut::create(fadeTime));
}

void DialogWindow::startTypingTimer(float interval) {
    // The key is what stopTypingTimer uses to find this timer again.
    schedule([this](float dt) { playback_.updateTxt(dt); }, interval, kTypingKey);
}

void DialogWindow::stopTypingTimer() { unschedule(kTypingKey); }

void DialogWindow::startTypingAfter(float delay, float interval) {
    // Goes through showTextAni rather than startTypingTimer, so that the window also counts as
    // typing again.
    actionRunner_->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                                   eng::CallFunc::create([this, interval] { showTextAni(interval); })));
}

void DialogWindow::emptyAfter(float delay) {
    // Calls the window's own runDisappear, because the schedule's version resets only the counters
    // and would leave labels and frame in place.
    actionRunner_->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this] { runDisappear(); })));
}

// Drops a pending restart of typing as well as a pending emptying, so neither can act on a text
// that has replaced the old one.
void DialogWindow::cancelDelayed() { actionRunner_->stopAllActions(); }
