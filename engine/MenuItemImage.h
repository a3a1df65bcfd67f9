#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace eng {

// A menu button of picture files: the normal look, the pressed look and optionally the
// disabled look. Missing pictures are stand-ins, so the button keeps a size and takes taps.
//   auto* yes = MenuItemImage::create("UI/Button/bt_yes_n-hd.png", "UI/Button/bt_yes_a-hd.png",
//                                     [this](Ref*) { clickPopupYes(); });
class MenuItemImage final : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& pressedFile,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& pressedFile,
                                 const std::string& disabledFile, const Callback& callback);
    MenuItemImage() = default;
    MenuItemImage(const MenuItemImage&) = delete;
    MenuItemImage& operator=(const MenuItemImage&) = delete;
    // An empty pressed or disabled file name means no such look.
    bool init(const std::string& normalFile, const std::string& pressedFile, const std::string& disabledFile,
              const Callback& callback);
};

}  // namespace eng
