// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::settingMission() {}
void BattleLayer::popUp_MissionWindow() {}
void BattleLayer::clickMisClose(eng::Ref*) {}
UnitSprite* BattleLayer::addMissionUnit(bool, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
    return nullptr;
}
void BattleLayer::failToMissionHoldLine() {}
int32_t BattleLayer::getHeldLine_pX() const { return -1; }
void BattleLayer::showTutorial() {}
