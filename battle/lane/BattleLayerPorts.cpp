// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::addMagicPort() {}
void BattleLayer::addMagicPortEach(int32_t*) {}
bool BattleLayer::isTry_DestroyMagicPort(bool, int32_t) { return false; }
void BattleLayer::hitWall() {}
void BattleLayer::addBaseDefUnit_VSBattle() {}
