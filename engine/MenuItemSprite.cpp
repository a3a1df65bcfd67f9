/*
 * Keeps up to three nodes as children of one menu item and shows one at a time. The state itself
 * lives in MenuItem: each override changes it through the base first, then updateImages works out
 * the visible look from it, so that order matters.
 */
#include "engine/MenuItemSprite.h"

#include "engine/Log.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, const Callback& callback) {
    return create(normal, pressed, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Node* disabled, const Callback& callback) {
    return createAutoreleased<MenuItemSprite>(normal, pressed, disabled, callback);
}

bool MenuItemSprite::init(Node* normal, Node* pressed, Node* disabled, const Callback& callback) {
    if (!normal) {
        log("MenuItemSprite: needs a normal image");
        return false;
    }
    if (!MenuItem::init(callback)) return false;
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
    setContentSize(normal->getContentSize());
    place(normal_);
    place(pressed_);
    place(disabled_);
    updateImages();
    return true;
}

void MenuItemSprite::place(Node* image) {
    if (!image) return;
    // Corners line up at the item's origin, so a larger pressed look grows up and to the right.
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    image->setPosition(Vec2::ZERO);
    addChild(image);
}

void MenuItemSprite::updateImages() {
    // A missing look falls back to the normal one: a disabled item without a disabled picture
    // shows normal.
    const bool showPressed = isEnabled() && isSelected() && pressed_;
    const bool showDisabled = !isEnabled() && disabled_;
    normal_->setVisible(!showPressed && !showDisabled);
    if (pressed_) pressed_->setVisible(showPressed);
    if (disabled_) disabled_->setVisible(showDisabled);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

}  // namespace eng
