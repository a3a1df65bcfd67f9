// One side's units by row, rebuilt when the list changes.
#include "actors/field/UnitRowIndex.h"

#include <algorithm>

#include "actors/UnitSprite.h"

void UnitRowIndex::rebuild(const eng::RefVector<UnitSprite>& units) {
    list_ = &units;
    revision_ = units.revision();
    // Clears only the rows filled last time; clear() keeps their storage for the refill.
    for (int32_t line = 0; line < rowsInUse_; ++line) rows_[static_cast<std::size_t>(line)].clear();
    rowsInUse_ = 0;
    for (UnitSprite* unit : units) {
        if (unit->lineY < 0 || unit->lineY >= kRows) continue;
        rows_[static_cast<std::size_t>(unit->lineY)].push_back(unit);
        // One past the highest filled row: units in rows 1 and 3 give 4.
        rowsInUse_ = std::max(rowsInUse_, unit->lineY + 1);
    }
}
