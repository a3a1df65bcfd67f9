#pragma once

#include <cstdint>

#include "content/enums/ItemKind.h"
#include "content/enums/OwnType.h"
#include "engine/Vec2.h"

class ItemSprite;
class PlayerState;

// The dropped items of a battle and what taking one changes.
class FieldDrops {
public:
    FieldDrops() = default;
    FieldDrops(const FieldDrops&) = delete;
    FieldDrops& operator=(const FieldDrops&) = delete;

    // Collects an item: the pick-up effect (not for the rival's items), the item's
    // ItemSprite::useEffect, and, when that answers true, the item leaves the drop list and
    // the field.
    virtual void getDropItem(ItemSprite* item) = 0;
    // Drops an item near a point (kept on screen); in versus against a peer it goes to the peer.
    virtual void droptemWithKind(OwnType owner, ItemKind kind, int32_t value, eng::Vec2 pos, int32_t bonus) = 0;
    // A food's BP: the player's BP (mine) or the rival's in a lane battle, a heal of the
    // side's most-hit unit in a duel.
    virtual void runBPItem(bool mine, int32_t amount) = 0;
    // True when an item on the field or in the player's items already carries the id.
    virtual bool isItemIdInUse(int32_t itemID) const = 0;
    // The player state of the battle screen (gold, owned items).
    virtual PlayerState& getBattlePlayerState() = 0;

protected:
    ~FieldDrops() = default;
};
