// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::frameDraw(float dt) { BattleBaseLayer::frameDraw(dt); }
void BattleLayer::frameRefresh_ParamLabel(float) {}
void BattleLayer::sche_BattleAddLogic(float) {}
void BattleLayer::sche_CheckVSMaintain(float) {}
void BattleLayer::changeBtSpd(eng::Ref*) {}
void BattleLayer::refreshBtSpd(int32_t) {}
