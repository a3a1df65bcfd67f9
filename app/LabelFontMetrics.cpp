#include "app/LabelFontMetrics.h"

#include <bit>
#include <string>

#include "app/TextLayout.h"
#include "engine/LabelBMFont.h"
#include "engine/TextLayout.h"
#include "engine/TextMetrics.h"

namespace {

// Enough for every character of the three languages at a handful of sizes.
constexpr std::size_t kCacheLimit = 1 << 16;

// A system-font label's size: its widest line by its lines' height.
eng::Size measureSystem(std::string_view text, float fontSize) {
    const eng::TextMetrics& metrics = eng::TextMetrics::current();
    const std::string font = TextLayout::kFontName;
    return eng::measureLines(eng::wrapText(std::string(text), font, fontSize, 0, metrics), font, fontSize, metrics);
}

// The size and up to four bytes of text (none of them NUL) as one key.
bool characterKey(std::string_view text, float fontSize, uint64_t& key) {
    if (text.empty() || text.size() > 4 || text.find('\0') != std::string_view::npos) return false;
    uint32_t bytes = 0;
    for (char c : text) bytes = bytes << 8 | static_cast<unsigned char>(c);
    key = static_cast<uint64_t>(std::bit_cast<uint32_t>(fontSize)) << 32 | bytes;
    return true;
}

}  // namespace

eng::Size LabelFontMetrics::systemLabelSize(std::string_view text, float fontSize) const {
    if (!(fontSize > 0)) return {};  // no label has such a size
    uint64_t key = 0;
    if (!characterKey(text, fontSize, key)) return measureSystem(text, fontSize);
    if (installCount_ != eng::TextMetrics::installCount() || characters_.size() >= kCacheLimit) {
        characters_.clear();
        installCount_ = eng::TextMetrics::installCount();
    }
    auto [it, inserted] = characters_.try_emplace(key);
    if (inserted) it->second = measureSystem(text, fontSize);
    return it->second;
}

eng::Size LabelFontMetrics::bitmapLabelSize(std::string_view text, const std::string& fontFile) const {
    return eng::LabelBMFont::measure(std::string(text), fontFile);
}

const LabelFontMetrics& LabelFontMetrics::shared() {
    static const LabelFontMetrics metrics;
    return metrics;
}
