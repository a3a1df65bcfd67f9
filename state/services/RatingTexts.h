#pragma once

#include <cstdint>

#include "host/RatingPrompt.h"

// The rating prompt's five texts in the player's language.
class RatingTexts final {
public:
    RatingTexts() = delete;
    // LangType 1 Korean, 2 Japanese, any other English.
    static const host::RatingTexts& forLanguage(int32_t langType);
    // Sets the texts (title, message, cancel, rate, later) and initialises the prompt; a
    // missing prompt service is logged.
    static void applyTo(host::RatingPrompt* prompt, int32_t langType);
};
