/*
 * Keeps the text and has the subclass lay it out, at init and whenever setString() really changes
 * it.
 */
#include "engine/LabelBase.h"

namespace eng {

bool LabelBase::initWithText(const std::string& text) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text_ = text;
    updateLayout();
    return true;
}

void LabelBase::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateLayout();
}

}  // namespace eng
