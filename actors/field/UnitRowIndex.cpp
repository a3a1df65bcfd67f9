// One side's units by row, rebuilt when the list changes.
#include "actors/field/UnitRowIndex.h"

#include "actors/UnitSprite.h"

void UnitRowIndex::rebuild(const eng::RefVector<UnitSprite>& units) {
    list_ = &units;
    revision_ = units.revision();
    for (std::vector<UnitSprite*>& members : rows_) members.clear();
    for (UnitSprite* unit : units) {
        if (unit->lineY < 0 || unit->lineY >= kRows) continue;
        const auto line = static_cast<std::size_t>(unit->lineY);
        if (line >= rows_.size()) rows_.resize(line + 1);
        rows_[line].push_back(unit);
    }
}
