#pragma once

#include <string>

#include "app/AppTypes.h"

namespace eng {
class Random;
}

// Element names with their colour tags, and the tips and element hints of the options screen.
class ElementTexts final {
public:
    ElementTexts() = delete;

    // "[b]Undead[/]" and the like; out-of-range elements read "Unknown" in red.
    static std::string getStringByEleType(LangType lang, EleType element);
    // One tip or one element hint. Not random: wantHint gives a hint, else tip
    // tipNo (out-of-range numbers give the welcome tip).
    static std::string getStringTip(LangType lang, bool isRandom, bool wantHint, int tipNo);
    static std::string getStringTip(LangType lang, bool isRandom, bool wantHint, int tipNo, eng::Random& random);
    // The hint of one attacker against one target (elements 0..4).
    static std::string elementHint(LangType lang, EleType attacker, EleType target);
    // Tip number 0..11; any other number gives the welcome tip.
    static std::string tip(LangType lang, int tipNo);
};
