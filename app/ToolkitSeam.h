#pragma once

#include <string>

#include "app/AppTypes.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

namespace eng {
class LabelBase;
class Node;
}  // namespace eng

// Where the screen base makes the toolkit's widgets that are still being written: the text
// window, the framed box and the skeleton node. Until they exist, text windows are plain
// system-font labels, boxes are flat rectangles of the box's body colour and no skeleton
// loads. When the widgets land, these calls become DialogWindow, AppUtils::getBoxSpr and
// skeleton calls and this file goes.
class ToolkitSeam final {
public:
    ToolkitSeam() = delete;
    // A text window of a preset, aligned, with its text origin at `origin`, showing nothing yet.
    static eng::LabelBase* makeTextWindow(DialType preset, LbAlignType align, eng::Vec2 origin);
    // AppUtils::makeDialog: a label window (preset 4) in a palette colour, showing `text`.
    static eng::LabelBase* makeDialog(const std::string& text, eng::Vec2 origin, LbAlignType align, CoType colour);
    static void runTxt(eng::LabelBase* window, const std::string& text);
    static void setFontSize(eng::LabelBase* window, int fontSize);
    // AppUtils::getBoxSpr.
    static eng::Node* makeBox(BoxKind kind, eng::Vec2 anchor, eng::Size size, int headerHeight, int opacity);
    // A skeleton of `path`.json and `path`.atlas at a scale playing `animation` on track 0,
    // or null when it cannot be made.
    static eng::Node* makeSkeleton(const std::string& path, float scale, const std::string& animation, bool loop);
};
