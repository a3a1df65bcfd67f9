#pragma once

#include <cstddef>
#include <string>

// English words of two to nine letters with single spaces and no line break, cut to the
// length: a long help or story page.
inline std::string sampleWords(std::size_t characters) {
    static const char* const kWords[] = {"the", "holy", "element", "attack", "to", "undead", "damage", "increases"};
    std::string text;
    for (std::size_t i = 0; text.size() < characters; ++i) {
        if (!text.empty()) text += ' ';
        text += kWords[i % 8];
    }
    text.resize(characters);
    return text;
}
