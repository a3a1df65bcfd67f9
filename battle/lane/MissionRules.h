#pragma once

#include <cstdint>
#include <optional>

#include "app/AppTypes.h"
#include "content/enums/TileType.h"
#include "content/enums/UnitKind.h"

// The stage missions' pure rules: where the protect mission puts its units, how close its
// bombers may come to them, and the texts of the mission window and the tile hints.
namespace mission_rules {

struct Cell {
    int32_t pX = 0;
    int32_t pY = 0;
    bool operator==(const Cell&) const = default;
};

// The protect mission's units look for a free tile in columns 1..5 of rows 1..3, trying
// at most this many tiles for all the units of one battle together.
inline constexpr int32_t kSearchTries = 99;
// The first cell of a unit's walk: column 1 to 3 (4 at a column draw of exactly 1.0), row 1 to 3.
Cell searchStart(double columnDraw, uint32_t rowDraw);
// The cell after `at`: right along the row, past column 5 back to column 1 on the next row,
// past row 3 back to row 1.
Cell nextSearchCell(Cell at);
// Walks from `start` until a usable cell, or until `tried` (counted for all the units of one
// battle) reaches the limit; the start cell is always tried. The usable cell, or none.
template <class Usable>
std::optional<Cell> findFreeCell(Cell start, int32_t& tried, Usable&& usable) {
    Cell at = start;
    while (true) {
        ++tried;
        if (usable(at)) return at;
        if (tried >= kSearchTries) return std::nullopt;
        at = nextSearchCell(at);
    }
}

// Columns a bomber of the enemy keeps from a protected unit on its row; none for other kinds.
std::optional<int32_t> bomberReach(UnitKind kind);

// The mission window's text by mission type and language; null for an unknown type.
const char* missionText(int32_t missionType, LangType lang);
// The hint shown on the tiles of a kind at the start of a stage (the same in every language);
// null for plain ground.
const char* tileHintText(TileType kind);

}  // namespace mission_rules
