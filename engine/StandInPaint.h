#pragma once

#include <string>
#include <vector>

#include "engine/Color4B.h"
#include "engine/StandIns.h"

namespace eng {

enum class StandInShape : uint8_t { Box, RoundedBox, Disc };
enum class CaptionPlace : uint8_t {
    Centre,  // as large as fits, in the middle
    Corner,  // small, at the bottom left: a file name that only a developer needs
};

// How a missing picture is drawn, worked out here so every backend draws the same and tests
// can read the colours a player would see. The fill and caption keep the node's tint and
// opacity; the caption's colour is chosen to stand out from the fill.
struct StandInPaint {
    StandInRole role = StandInRole::Plain;
    StandInShape shape = StandInShape::RoundedBox;
    Color4B fill;
    Color4B border{0, 0, 0, 0};  // alpha 0: none
    float borderPixels = 0.0f;   // in output pixels, so a border stays thin at any scale
    std::string caption;         // empty: none
    CaptionPlace place = CaptionPlace::Centre;
    Color4B captionColor;
    Color4B captionOutline{0, 0, 0, 0};
    // A dark band across the shape (alpha 0: none), between these fractions of its height.
    Color4B band{0, 0, 0, 0};
    float bandFrom = 0;
    float bandTo = 0;
    // Words off the centre, each in its box of fractions of the shape, in the caption's colours.
    struct Label {
        std::string words;
        float left, bottom, right, top;
    };
    std::vector<Label> labels;

    // `tint` is the node's colour and opacity, `name` the short file name.
    static StandInPaint of(const StandInLook& look, const Color4B& tint, const std::string& name);
    // The two halves of `of`: the shape and words, and the colours, which alone follow the tint,
    // so a node whose tint changes (a blink, a fade) paints again without its words.
    void describe(const StandInLook& look, const std::string& name);
    void colour(const StandInLook& look, const Color4B& tint);
    // The caption colour and outline that read on `fill`.
    void chooseCaptionColors(uint8_t alpha);
};

// How a missing skeleton is drawn: buttons, icons, panels and effects as their shape with the
// words their art carries, centred on the node; anything else as a figure standing on the
// node's origin, outlined so it shows on light and dark ground alike.
struct SkeletonStandInPaint {
    StandInPaint shape;
    bool figure = false;
    Color4B body;
    Color4B outline;
    std::string name;    // over the head: a unit's kind
    std::string motion;  // at the feet: the animation playing
    bool facingLeft = false;
};

}  // namespace eng
