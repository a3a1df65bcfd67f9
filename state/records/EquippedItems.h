#pragma once

#include "engine/RefVector.h"
#include "state/records/CardData_MEM.h"
#include "state/records/ItemData_MEM.h"

// Takes every item off the card and appends it, in the card's order, to the owned items (the
// same records, so nothing a card carried is lost when it leaves the collection); the card's
// equipment bonuses go back to 0. The owned items may pass the pick-up limit this way.
void returnEquippedItems(CardData_MEM& card, eng::RefVector<ItemData_MEM>& ownedItems);
