/*
 * Answers what a missing picture or skeleton looks like, from tables the game installs. One static
 * set of tables serves every call: a file is sought by exact name, then by pattern, then gets a
 * default, while skeleton words are found through a sorted index. Captions ask the language source
 * on each call, so a revision number, raised when tables or language change, tells holders of kept
 * paints that they are stale.
 */
#include "engine/StandIns.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

struct Tables {
    // Views of the caller's arrays, not copies, so the rows must live until the next install or
    // uninstall; wordsByName points into them as well.
    std::span<const StandInFile> files;
    std::span<const StandInFamily> families;
    std::span<const StandInWords> words;
    std::span<const StandInSkeletonSlots> slots;
    std::vector<const StandInWords*> wordsByName;  // by skeleton, then key; table order within
    std::function<int()> language;
    int lastLanguage = 0;
};

Tables& tables() {
    static Tables installed;
    return installed;
}

struct WordsOrder {
    using Name = std::pair<std::string_view, std::string_view>;
    static Name of(const StandInWords* w) { return {w->skeleton, w->key}; }
    bool operator()(const StandInWords* l, const StandInWords* r) const { return of(l) < of(r); }
    bool operator()(const StandInWords* l, const Name& r) const { return of(l) < r; }
};

}  // namespace

void StandIns::install(std::span<const StandInFile> files, std::span<const StandInFamily> families,
                       std::span<const StandInWords> words, std::span<const StandInSkeletonSlots> slots) {
    Tables& t = tables();
    t.files = files;
    t.families = families;
    t.words = words;
    t.slots = slots;
    t.wordsByName.clear();
    for (const StandInWords& row : words) t.wordsByName.push_back(&row);
    // Stable, so of rows with the same skeleton and key the first in the table stays first, and
    // wordsFor returns that one.
    std::stable_sort(t.wordsByName.begin(), t.wordsByName.end(), WordsOrder{});
    changed();
}

void StandIns::uninstall() {
    // Clears the language source too, so captions use their first text until one is set again.
    tables() = Tables{};
    changed();
}

void StandIns::setLanguageSource(std::function<int()> source) {
    tables().language = std::move(source);
    changed();
}

void StandIns::followLanguage() {
    Tables& t = tables();
    const int now = t.language ? t.language() : 0;
    if (now == t.lastLanguage) return;
    t.lastLanguage = now;
    changed();
}

void StandIns::changed() { ++revision_; }

bool StandIns::isHalfSize(std::string_view name) {
    return name.find("-hd.") != std::string_view::npos || name.find("_hd.") != std::string_view::npos ||
           name.find("/hd/") != std::string_view::npos;
}

StandInLook StandIns::lookFor(std::string_view file) {
    for (const StandInFile& row : tables().files) {
        if (file == row.file) {
            // A listed size is used as it stands, without halving. A null first text leaves the
            // caption null even if another language has one.
            return {Size(row.width, row.height), row.role, row.caption[0] ? &row.caption : nullptr, row.light,
                    row.bandFrom, row.bandTo, row.labels, row.canvas};
        }
    }
    for (const StandInFamily& row : tables().families) {
        // An empty pattern occurs in every name, so rows after one are never reached.
        if (file.find(row.pattern) == std::string_view::npos) continue;
        const float scale = isHalfSize(file) ? 0.5f : 1.0f;
        return {Size(row.width * scale, row.height * scale), row.role, nullptr};
    }
    return {kDefaultSize, StandInRole::Plain, nullptr};
}

const StandInWords* StandIns::wordsFor(std::string_view skeleton, std::string_view key) {
    const std::vector<const StandInWords*>& index = tables().wordsByName;
    const WordsOrder::Name name{skeleton, key};
    // Gives the first row not below the name, which may be a different one, hence the equality
    // check.
    const auto it = std::lower_bound(index.begin(), index.end(), name, WordsOrder{});
    return it != index.end() && WordsOrder::of(*it) == name ? *it : nullptr;
}

std::span<const StandInSlotPlace> StandIns::slotsFor(std::string_view skeleton) {
    for (const StandInSkeletonSlots& row : tables().slots) {
        if (skeleton == row.skeleton) return row.slots;
    }
    return {};
}

std::string StandIns::text(const StandInCaption* caption) {
    if (!caption) return {};
    const int index = tables().language ? tables().language() : 0;
    // An index outside 0 to 2, or a null text, falls back to the first text.
    const char* chosen = index >= 0 && index < 3 ? (*caption)[index] : nullptr;
    if (!chosen) chosen = (*caption)[0];
    return chosen ? chosen : "";
}

float StandIns::fontSizeFor(std::string_view fntFile) {
    constexpr float kBitmapFontSize = 40;  // the line of a full-size bitmap font
    return isHalfSize(fntFile) ? kBitmapFontSize * 0.5f : kBitmapFontSize;
}

}  // namespace eng
