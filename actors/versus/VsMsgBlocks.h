#pragma once

#include "actors/versus/VsMsg.h"
#include "engine/Vec2.h"

class CardData_MEM;
class ItemSprite;
class UnitSprite;

// The message blocks of the field's actors, and the card a received unit is built from.
namespace vs_msg {

// A unit as its block: id, kind, its current tile (0, 0 without one), its card stats and
// what it carries.
UnitBlock unitBlockOf(const UnitSprite& unit);
// An item as its block, at its point mirrored for the peer (truncated).
ItemBlock itemBlockOf(const ItemSprite& item, eng::Vec2 mirrored);
// A new card holding the block's id, kind and stats (autoreleased; null when none can be made).
CardData_MEM* cardOf(const UnitBlock& unit);

}  // namespace vs_msg
