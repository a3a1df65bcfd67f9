#pragma once

#include "engine/MenuItem.h"

namespace eng {

// A menu item made of nodes: a normal look, a pressed look and optionally a disabled
// look (any nodes: sprites, labels, skeletons). Its size is the normal look's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* pressed, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* pressed, Node* disabled, const Callback& callback);
    bool init(Node* normal, Node* pressed, Node* disabled, const Callback& callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return pressed_; }
    Node* getDisabledImage() const { return disabled_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void place(Node* image);
    void updateImages();

    Node* normal_ = nullptr;  // children of the item
    Node* pressed_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace eng
