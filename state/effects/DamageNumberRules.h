#pragma once

#include <cstdint>
#include <string>

// How the number above a damaged unit looks and moves: the player's own units use the
// blue atlas, every other unit the red one; the duel keeps the number up longer.
struct DamageNumberStyle {
    // The digit atlas (first character "0"); the four names live as long as the game, so a
    // hit hands the label its name without building a new string.
    const std::string* atlas = nullptr;
    int cellWidth = 0;
    int cellHeight = 0;
    float scale = 1.0f;
    float jumpTime = 0.0f;  // the jump, then the fade, under one ease-in-out
    float fadeTime = 0.0f;

    static DamageNumberStyle of(bool isParty, bool wide, float s, int32_t curBtType);
    // Height of the number's one jump: 64 s x (1 + 1.5 u), u uniform in [0, 1).
    static float jumpHeight(float s, float u);
};

namespace damage_number {
constexpr int kZ = 1707;
}
