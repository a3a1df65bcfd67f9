#include "engine/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create(const Callback& callback) { return createAutoreleased<MenuItem>(callback); }

bool MenuItem::init(const Callback& callback) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Callback callback = callback_;  // the callback may replace itself or remove the item
    callback(this);
}

}  // namespace eng
