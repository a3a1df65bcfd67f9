#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/NullTerminatedList.h"
#include "engine/RefPtr.h"

namespace eng {

class MenuItem;

// Holds menu items and takes the touches that land on them ahead of everything beneath
// (it swallows what it claims). A touch selects the item under it, follows the finger
// from item to item and activates the item it is lifted on. Like a layer, it covers
// the visible size and sits at its centre, so an item at (0, 0) is in the middle of the
// screen; setPosition(Vec2::ZERO) makes item positions screen positions.
//   auto* menu = Menu::create(item1, item2, nullptr);
class Menu : public Layer {
public:
    template <class... Items>
    static Menu* create(Items... items) {
        return createWithItems(nullTerminatedList<MenuItem>(items...));
    }
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init(const std::vector<MenuItem*>& items);
    ~Menu() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

private:
    MenuItem* itemAt(const Vec2& worldPoint) const;
    void select(MenuItem* item);

    RefPtr<MenuItem> selected_;  // while a touch is on it
    bool enabled_ = true;
};

}  // namespace eng
