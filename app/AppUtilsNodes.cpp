/*
 * Builds labels, text windows and framed boxes from plain values, tints skeletons and advances
 * counting labels. The builders return a node that has no parent yet, except addDialog, which
 * attaches its window itself. Nothing is remembered between calls: the counting steps read and
 * write the caller's own number, so repeated calls walk it to its target. A label or window that
 * cannot be created comes back as null, while getSprFromStr still returns its sprite, then without
 * a label.
 */
#include <algorithm>

#include "app/AppUtils.h"
#include "app/BoxFrameLayout.h"
#include "app/DialogWindow.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr const char* kDigitAtlas = "UI/ImgFont/num_nor_wh-ipadhd.png";
constexpr const char* kBitmapFont = "Font/bf_fhd.fnt";

// An empty sprite that passes its opacity and colour on to its children.
eng::Sprite* holder() {
    // Without both cascade flags, fading or tinting the returned box node would leave the pictures
    // and fills beneath it unchanged.
    eng::Sprite* node = eng::Sprite::create();
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    return node;
}

eng::Sprite* fill(const BoxFill& f, int opacity) {
    eng::Sprite* node = eng::Sprite::create();
    // A negative width or height becomes 0, so a box smaller than its frame gets an empty fill
    // instead of an inverted rectangle.
    node->setTextureRect({0, 0, std::max(0.0f, f.size.width), std::max(0.0f, f.size.height)});
    node->setAnchorPoint({0, 1});
    node->setPosition(f.position);
    node->setColor(f.colour);
    // The cast keeps only the low 8 bits, so opacity has to be within 0..255; 256 would come out
    // as 0.
    node->setOpacity(static_cast<uint8_t>(opacity));
    return node;
}

// Handed to BoxFrameLayout::make as its way to measure pictures, in pixels; a picture that cannot
// be loaded reports a default Size.
eng::Size pictureSize(const std::string& file) {
    const eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(file);
    return texture ? texture->getContentSizeInPixels() : eng::Size();
}

// A utility text window (preset 4) with its settings, before its text.
DialogWindow* labelWindow(eng::Vec2 origin, LbAlignType alignment, eng::Color3B colour) {
    DialogWindow* window = DialogWindow::create();
    if (!window) return nullptr;
    // The preset and settings go in before any text, because both callers start the text with
    // runTxt as their last step.
    window->setEnv(4);
    window->setAlignment(alignment);
    window->setTextOrigin(origin);
    window->setTextColor(colour);
    return window;
}

}  // namespace

bool AppUtils::isTouchInside(const eng::Node* sprite, eng::Vec2 point) {
    // The null check comes first and short-circuits, so a null node is never asked for its
    // position.
    return sprite && isTouchInside(sprite->getPosition(), sprite->getContentSize(), point);
}

DialogWindow* AppUtils::makeDialog(const std::string& text, eng::Vec2 origin, LbAlignType alignment, CoType colour) {
    DialogWindow* window = labelWindow(origin, alignment, getCoBy(colour));
    if (window) window->runTxt(text);
    return window;
}

void AppUtils::addDialog(eng::Node* parent, const std::string& text, eng::Vec2 origin, LbAlignType alignment,
                         CoType colour) {
    eng::log("AppUtils::addDialog - %s", text.c_str());
    // Checked before the window is made, so no window is created that nobody would hold. The log
    // line above is written either way.
    if (!parent) return;
    DialogWindow* window = labelWindow(origin, alignment, getCoBy(colour));
    if (!window) return;
    parent->addChild(window, kDialogZ);
    window->runTxt(text);
}

eng::Sprite* AppUtils::getSprFromStr(const std::string& text, eng::Size dimensions, eng::TextHAlignment hAlign,
                                     eng::TextVAlignment vAlign, const std::string& fontName, float fontSize,
                                     eng::Color3B colour, eng::Color4B outlineColour, int outlineSize) {
    eng::Sprite* sprite = eng::Sprite::create();
    eng::Label* label = eng::Label::createWithSystemFont(text, fontName, fontSize, dimensions, hAlign, vAlign);
    if (!label) return sprite;
    label->setColor(colour);
    // An outline size of 0 or less leaves the label plain.
    if (outlineSize > 0) label->enableOutline(outlineColour, static_cast<float>(outlineSize));
    sprite->addChild(label, 1);
    return sprite;
}

