#pragma once

#include <cstdint>
#include <vector>

#include "engine/RefVector.h"
#include "state/records/CardData_MEM.h"

// The formation on the player's cards: a card is formed while its is_Formed is set, the formed
// cards hold the slots 0..n-1 (n at most 7) and slot 0 is the leader. Every change first puts
// the formed cards in slot order (ties in collection order) and numbers them 0..n-1 again,
// unforming any past the seventh, so the slots stay whole whatever the cards held before.
namespace formation_rules {

constexpr int kMaxFormed = 7;

// The formed cards in slot order, numbered 0..n-1 again (the change described above).
std::vector<CardData_MEM*> normalise(const eng::RefVector<CardData_MEM>& cards);
int formedCount(const eng::RefVector<CardData_MEM>& cards);
// The card in slot 0, or null for an empty formation.
CardData_MEM* leader(const eng::RefVector<CardData_MEM>& cards);

// Forms the card into the slot after the last; false (nothing changes) when it is formed
// already, not one of the cards or the formation is full.
bool join(const eng::RefVector<CardData_MEM>& cards, CardData_MEM* card);
// Unforms the card (is_Formed clear, idxFormed 0); the later slots move up by one.
void leave(const eng::RefVector<CardData_MEM>& cards, CardData_MEM* card);
// Moves a formed card to a slot (held within 0..n-1); the cards between shift by one.
void moveTo(const eng::RefVector<CardData_MEM>& cards, CardData_MEM* card, int32_t slot);

}  // namespace formation_rules
