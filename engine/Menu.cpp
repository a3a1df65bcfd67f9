/*
 * Follows a touch across the menu's items, with selected_ as the one item currently pressed. Touch
 * begin and move look up the item under the finger and pass it to select(); touch end activates
 * it, while cancelling or leaving the stage only clears it.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/input/Touch.h"

namespace eng {

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) { return createAutoreleased<Menu>(items); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size& size = Director::getInstance()->getVisibleSize();
    setPosition(size.width / 2, size.height / 2);
    for (MenuItem* item : items) addChild(item);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

Menu::~Menu() = default;

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    // Item rectangles are compared in the menu's own space, so the point is converted first.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {  // front-most first
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within one item stop here, so selected() is called only on entering it.
    if (item == selected_) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (selected_) selected_->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // An item still selected means a touch is in progress, so a second finger is turned away.
    if (!enabled_ || selected_) return false;
    // A hidden ancestor hides the menu too, so the whole chain is checked.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) { select(itemAt(touch->getLocation())); }

void Menu::onTouchEnded(Touch* touch, Event*) {
    // Held while its callback runs, which may remove the menu.
    RefPtr<MenuItem> item = itemAt(touch->getLocation());
    // Lifting over an item that is not the selected one activates nothing.
    if (item != selected_) item = nullptr;
    select(nullptr);
    if (item) item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*) { select(nullptr); }

void Menu::onExit() {
    // Otherwise a menu removed in mid-touch would keep selected_ and refuse every touch when it
    // came back.
    select(nullptr);
    Layer::onExit();
}

}  // namespace eng
