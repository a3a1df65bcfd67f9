// Where a stand-in's off-centre words are written, the same for every backend.
#include "engine/StandInLabels.h"

#include <algorithm>

#include "engine/TextMetrics.h"
#include "engine/Utf8.h"

namespace eng {

TextRun standInLabelRun(const StandInPaint& paint, const StandInPaint::Label& label, const Rect& shape) {
    // The label's edges are fractions measured from the shape's bottom left, y up: in a shape 200
    // wide, left 0.25 and right 0.75 give a box 100 wide that starts 50 in.
    const Rect box(shape.getMinX() + shape.size.width * label.left, shape.getMinY() + shape.size.height * label.bottom,
                   shape.size.width * (label.right - label.left), shape.size.height * (label.top - label.bottom));
    // Counts the lines and finds the longest by utf8Length, not by bytes; a closing newline adds
    // an empty line.
    std::size_t lines = 1, widest = 0, start = 0;
    while (true) {
        const std::size_t end = label.words.find('\n', start);
        widest = std::max(widest, utf8Length(std::string_view(label.words).substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    constexpr float kInner = 0.88f, kLargest = 72.0f;
    TextRun run;
    run.text = label.words;
    // The tighter of height and width decides the size. Empty words count as one character, which
    // avoids dividing by zero, and the floor of 6 can overrun a tiny box.
    run.fontSize = std::clamp(std::min(box.size.height * kInner / (FixedTextMetrics::kLineHeight * lines),
                                       box.size.width * kInner / (FixedTextMetrics::kAdvance * std::max<std::size_t>(widest, 1))),
                              6.0f, kLargest);
    run.color = paint.captionColor;
    run.outlineColor = paint.captionOutline;
    run.outlineWidth = paint.captionOutline.a > 0 ? std::max(1.0f, run.fontSize * 0.06f) : 0.0f;
    run.box = box;
    run.hAlign = TextHAlignment::Center;
    run.vAlign = TextVAlignment::Center;
    return run;
}

}  // namespace eng
