// Battle-ready screen: the versus link to the peer: sending with its local effects, encoding,
// and applying the peer's (or the dummy versus AI's) messages to the running battle.
#include "actors/UnitSprite.h"
#include "actors/field/FieldVersus.h"
#include "actors/item/ItemSprite.h"
#include "actors/versus/VsMsgBlocks.h"
#include "engine/Log.h"
#include "host/HostBridge.h"
#include "units/screens/BattleReadyLayer.h"

// True means the call was issued, not that the host did the work. Without an activity the method
// is not even looked up. Callers may pass no log name, as sendMsgToVS does.
bool BattleReadyLayer::callHostVoid(host::HostMethodId id, const char* logName, const host::HostArg& arg) {
    host::HostBridge& bridge = host::HostBridge::instance();
    const host::HostObject activity = bridge.activityObject();
    host::MethodInfo info;
    if (!activity || !bridge.findMethod(info, id, logName)) return false;
    bridge.callVoidMethod(activity, info, arg);
    return true;
}

void BattleReadyLayer::viewMatchConnected() {
    viewMsg("Match connect. Wait a second please..", kZMessage, eng::Vec2(winSize.width / 2, winSize.height * 0.75f),
            1.0f, 1.0f, 9.5f);
}

// Applies the message's effects on this device first, then encodes and sends it. Against the dummy
// AI only the local half runs, so the same call serves both kinds of battle.
void BattleReadyLayer::sendMsgToVS(NetMsgType type, bool flag, int32_t value, UnitSprite* unit, ItemSprite* item) {
    // The point of the sender's score popup: the middle of the screen, or the unit's or the
    // item's place on the field.
    eng::Vec2 point(winSize.width / 2, winSize.height / 2);
    // Field positions are used only when a battle is attached; if both a unit and an item are
    // given, the item's place wins.
    if (curVersusBattle) {
        if (unit) point = unit->getPosition();
        if (item) point = item->getPosition();
    }
    FieldVersus* battle = curVersusBattle;
    switch (type) {
        case NetMsgType::K_NETMSG_STAGEINFO:
            isVSMatched = 1;
            viewMatchConnected();
            break;
        case NetMsgType::K_NETMSG_SUMMON:
            if (battle) battle->addScoreTo(false, point, kSummonPoints);
            break;
        case NetMsgType::K_NETMSG_UNITSKILL:
            eng::log("BattleReadyLayer::sendMsgToVS - 스킬 사용 유닛 theID : %d", unit ? unit->theID : 0);
            break;
        case NetMsgType::K_NETMSG_SCORE:
            // Scores with true here, while the peer applies the same message with false in
            // doWorkByRTMMsg: 50 points sent are added to opposite sides on the two devices.
            // Without a unit the popup uses the last point of death.
            if (battle) battle->addScoreTo(true, unit ? point : battle->getLastDeadPoint(), value);
            break;
        case NetMsgType::K_NETMSG_READY:
            if (battle) battle->markReadyMe();
            break;
        case NetMsgType::K_NETMSG_PORTDESTROY:
            if (battle) battle->addScoreTo(flag, point, value);
            break;
        case NetMsgType::K_NETMSG_WALLDOWN:
            // The sender of a fallen wall is the loser; the receiver of the same message wins
            // through winByRivalWallDown.
            if (battle) battle->judgeResult_VSMode(VsResultType::Lose);
            break;
        default: break;
    }
    // The dummy AI has no device to send to, so everything below is for a real peer.
    if (isDummyVSBattle) return;
    const std::optional<vs_msg::Bytes> bytes = getBytesFromVsMsg(type, flag, value, unit, item);
    // No value means the message did not fit its fixed size; nothing is sent then.
    if (!bytes) {
        eng::log("!!! 심각한 문제!! - getBytesFromVsMsg 에서 허용치보다 메모리가 많이 사용된다! AMT_BYTE_VS_MSG 를 체크하라!!");
        return;
    }
    if (!callHostVoid(host::HostMethodId::ToJavaSendMsgRealtime, nullptr, std::vector<uint8_t>(bytes->begin(), bytes->end()))) {
        eng::log("func not exist!: toJavaSendMsgRealtime");
    }
}

