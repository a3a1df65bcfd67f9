#pragma once

#include <functional>

#include "engine/Node.h"

namespace eng {

// A button of a Menu: calls its callback with itself as the sender when tapped while
// enabled. Subclasses show the pressed and disabled looks.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = nullptr);
    bool init(const Callback& callback);

    void setCallback(const Callback& callback) { callback_ = callback; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // Called by the Menu: the finger went down on the item, left it, lifted on it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();
    // The touch area, in the menu's space.
    virtual Rect rect() const { return getBoundingBox(); }

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
