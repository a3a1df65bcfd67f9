#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/RefVector.h"

class UnitSprite;

// One side's units by row, each row in the list's order, so a projectile looks only at the
// units of its own row. Built again whenever the list has changed since (its revision moved):
// units keep their row while they are in a list.
class UnitRowIndex {
public:
    const std::vector<UnitSprite*>& row(const eng::RefVector<UnitSprite>& units, int32_t row);

private:
    const eng::RefVector<UnitSprite>* list_ = nullptr;
    uint64_t revision_ = 0;
    std::vector<std::pair<int32_t, std::vector<UnitSprite*>>> rows_;
};
