#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {

// What the three label kinds share: the text, readable back, and a content size (unscaled
// width and height) that each kind computes from it. Anchor at the centre by default.
class LabelBase : public Node {
public:
    LabelBase(const LabelBase&) = delete;
    LabelBase& operator=(const LabelBase&) = delete;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

protected:
    LabelBase() = default;
    bool initWithText(const std::string& text);
    // Recomputes the layout and the content size after the text or a setting changed.
    virtual void updateLayout() = 0;

private:
    std::string text_;
};

}  // namespace eng
