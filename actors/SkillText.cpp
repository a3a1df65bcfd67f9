/*
 * Builds a skill's description from its effect text and up to four marked-up numbers. Each number
 * is first formatted with its colour tags, then set into the words of the chosen language. The
 * SkVals case decides which values appear and in which order.
 */
#include "actors/SkillText.h"

#include <cstdio>
#include <string_view>

namespace {

// Words around each value in one language; %s is replaced by the marked-up number.
struct ValueWords {
    const char* interval;
    const char* chance;
    const char* uses;
    const char* tiring;
    const char* separator;
};

constexpr ValueWords kEnglishWords{"Every %s sec", "Chance %s", "Up to %s uses",
                                   "Tired %s sec per use", " / "};
constexpr ValueWords kKoreanWords{"%s초마다", "확률 %s", "최대 %s회", "사용마다 %s초 피로", " / "};
constexpr ValueWords kJapaneseWords{"%s秒ごと", "確率%s", "最大%s回", "使用ごとに%s秒疲労", " / "};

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

std::string fill(const char* words, const std::string& number) {
    std::string out(words);
    // Each phrase must contain "%s": without it find returns npos and replace throws.
    out.replace(out.find("%s"), 2, number);
    return out;
}

}  // namespace

std::string formatSkillText(LangType lang, const char* effect, SkVals values, float interval,
                            int32_t chance, int32_t uses, float tiring) {
    if (values == SkVals::NoText || effect == nullptr) return "";
    // Any language other than Korean and Japanese gets the English words.
    const ValueWords& w = lang == LangType::Korean     ? kKoreanWords
                          : lang == LangType::Japanese ? kJapaneseWords
                                                       : kEnglishWords;
    const std::string i = fill(w.interval, printf1("[g]%.1f[/]", interval));
    // The doubled percent sign prints one, inside the markup: 25 becomes "[o]25%[/]".
    const std::string c = fill(w.chance, printfInt("[o]%d%%[/]", chance));
    const std::string u = fill(w.uses, printfInt("[r]%d[/]", uses));
    const std::string t = fill(w.tiring, printf1("[g]%.1f[/]", tiring));

    // One letter per value, in display order; a case not listed leaves it empty and the effect
    // text stands alone.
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
        // "[n]" comes before the first value and the separator before the later ones. ICU with 3,
        // 25 and 2 in English appends "[n]Every [g]3.0[/] sec / Chance [o]25%[/] / Up to [r]2[/]
        // uses".
        text += n == 0 ? "[n]" : w.separator;
        switch (order[n]) {
            case 'i': text += i; break;
            case 'c': text += c; break;
            case 'u': text += u; break;
            default: text += t; break;
        }
    }
    return text;
}
