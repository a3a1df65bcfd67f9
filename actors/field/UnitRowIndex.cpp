// One side's units by row, rebuilt when the list changes.
#include "actors/field/UnitRowIndex.h"

#include "actors/UnitSprite.h"

const std::vector<UnitSprite*>& UnitRowIndex::row(const eng::RefVector<UnitSprite>& units, int32_t row) {
    if (list_ != &units || revision_ != units.revision()) {
        list_ = &units;
        revision_ = units.revision();
        for (auto& [line, members] : rows_) members.clear();
        for (UnitSprite* unit : units) {
            auto it = rows_.begin();
            while (it != rows_.end() && it->first != unit->lineY) ++it;
            if (it == rows_.end()) it = rows_.insert(it, {unit->lineY, {}});
            it->second.push_back(unit);
        }
    }
    for (const auto& [line, members] : rows_) {
        if (line == row) return members;
    }
    static const std::vector<UnitSprite*> kNone;
    return kNone;
}
