#pragma once

#include <cstdint>

#include "content/enums/UnitKind.h"

// Roster entries: the collectable kinds, the wall and the magic port.
inline constexpr int32_t kRosterKindCount = 70;

// Position of a kind in the roster tables (0..69), or -1 for a kind without an entry.
// Every look-up by kind goes through here, so negatives and gaps never index a table.
constexpr int32_t rosterRowOf(UnitKind kind) {
    const int32_t k = toInt(kind);
    if (k >= 0 && k < kCollectableKindCount) return k;
    if (k == toInt(UnitKind::Wall)) return 68;
    if (k == toInt(UnitKind::MagicPort)) return 69;
    return -1;
}

// The kind at a roster row (0..69): the inverse of rosterRowOf.
constexpr UnitKind rosterKindAt(int32_t row) { return static_cast<UnitKind>(row < kCollectableKindCount ? row : row + 1); }

constexpr bool isRosterKind(UnitKind kind) { return rosterRowOf(kind) >= 0; }
