/*
 * Keeps the current stage number and copies the data that party_rules gives for it; the number is
 * moved on first because the data follow it.
 */
#include "battle/party/DogStage.h"

DogStage* DogStage::create() { return eng::createAutoreleased<DogStage>(); }

bool DogStage::init() {
    if (!eng::Sprite::init()) return false;
    curStage = 0;
    return true;
}

void DogStage::refreshStageData(int32_t step) {
    curStage = party_rules::nextStageNo(curStage, step);
    const party_rules::StageData data = party_rules::stageDataFor(curStage);
    kind_A = data.kind_A;
    kind_B = data.kind_B;
    amtEnemy = data.amtEnemy;
    amtGoal = data.amtGoal;
}
