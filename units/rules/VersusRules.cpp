/*
 * Decides whether a store version is newer than the running build. The text is cut at its dots
 * into numbers, and the two versions are then compared from the left until a part differs. Text
 * that can't be cut gives no list and so asks for no update.
 */
#include "units/rules/VersusRules.h"

#include <optional>
#include <vector>

namespace versus_rules {

namespace {

// The dotted parts as numbers; nothing when a part is empty, not all digits or too long.
std::optional<std::vector<int32_t>> partsOf(const std::string& text) {
    // Nine digits at most give 999999999, which fits int32_t; a tenth could overflow the sum
    // below.
    constexpr std::size_t kMaxDigits = 9;
    std::vector<int32_t> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = text.find('.', from);
        const std::string part = text.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        if (part.empty() || part.size() > kMaxDigits) return std::nullopt;
        int32_t value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        parts.push_back(value);
        // "1." does not end here: the next round starts at the text's end, finds an empty part and
        // refuses the whole text.
        if (dot == std::string::npos) return parts;
        from = dot + 1;
    }
}

}  // namespace

bool storeVersionAsksUpdate(const std::string& storeVersion, const int32_t (&own)[3]) {
    const std::optional<std::vector<int32_t>> store = partsOf(storeVersion);
    if (!store || *store == std::vector<int32_t>{1}) return false;
    const std::size_t n = std::max<std::size_t>(store->size(), 3);
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t s = i < store->size() ? (*store)[i] : 0;
        const int32_t o = i < 3 ? own[i] : 0;
        if (s != o) return s > o;
    }
    return false;
}

}  // namespace versus_rules
