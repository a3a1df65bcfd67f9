// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::settingReadyEnemyArray() {}
void BattleLayer::addEnemyToReadyArr(int32_t, int32_t, UnitKind, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void BattleLayer::addEnemyToReadyArr_Core(UnitKind, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void BattleLayer::addWaitingEnemy() {}
void BattleLayer::addWaitEnemyTo_OPT(UnitKind) {}
void BattleLayer::sche_Event_addEnemy(float) {}
void BattleLayer::moveToBackOfQueue(UnitSprite*) {}
