// SaveLayer's buttons that the progress screens build alike: picture-pair items and the top-right one.
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "state/screens/SaveLayer.h"

// Builds menu items whose normal and pressed pictures are looked up from one base name, and can
// pin such an item to the top-right corner in a menu of its own. If the picture item cannot be
// made, a plain item with the same callback stands in. Only the normal picture's scale is applied,
// to the whole item.
eng::MenuItem* SaveLayer::makePairButton(const std::string& name, const eng::MenuItem::Callback& onPress,
                                         const char* failure) const {
    const ArtChoice normal = getMetrics().pickArt(name + "_n-ipadhd.png", name + "_n-hd.png");
    const ArtChoice pressed = getMetrics().pickArt(name + "_a-ipadhd.png", name + "_a-hd.png");
    eng::MenuItem* button = eng::MenuItemImage::create(normal.file, pressed.file, onPress);
    if (!button) {
        eng::log("%s", failure);
        button = eng::MenuItem::create(onPress);
    }
    button->setScale(normal.scale);
    return button;
}

SaveLayer::CornerButton SaveLayer::addTopRightButton(const std::string& name, const eng::MenuItem::Callback& onPress,
                                                     const char* failure, int z) {
    const float s = getScreenScale();
    eng::MenuItem* item = makePairButton(name, onPress, failure);
    item->setPosition(winSize.width - 80 * s, winSize.height - 80 * s);
    eng::Menu* menu = eng::Menu::create(item, nullptr);
    // With the menu at the layer's origin, the item's position counts in layer coordinates.
    menu->setPosition(eng::Vec2::ZERO);
    addChild(menu, z);
    return {item, menu};
}
