/*
 * Selects a language's table and indexes it directly, so the row must already be within 0..69.
 * Null texts are returned as they stand; defaultTexts supplies their substitutes.
 */
#include "content/roster/RosterTexts.h"

const TextRow& textRow(LangType lang, int32_t row) {
    switch (lang) {
        case LangType::Korean: return kTextsKorean[row];
        case LangType::Japanese: return kTextsJapanese[row];
        default: return kTextsEnglish[row];
    }
}

const TextRow& defaultTexts(LangType lang) {
    switch (lang) {
        case LangType::Korean: return kDefaultKorean;
        case LangType::Japanese: return kDefaultJapanese;
        default: return kDefaultEnglish;
    }
}
