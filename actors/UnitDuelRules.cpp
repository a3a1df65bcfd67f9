/*
 * Works out duel timing, tiles and replacement kinds from random numbers the caller draws. Tiles
 * are worked out for the player's half first; for the enemy only the column is mirrored, so rows
 * stay the same on both sides.
 */
#include "actors/UnitDuelRules.h"

#include <algorithm>

namespace {

constexpr float kFramesPerSecond = 30.0f;
constexpr int32_t kWisdomCap = 95;

// A column of the player's half as the enemy side sees it.
int32_t mirrored(int32_t column) { return duel_rules::kColumns - 1 - column; }

}  // namespace

int32_t duel_rules::rolledWisdom(int32_t wisdom, float u) {
    // Wisdom 80 gives 60 at u = 0.25; at u = 0.9 it would reach 112 and is capped at 95.
    return std::min(static_cast<int32_t>(static_cast<float>(wisdom) * (u + 0.5f)), kWisdomCap);
}

// The cap of 95 leaves an error of up to 0.025 s either way; wisdom 0 allows 0.5 s.
float duel_rules::wisdomError(int32_t w, float v) { return v * static_cast<float>(100 - w) / 200.0f; }

float duel_rules::aiAvoidDelay(int32_t hitFrame, int32_t avoidFrames, float error) {
    // Starting half the avoid early centres it on the hit: hit frame 30 with 20 avoid frames gives
    // 20 / 30, about 0.67 s.
    const float delay = (static_cast<float>(hitFrame) - static_cast<float>(avoidFrames) / 2.0f) / kFramesPerSecond + error;
    return std::max(delay, 0.0f);
}

duel_rules::Cell duel_rules::mainTile(bool isParty) {
    return {isParty ? 1 : mirrored(1), kRows / 2};
}

std::array<duel_rules::Cell, 4> duel_rules::summonTiles(bool isParty) {
    constexpr std::array<Cell, 4> kParty{{{0, 3}, {0, 1}, {2, 0}, {2, 4}}};
    std::array<Cell, 4> cells = kParty;
    if (!isParty) {
        for (Cell& c : cells) c.column = mirrored(c.column);
    }
    return cells;
}

duel_rules::Cell duel_rules::drawnHalfTile(bool isParty, float u1, float u2) {
    const int32_t column = std::clamp(static_cast<int32_t>(static_cast<float>(kHalfColumns) * u1), 0, kHalfColumns - 1);
    const int32_t row = std::clamp(static_cast<int32_t>(static_cast<float>(kRows) * u2), 0, kRows - 1);
    return {isParty ? column : mirrored(column), row};
}

duel_rules::Cell duel_rules::halfTileAt(bool isParty, int32_t i) {
    // Tile 7 is column 1, row 2 for the player and column 7, row 2 for the enemy.
    const int32_t column = i / kRows;
    const int32_t row = i % kRows;
    return {isParty ? column : mirrored(column), row};
}

UnitKind duel_rules::replacementKind(float r) {
    constexpr int32_t kLastCollectable = 67;
    const int32_t kind = std::clamp(static_cast<int32_t>(r * static_cast<float>(kLastCollectable + 1)), 0, kLastCollectable);
    return static_cast<UnitKind>(kind);
}
