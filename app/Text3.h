#pragma once

#include "app/AppTypes.h"

// A user text in the three languages; Korean for 1, Japanese for 2, else English.
struct Text3 {
    const char* korean;
    const char* japanese;
    const char* english;

    constexpr const char* in(LangType lang) const {
        if (lang == LangType::Korean) return korean;
        if (lang == LangType::Japanese) return japanese;
        return english;
    }
};
