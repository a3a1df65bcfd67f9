#include "app/LabelFontMetrics.h"

#include "app/TextLayout.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"

namespace {

// Measures through a label that never enters the autorelease pool.
template <class L, class... Args>
eng::Size measure(Args&&... args) {
    L* label = new L();
    const eng::Size size = label->init(static_cast<Args&&>(args)...) ? label->getContentSize() : eng::Size();
    label->release();
    return size;
}

}  // namespace

eng::Size LabelFontMetrics::systemLabelSize(std::string_view text, float fontSize) const {
    return measure<eng::Label>(std::string(text), std::string(TextLayout::kFontName), fontSize, eng::Size(),
                               eng::TextHAlignment::Left, eng::TextVAlignment::Top);
}

eng::Size LabelFontMetrics::bitmapLabelSize(std::string_view text, const std::string& fontFile) const {
    return measure<eng::LabelBMFont>(std::string(text), fontFile);
}

const LabelFontMetrics& LabelFontMetrics::shared() {
    static const LabelFontMetrics metrics;
    return metrics;
}
