#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "actors/versus/VsMsg.h"
#include "content/enums/NetMsgType.h"

class FieldVersus;
class ItemSprite;
class UnitSprite;

// The battle-ready screen beneath a battle, as the battle and its units reach it: the
// versus link to the peer, the stage agreed with it and the two versus records. The
// battle-ready screen implements it; the battle holds a plain link, for the screen outlives
// the battle.
class BattleReadyLink {
public:
    BattleReadyLink(const BattleReadyLink&) = delete;
    BattleReadyLink& operator=(const BattleReadyLink&) = delete;

    // Applies a versus message's local effect and sends it to the peer (nothing reaches
    // the host against the dummy versus AI).
    virtual void sendMsgToVS(NetMsgType type, bool flag, int32_t value, UnitSprite* unit, ItemSprite* item) = 0;
    // The message as 200 bytes, or nothing (logged) when it does not fit.
    virtual std::optional<vs_msg::Bytes> getBytesFromVsMsg(NetMsgType type, bool flag, int32_t value, UnitSprite* unit,
                                                           ItemSprite* item) const = 0;
    // Applies a message of the peer (or of the dummy versus AI) to the running battle; a
    // refused message changes nothing.
    virtual void doWorkByRTMMsg(std::span<const uint8_t> bytes) = 0;
    // The running versus battle the received messages act on: the battle hands itself over
    // when it starts and null when it ends or goes.
    virtual void attachVersusBattle(FieldVersus* battle) = 0;
    // From now on the rival is the dummy versus AI: messages are applied locally only.
    virtual void setDummyVSBattle() = 0;
    // Leaves the host's room after a versus battle.
    virtual void leaveCurGameRoom() = 0;
    // The region and stage number agreed with the peer, as received.
    virtual int32_t getVsRegion() const = 0;
    virtual int32_t getVsZoneNum() const = 0;
    // The player's record and the rival's (received in the hello, or made up by the dummy
    // versus AI), for the record panels.
    virtual vs_msg::VsRecord getMyVsRecord() const = 0;
    virtual vs_msg::VsRecord getRivalVsRecord() const = 0;
    virtual void setRivalVsRecord(const vs_msg::VsRecord& record) = 0;
    // Stops every action and timer of the screen for good: a battle left through its exit
    // never returns to the screen beneath it.
    virtual void stopScreenWork() = 0;

protected:
    BattleReadyLink() = default;
    ~BattleReadyLink() = default;
};
