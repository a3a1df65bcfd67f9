#pragma once

#include <cstdint>

#include "content/enums/NetMsgType.h"

class ItemSprite;
class UnitSprite;

// The battle-ready screen beneath a battle, as the battle and its units reach it: the
// versus link to the peer and the stage agreed with it. The battle-ready screen
// implements it; the battle holds a plain link, for the screen outlives the battle.
class BattleReadyLink {
public:
    BattleReadyLink(const BattleReadyLink&) = delete;
    BattleReadyLink& operator=(const BattleReadyLink&) = delete;

    // Applies a versus message's local effect and sends it to the peer (nothing reaches
    // the host against the dummy versus AI).
    virtual void sendMsgToVS(NetMsgType type, bool flag, int32_t value, UnitSprite* unit, ItemSprite* item) = 0;
    // The region and stage number agreed with the peer, as received.
    virtual int32_t getVsRegion() const = 0;
    virtual int32_t getVsZoneNum() const = 0;
    // Stops every action and timer of the screen for good: a battle left through its exit
    // never returns to the screen beneath it.
    virtual void stopScreenWork() = 0;

protected:
    BattleReadyLink() = default;
    ~BattleReadyLink() = default;
};
