// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::addSummonIcon() {}
void BattleLayer::addPlantingCursor() {}
void BattleLayer::turnOn_PlantingCursor() {}
void BattleLayer::turnOff_PlantingCursor() {}
bool BattleLayer::tryAddMyUnit(SummonIconSprite*, TileSprite*) { return false; }
void BattleLayer::cancel_PlantMode() {}
void BattleLayer::addPartyMemeber(CardData_MEM*, int, int) {}
UnitSprite* BattleLayer::addUnitCore(int32_t, UnitKind, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                     bool, bool, bool, bool) {
    return nullptr;
}
UnitSprite* BattleLayer::addUnitCore(int32_t, CardData_MEM*, int32_t, int32_t, bool, bool, bool, bool) { return nullptr; }
void BattleLayer::addSkillUnit(bool, UnitKind, int32_t, int32_t, int32_t) {}
