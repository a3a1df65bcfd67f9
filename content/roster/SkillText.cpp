/*
 * Builds a skill text by formatting four numbers with colour marks, setting each into its phrase
 * in the requested language, and appending the phrases that the row's value set names. The value
 * set becomes a short string of letters, and one loop walks it, so order and separators are
 * decided in one place for every language.
 */
#include "content/roster/SkillText.h"

#include <cstdio>
#include <string_view>

#include "app/Text3.h"

namespace {

// Words around each value in the three languages; %s is replaced by the marked-up number.
constexpr Text3 kInterval{"%s초마다", "%s秒ごと", "Every %s sec"};
constexpr Text3 kChance{"확률 %s", "確率%s", "Chance %s"};
constexpr Text3 kUses{"최대 %s회", "最大%s回", "Up to %s uses"};
constexpr Text3 kTiring{"사용마다 %s초 피로", "使用ごとに%s秒疲労", "Tired %s sec per use"};
constexpr const char* kSeparator = " / ";

std::string printf1(const char* format, float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, static_cast<double>(value));
    return buf;
}

std::string printfInt(const char* format, int32_t value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// The words must contain %s: without it find returns npos and replace throws. Phrases are filled
// whole because the number's place differs by language.
std::string fill(const char* words, const std::string& number) {
    std::string out(words);
    out.replace(out.find("%s"), 2, number);
    return out;
}

}  // namespace

std::string formatSkillText(LangType lang, const char* effect, SkVals values, float interval,
                            int32_t chance, int32_t uses, float tiring) {
    // NoText drops even the effect sentence, while None falls through to an empty order and
    // returns the effect alone.
    if (values == SkVals::NoText || effect == nullptr) return "";
    const std::string i = fill(kInterval.in(lang), printf1("[g]%.1f[/]", interval));
    const std::string c = fill(kChance.in(lang), printfInt("[o]%d%%[/]", chance));
    const std::string u = fill(kUses.in(lang), printfInt("[r]%d[/]", uses));
    const std::string t = fill(kTiring.in(lang), printf1("[g]%.1f[/]", tiring));

    std::string_view order;
    switch (values) {
        case SkVals::I: order = "i"; break;
        case SkVals::C: order = "c"; break;
        case SkVals::IC: order = "ic"; break;
        case SkVals::CI: order = "ci"; break;
        case SkVals::ICU: order = "icu"; break;
        case SkVals::ICUT: order = "icut"; break;
        default: break;
    }
    std::string text(effect);
    for (std::size_t n = 0; n < order.size(); ++n) {
        // The first value is set off from the effect, later ones from each other: IC with 25 and
        // 80 reads "Every 25.0 sec / Chance 80%" in English, colour marks aside.
        text += n == 0 ? "[n]" : kSeparator;
        switch (order[n]) {
            case 'i': text += i; break;
            case 'c': text += c; break;
            case 'u': text += u; break;
            default: text += t; break;
        }
    }
    return text;
}
