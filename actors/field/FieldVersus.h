#pragma once

#include <cstdint>

#include "actors/versus/VsMsg.h"
#include "content/enums/VsResultType.h"
#include "engine/Vec2.h"

// A versus battle as the versus link on the battle-ready screen acts on it: the local effects
// of the messages the battle sends, what a received message changes on the field, the
// hand-over to the dummy versus AI and the result. The lane battle implements it and hands
// itself to its link while it runs (BattleReadyLink::attachVersusBattle).
class FieldVersus {
public:
    FieldVersus() = default;
    FieldVersus(const FieldVersus&) = delete;
    FieldVersus& operator=(const FieldVersus&) = delete;

    // --- local effects of sending ---------------------------------------------------------------
    // The score popup of a side at a point of the field, counted on the score panel.
    virtual void addScoreTo(bool isToRival, eng::Vec2 at, int32_t amount) = 0;
    // Where the player's last unit fell: the point of a score sent without an attacker.
    virtual eng::Vec2 getLastDeadPoint() const = 0;
    // A point of the field mirrored for the peer, in screen-independent units.
    virtual eng::Vec2 getAbsPos_FlipSide(eng::Vec2 p) const = 0;
    // The ready handshake: this side is ready; against the dummy versus AI the rival and the
    // acknowledgement at once.
    virtual void markReadyMe() = 0;
    // Ends the battle once with the result (by score when the clock ran out).
    virtual void judgeResult_VSMode(VsResultType result) = 0;

    // --- what the peer's messages do ------------------------------------------------------------
    // The peer placed a unit: it joins the rival's side on its tile (the receiver's view),
    // the rival scores 30 and the rival's deck learns a new kind.
    virtual void engageRivalUnit(const vs_msg::UnitBlock& unit) = 0;
    // The peer's unit used its skill: every rival unit of that id that may use it does.
    virtual void runRivalSkill(int32_t theID) = 0;
    virtual void markReadyRival() = 0;
    virtual void markReadyAck() = 0;
    // A port fell on the peer's field (its own when senderOwnPort): the same port falls here,
    // without reporting back, and its points go to the side that brought it down.
    virtual void portDestroyedByPeer(bool senderOwnPort, int32_t row, int32_t points) = 0;
    // The peer's wall fell: the player wins, only while the battle runs against that peer.
    virtual void winByRivalWallDown() = 0;
    // The peer's clock: ours drops to it when more than 2 s ahead; the link is alive.
    virtual void syncClock(int32_t peerSecondsLeft) = 0;
    virtual void dropItemFromPeer(const vs_msg::ItemBlock& item) = 0;
    // The peer took an item: this side's copy goes to the rival.
    virtual void takeItemByRival(int32_t uniqueId, int32_t itemKind) = 0;
    // The peer's picket removed its unit: the matching rival unit falls.
    virtual void removeRivalUnit(const vs_msg::UnitBlock& unit) = 0;
    // The peer is gone: the dummy versus AI plays the rival from now on.
    virtual void workDisconnet() = 0;

protected:
    ~FieldVersus() = default;
};
