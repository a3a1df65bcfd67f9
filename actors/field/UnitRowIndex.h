#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/RefVector.h"

class UnitSprite;

// One side's units by row, each row in the list's order, so a projectile looks only at the
// units of its own row. Built again whenever the list has changed since (its revision moved):
// units keep their row while they are in a list. Rows are the grid's, 0 to kRows - 1 (far more
// than any grid has); a unit outside them is in no row, and no projectile flies there.
class UnitRowIndex {
public:
    static constexpr int32_t kRows = 64;

    const std::vector<UnitSprite*>& row(const eng::RefVector<UnitSprite>& units, int32_t row) {
        if (list_ != &units || revision_ != units.revision()) rebuild(units);
        if (row < 0 || row >= kRows) return none_;
        return rows_[static_cast<std::size_t>(row)];
    }

private:
    void rebuild(const eng::RefVector<UnitSprite>& units);

    const eng::RefVector<UnitSprite>* list_ = nullptr;
    uint64_t revision_ = 0;
    std::array<std::vector<UnitSprite*>, kRows> rows_;
    int32_t rowsInUse_ = 0;  // rows from this one up are empty
    std::vector<UnitSprite*> none_;
};
