// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

void BattleLayer::reduce_SummonSec_Schedule(float) {}
void BattleLayer::sche_Event_AddBPItem(float) {}
void BattleLayer::refreshStage_Infinite() {}
