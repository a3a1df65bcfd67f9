// What a lane unit asks of its battle at the end of its row, when it falls and when it uses its
// skill; the lane battle overrides the wall, mission and summoning parts.
#include "actors/BattleReadyLink.h"
#include "battle/field/BattleBaseLayer.h"
#include "campaign/StageSprite.h"
#include "engine/Log.h"

void BattleBaseLayer::hitWall() { eng::log("BattleBaseLayer::hitWall 호출. 오버라이드 메서드라서 호출되면 안됨."); }

void BattleBaseLayer::winVersusAtRowEnd() {
    if (!isRivalDummyAI()) return;
    judgeResult_VSMode(VsResultType::Win);
}

int32_t BattleBaseLayer::getHeldLine_pX() const { return -1; }  // no hold-line mission on the base field

void BattleBaseLayer::failToMissionHoldLine() {
    eng::log("BattleBaseLayer::failToMissionHoldLine 호출. 오버라이드 메서드라서 호출되면 안됨.");
}

bool BattleBaseLayer::sendFallenScoreToVS(eng::Vec2 position, int32_t score, UnitSprite* attacker) {
    pos_LastDead = position;
    if (!batRedLayer) return false;
    batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_SCORE, false, score, attacker, nullptr);
    return true;
}

int32_t BattleBaseLayer::getRecycledEnemyLevel() const {
    return isInfinite && curStageSpr ? curStageSpr->monLv[0] : 1;
}

void BattleBaseLayer::sendSkillUseToVS(UnitSprite* unit) {
    if (isVSMode && batRedLayer) batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_UNITSKILL, true, 0, unit, nullptr);
}

bool BattleBaseLayer::trySpendBP(bool mine, int32_t amount) {
    int32_t& bp = mine ? rs_BP : rs_RivalBP;
    if (bp < amount) return false;
    bp -= amount;
    return true;
}

void BattleBaseLayer::addSkillUnit(bool, UnitKind, int32_t, int32_t, int32_t) {
    eng::log("BattleBaseLayer::addSkillUnit 호출. 오버라이드 메서드라서 호출되면 안됨.");
}
