// Screen base: the language-following skeleton buttons and the number labels the screens build alike.
#include "app/BaseLayer.h"
#include "app/SpineButton.h"
#include "engine/LabelAtlas.h"

// The new button ends up in two places: as a child of this layer and in languageButtons, the list
// that keeps the language-following buttons together. When creation fails, neither is touched and
// the caller gets null.
SpineButton* BaseLayer::addLanguageButton(SpnBtnType kind, eng::Vec2 position, int z) {
    SpineButton* button = SpineButton::create(kind, getLanguageType());
    if (!button) return nullptr;  // logged by the button
    button->setPosition(position);
    addChild(button, z);
    languageButtons.pushBack(button);
    return button;
}

eng::LabelAtlas* BaseLayer::addNumberLabel(const char* colour, int32_t value, eng::Vec2 position, eng::Vec2 anchor,
                                           int opacity, int z) {
    const bool wide = isWide();
    // Wide screens use cells of 28 x 36 at the screen scale, the others cells of 14 x 18 at twice
    // that scale, so a digit covers the same area either way.
    const std::string file = std::string("UI/ImgFont/num_nor_") + colour + (wide ? "-ipadhd.png" : "-hd.png");
    eng::LabelAtlas* label = eng::LabelAtlas::create(std::to_string(value), file, wide ? 28 : 14, wide ? 36 : 18, '0');
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setScale(wide ? getScreenScale() : 2 * getScreenScale());
    // Opacity has to be 0 to 255: the cast keeps the low eight bits, so 256 would become 0.
    label->setOpacity(static_cast<uint8_t>(opacity));
    addChild(label, z);
    return label;
}
