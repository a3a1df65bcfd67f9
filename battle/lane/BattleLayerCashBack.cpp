// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::cashBack_AllMagicport() {}
void BattleLayer::cashBack_0_MagicPort(float) {}
void BattleLayer::cashBack_mPortGold() {}
void BattleLayer::cashBack_Eff_Gold(eng::Node*) {}
void BattleLayer::cashBack_Bread() {}
