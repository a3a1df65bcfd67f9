// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::viewWaveTime() {}
void BattleLayer::turnOn_isShown_END_Wave() {}
void BattleLayer::gameOver() {}
void BattleLayer::gameOverMessage() {}
void BattleLayer::openGameOverScene() {}
void BattleLayer::addGoNEXT_Btn_AferSec(bool, float) {}
void BattleLayer::addGoNEXT_Btn() {}
void BattleLayer::closeScene_GoNEXT(eng::Ref*) {}
void BattleLayer::giveReward_Social() {}
void BattleLayer::show_VSRecord() {}
