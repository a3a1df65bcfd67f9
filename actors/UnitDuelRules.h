#pragma once

#include <array>
#include <cstdint>

#include "content/enums/UnitKind.h"

// The numbers of a unit's duel behaviour, free of nodes: the wisdom rolls, the timing of an AI
// avoid, the start tiles of each side and the bounded search for a free tile of a side's half.
namespace duel_rules {

// The duel grid: 9 columns, 5 rows; the player's half is columns 0..3, the enemy's 5..8.
inline constexpr int32_t kColumns = 9;
inline constexpr int32_t kRows = 5;
inline constexpr int32_t kHalfColumns = 4;
// Random draws of a free tile before the half is scanned in order.
inline constexpr int32_t kFreeTileDraws = 32;

struct Cell {
    int32_t column;
    int32_t row;
};

// The wisdom a roll uses: int(wisdom x (u + 0.5)), at most 95; u uniform in [0, 1).
int32_t rolledWisdom(int32_t wisdom, float u);
// The timing error of a unit of rolled wisdom w: v x (100 - w) / 200 seconds, v in [-1, 1].
float wisdomError(int32_t w, float v);
// Seconds from an attack's start until an AI avoid begins: (hitFrame - avoidFrames / 2) / 30
// plus the wisdom error, never below 0.
float aiAvoidDelay(int32_t hitFrame, int32_t avoidFrames, float error);
// The tile of a side's main unit: column 1 or 7 in the middle row.
Cell mainTile(bool isParty);
// The four tiles a summoned unit tries first, in order.
std::array<Cell, 4> summonTiles(bool isParty);
// A tile of the side's half from two uniform draws in [0, 1): column int(4u) (mirrored for the
// enemy), row int(5u).
Cell drawnHalfTile(bool isParty, float u1, float u2);
// The i-th tile of the side's half in scan order (0 <= i < 20): nearest the side's edge first,
// top row first.
Cell halfTileAt(bool isParty, int32_t i);

// The kind of the enemy that replaces a fallen one, from r uniform in [0, 1]: trunc(r x 68),
// 67 when r is 1, so only collectable kinds 0..67 come.
UnitKind replacementKind(float r);

}  // namespace duel_rules
