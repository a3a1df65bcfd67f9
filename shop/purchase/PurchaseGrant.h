#pragma once

#include "content/shop/CashtemTable.h"

class SaveLayer;

// What a paid product gives, applied to the player state of a screen (the shop's owner, or
// the screen running when an answer comes after the shop closed) and saved through it.
namespace shop_grants {

inline constexpr int32_t kPointsCap = 999999;

enum class Outcome { Granted, Owed };

// Packs: the gold or gems summed in 64 bits and held within 32 bits (no lower cap: the shelf
// stops selling a pack above 999999998), then the reward popup. Units: addCard, whose reveal
// plays on the screen; when it finds no room the product is kept as owed and the player
// told. Points (held at 999999) count only what was granted. The state is saved.
Outcome grant(SaveLayer& owner, const cashtem::Row& row);
// Grants the owed products that fit now, in order, each with its points; saves when one did.
void deliverOwed(SaveLayer& owner);

}  // namespace shop_grants