// Fills only the blocks whose source was given, so the receiver finds a unit or an item block just
// when the sender passed one. Changes no state of the screen.
std::optional<vs_msg::Bytes> BattleReadyLayer::getBytesFromVsMsg(NetMsgType type, bool flag, int32_t value,
                                                                 UnitSprite* unit, ItemSprite* item) const {
    vs_msg::VsMsg msg;
    msg.type = type;
    msg.flag = flag;
    msg.value = value;
    if (unit) msg.unit = vs_msg::unitBlockOf(*unit);
    if (item) {
        // The item's place is flipped to the other side of the field, because each player sees the
        // battle from the opposite end. With no battle there is no field to flip on, so zero is
        // sent.
        const eng::Vec2 mirrored = curVersusBattle ? curVersusBattle->getAbsPos_FlipSide(item->getPosition()) : eng::Vec2::ZERO;
        msg.item = vs_msg::itemBlockOf(*item, mirrored);
    }
    // Only the hello carries a stage: this player's region, zone and match record, which
    // applyHello takes in on the other side.
    if (type == NetMsgType::K_NETMSG_STAGEINFO) msg.stage = vs_msg::StageBlock{vs_Region, vs_ZoneNum, getMyVsRecord()};
    return vs_msg::encode(msg);
}

// Entry for messages from the real peer. The dummy check lives here and not in doWorkByRTMMsg, so
// messages given straight to that method still act during a dummy battle.
void BattleReadyLayer::receivePeerMsg(std::span<const uint8_t> bytes) {
    // A peer handed over to the dummy versus AI no longer plays.
    if (isDummyVSBattle) {
        eng::log("BattleReadyLayer::receivePeerMsg - 더미 대전 중이라 상대 메세지 무시");
        return;
    }
    doWorkByRTMMsg(bytes);
}

// The stage, unit and item blocks are dereferenced below without a check, so this relies on decode
// refusing a message that lacks the block its type needs. A new message type that reads a block
// must be covered there too.
void BattleReadyLayer::doWorkByRTMMsg(std::span<const uint8_t> bytes) {
    const std::optional<vs_msg::VsMsg> msg = vs_msg::decode(bytes);
    if (!msg) return;  // refused and logged by the decoder
    // Handled before the battle check, since this message is what starts the battle and none is
    // attached yet.
    if (msg->type == NetMsgType::K_NETMSG_STAGEINFO) {
        applyHello(*msg->stage);
        return;
    }
    FieldVersus* battle = curVersusBattle;
    // Without a battle the message is dropped, not queued; the two ready messages leave a trace in
    // the log.
    if (!battle) {
        if (msg->type == NetMsgType::K_NETMSG_READY) {
            eng::log("상대가 전투 준비 됐다고 메세지 보내왔으나 아직 내 배틀레이어가 준비가 안됐어!!");
        } else if (msg->type == NetMsgType::K_NETMSG_READYACK) {
            eng::log("상대가 전투 준비 됐다는 내 메세지를 확인해줬지만 내 베틀레이어가 준비가 안됐네?!!");
        }
        return;
    }
    switch (msg->type) {
        case NetMsgType::K_NETMSG_SUMMON: battle->engageRivalUnit(*msg->unit); break;
        case NetMsgType::K_NETMSG_UNITSKILL:
            // Id 0 stands for no unit, so there is no skill to run.
            if (msg->unit->theID != 0) battle->runRivalSkill(msg->unit->theID);
            break;
        case NetMsgType::K_NETMSG_SCORE:
            battle->addScoreTo(false, eng::Vec2(winSize.width, winSize.height / 2), msg->value);
            break;
        case NetMsgType::K_NETMSG_READY:
            battle->markReadyRival();
            // Each ready is answered with an acknowledgement, and an acknowledgement is not
            // answered, so the exchange ends there.
            sendMsgToVS(NetMsgType::K_NETMSG_READYACK, false, 0, nullptr, nullptr);
            break;
        case NetMsgType::K_NETMSG_READYACK: battle->markReadyAck(); break;
        case NetMsgType::K_NETMSG_PORTDESTROY: battle->portDestroyedByPeer(msg->flag, msg->unit->pY, msg->value); break;
        case NetMsgType::K_NETMSG_WALLDOWN: battle->winByRivalWallDown(); break;
        case NetMsgType::K_NETMSG_TIMESYNC: battle->syncClock(msg->value); break;
        case NetMsgType::K_NETMSG_ITEMDROP: battle->dropItemFromPeer(*msg->item); break;
        case NetMsgType::K_NETMSG_ITEMPICK: battle->takeItemByRival(msg->item->uniqueId, msg->item->itemKind); break;
        case NetMsgType::K_NETMSG_UNITREMOVE:
            eng::log("VS대전 메세지 수신 - 유닛 제거 / ID: %d,  종류: %d", msg->unit->theID, msg->unit->unitKind);
            battle->removeRivalUnit(*msg->unit);
            break;
        // Already dealt with above.
        case NetMsgType::K_NETMSG_STAGEINFO: break;
    }
}

