/*
 * Turns picture file names into sprites and leaves looks, size and touch states to
 * MenuItemSprite::init; both create overloads end in the init below, the shorter one with an empty
 * disabled name.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                     const Callback& callback) {
    return create(normalFile, pressedFile, {}, callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                     const std::string& disabledFile, const Callback& callback) {
    return createAutoreleased<MenuItemImage>(normalFile, pressedFile, disabledFile, callback);
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& pressedFile,
                         const std::string& disabledFile, const Callback& callback) {
    // An empty name gives a null look, which for the normal picture makes the base init fail.
    auto picture = [](const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); };
    return MenuItemSprite::init(picture(normalFile), picture(pressedFile), picture(disabledFile), callback);
}

}  // namespace eng
