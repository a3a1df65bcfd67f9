// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::createReward() {}
void BattleLayer::getRewardPerStageData() {}