eng::LabelAtlas* AppUtils::getLbATL(int value, CoType colour, eng::Vec2 anchor, int opacity) {
    eng::LabelAtlas* label = eng::LabelAtlas::create(intToString(value), kDigitAtlas, 28, 36, '0');
    if (!label) return nullptr;
    label->setColor(getCoBy(colour));
    label->setOpacity(static_cast<uint8_t>(opacity));
    label->setAnchorPoint(anchor);
    return label;
}

eng::LabelBMFont* AppUtils::getLbBMF(int value, CoType colour, eng::Vec2 anchor, int opacity) {
    return getLbBMF(intToString(value), colour, anchor, opacity);
}

eng::LabelBMFont* AppUtils::getLbBMF(const std::string& text, CoType colour, eng::Vec2 anchor, int opacity) {
    eng::LabelBMFont* label = eng::LabelBMFont::create(text, kBitmapFont);
    if (!label) return nullptr;
    label->setColor(getCoBy(colour));
    label->setOpacity(static_cast<uint8_t>(opacity));
    label->setAnchorPoint(anchor);
    return label;
}

eng::Sprite* AppUtils::getBoxSpr(BoxKind kind, eng::Vec2 anchor, eng::Size size, int headerHeight, int opacity) {
    // The layout does all the arithmetic; the code below only turns its parts and two fills into
    // nodes.
    const BoxFrameLayout layout = BoxFrameLayout::make(kind, anchor, size, headerHeight, pictureSize);
    eng::Sprite* root = holder();
    root->setAnchorPoint({0, 1});
    for (const BoxPart& part : layout.parts) {
        eng::Sprite* picture = eng::Sprite::create(part.file);
        // A frame picture that fails to load is left out, and the rest of the box is still built.
        if (!picture) continue;
        picture->setAnchorPoint(part.anchor);
        picture->setPosition(part.position);
        picture->setScaleX(part.scaleX);
        picture->setScaleY(part.scaleY);
        root->addChild(picture, part.z);
    }
    // The opacity argument reaches only the header and body fills; the frame pictures stay at full
    // opacity.
    root->addChild(fill(layout.header, opacity), layout.header.z);
    root->addChild(fill(layout.body, opacity), layout.body.z);
    root->setPosition(layout.rootPosition);
    // The root's position is already used up by the anchor offset, so an outer node is wrapped
    // around it. The caller can then move the outer node freely without losing that offset.
    eng::Sprite* outer = holder();
    outer->addChild(root);
    return outer;
}

void AppUtils::stainSpn(eng::SkeletonNode* skeleton, StainStatus status) {
    if (!skeleton) return;
    const eng::Color4F tint = getStainColour(status);
    for (const std::string& slot : skeleton->getSlotNames()) {
        // The match is exact and case-sensitive: "eye" stays white, while a slot such as "eye2"
        // takes the tint.
        skeleton->setSlotColor(slot, slot == "eye" ? eng::Color4F::WHITE : tint);
    }
}

void AppUtils::refreshLbAmt(eng::LabelBase* label, int* shown, const int* target) {
    if (!shown || !target || *shown == *target) return;
    *shown = countStep(*shown, *target);
    // The number has already advanced here, so it keeps counting even without a label. The text
    // window variant below returns early on a null window and leaves the number as it was.
    if (label) label->setString(intToString(*shown));
}

void AppUtils::refreshLbAmt(bool instant, DialogWindow* window, int* shown, const int* target,
                            const std::string& prefix, const std::string& suffix) {
    // When both numbers are equal the text is not run again, so this can be called repeatedly at
    // no cost once the target is reached.
    if (!window || !shown || !target || *shown == *target) return;
    *shown = instant ? *target : countStep(*shown, *target);
    window->runTxt(countText(prefix, *shown, suffix));
}