// Both players settle on the lower region and the lower zone, each taken on its own: 3 and 2 here
// against 2 and 5 from the peer give 2 and 2. The minimum is the same from either side, so both
// devices agree whichever hello arrives first. The values and the rival's record must be set
// before goToVSBattle.
void BattleReadyLayer::applyHello(const vs_msg::StageBlock& stage) {
    eng::log("VS 스테이지 정보 메세지를 받음");
    vs_Region = std::min(vs_Region, stage.region);
    vs_ZoneNum = std::min(vs_ZoneNum, stage.zone);
    setRivalVsRecord(stage.record);
    eng::log("합의된 VS 스테이지 정보. vs_Region:%d, vs_ZoneNum:%d", vs_Region, vs_ZoneNum);
    goToVSBattle(false);
}

// Until a battle is set here, sendMsgToVS skips the effects on the field and doWorkByRTMMsg acts
// on nothing but the hello.
void BattleReadyLayer::attachVersusBattle(FieldVersus* battle) { curVersusBattle = battle; }

// From here on sendMsgToVS stops after its local effects and receivePeerMsg ignores the real peer.
void BattleReadyLayer::setDummyVSBattle() { isDummyVSBattle = 1; }

void BattleReadyLayer::leaveCurGameRoom() {
    eng::log("BattleReadyLayer::leaveCurGameRoom 호출");
    callHostVoid(host::HostMethodId::ToJavaDisconnectCurGameRoom, "BattleReadyLayer::toJavaDisconnectCurGameRoom");
}

vs_msg::VsRecord BattleReadyLayer::getMyVsRecord() const {
    // Filled by position: face, matches, wins, draws. The order must stay that of VsRecord, which
    // setRivalVsRecord reads by name.
    return {myFaceKind, amt_Match_Mine, amt_Match_Mine_Win, amt_Match_Mine_Draw};
}

vs_msg::VsRecord BattleReadyLayer::getRivalVsRecord() const {
    return {rivalFaceKind, amt_Match_Rival, amt_Match_Rival_Win, amt_Match_Rival_Draw};
}

void BattleReadyLayer::setRivalVsRecord(const vs_msg::VsRecord& record) {
    rivalFaceKind = record.faceKind;
    amt_Match_Rival = record.matches;
    amt_Match_Rival_Win = record.wins;
    amt_Match_Rival_Draw = record.draws;
}
