// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::addPicket() {}
void BattleLayer::turnOn_PicketActive() {}
void BattleLayer::move_PicketActive(eng::Vec2) {}
void BattleLayer::turnOff_PicketActive() {}
