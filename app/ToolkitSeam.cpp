/*
 * Builds plain engine nodes and hands them out as base-class pointers, keeping no state of its
 * own. Text starts in makeTextWindow as an empty label that runTxt fills later; makeDialog chains
 * the two and sets the colour in between.
 */
#include "app/ToolkitSeam.h"

#include "app/AppUtils.h"
#include "engine/Label.h"
#include "engine/ResourceRegistry.h"
#include "engine/Sprite.h"

namespace {

constexpr float kStandInFontSize = 28;

eng::TextHAlignment hAlignOf(LbAlignType align) {
    switch (align) {
        case AlignCentre: return eng::TextHAlignment::Center;
        case AlignRight: return eng::TextHAlignment::Right;
        default: return eng::TextHAlignment::Left;
    }
}

// The point of the label that sits at the text origin, by alignment.
eng::Vec2 anchorOf(LbAlignType align) {
    // The anchor keeps the aligned edge on the origin whatever the text's length: with the origin
    // at x = 500, a text 200 wide spans 400 to 600 when centred and 300 to 500 when right-aligned.
    switch (align) {
        case AlignCentre: return {0.5f, 0.5f};
        case AlignRight: return {1, 0.5f};
        default: return {0, 0.5f};
    }
}

}  // namespace

eng::LabelBase* ToolkitSeam::makeTextWindow(DialType, LbAlignType align, eng::Vec2 origin) {
    eng::Label* label = eng::Label::createWithSystemFont("", "Arial", kStandInFontSize, eng::Size::ZERO, hAlignOf(align));
    if (!label) return nullptr;
    label->setAnchorPoint(anchorOf(align));
    label->setPosition(origin);
    label->setCascadeOpacityEnabled(true);
    return label;
}

eng::LabelBase* ToolkitSeam::makeDialog(const std::string& text, eng::Vec2 origin, LbAlignType align, CoType colour) {
    eng::LabelBase* window = makeTextWindow(4, align, origin);
    if (!window) return nullptr;
    window->setColor(AppUtils::getCoBy(colour));
    runTxt(window, text);
    return window;
}

void ToolkitSeam::runTxt(eng::LabelBase* window, const std::string& text) {
    if (window) window->setString(text);
}

void ToolkitSeam::setFontSize(eng::LabelBase* window, int fontSize) {
    // Only an eng::Label takes a system font size; for null or another kind of label the cast
    // gives null and nothing changes.
    if (auto* label = dynamic_cast<eng::Label*>(window)) label->setSystemFontSize(static_cast<float>(fontSize));
}

eng::Node* ToolkitSeam::makeBox(BoxKind kind, eng::Vec2 anchor, eng::Size size, int, int opacity) {
    eng::Color3B header, body;
    AppUtils::getBoxColours(kind, header, body);
    eng::Sprite* box = eng::Sprite::create();
    // Created without a picture, the sprite has no size of its own; this rectangle gives it one.
    box->setTextureRect(eng::Rect(0, 0, size.width, size.height));
    box->setColor(body);
    box->setAnchorPoint(anchor);
    // The cast keeps the low 8 bits, so opacity must lie in 0 to 255: 256 would wrap to 0, fully
    // transparent.
    box->setOpacity(static_cast<uint8_t>(opacity));
    return box;
}

// Files its three requests on each call, then returns null, so callers must cope with having no
// node.
eng::Node* ToolkitSeam::makeSkeleton(const std::string& path, float, const std::string& animation, bool) {
    eng::ResourceRegistry& registry = eng::ResourceRegistry::getInstance();
    registry.requestFile(path + ".json");
    registry.requestFile(path + ".atlas");
    registry.requestAnimation(path, animation);
    return nullptr;
}
