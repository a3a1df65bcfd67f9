/*
 * Keeps the formation inside the card records themselves, as a flag and a slot number, with no
 * separate list. Every operation runs normalise, which repairs the numbering and returns the
 * formed cards in order, and then works from that order. Even formedCount and leader may therefore
 * write to the cards.
 */
#include "units/rules/FormationRules.h"

#include <algorithm>

namespace formation_rules {

namespace {

void number(const std::vector<CardData_MEM*>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->idxFormed = static_cast<int32_t>(i);
}

}  // namespace

std::vector<CardData_MEM*> normalise(const eng::RefVector<CardData_MEM>& cards) {
    std::vector<CardData_MEM*> order;
    for (CardData_MEM* card : cards) {
        if (card->is_Formed) order.push_back(card);
    }
    // Damaged saves may repeat a slot number; the stable sort keeps such cards in collection
    // order, so the result is repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [](const CardData_MEM* a, const CardData_MEM* b) { return a->idxFormed < b->idxFormed; });
    // The extra cards must be cleared while the vector still lists them, before the resize drops
    // them.
    for (std::size_t i = kMaxFormed; i < order.size(); ++i) {
        order[i]->is_Formed = 0;
        order[i]->idxFormed = 0;
    }
    if (order.size() > static_cast<std::size_t>(kMaxFormed)) order.resize(kMaxFormed);
    number(order);
    return order;
}

int formedCount(const eng::RefVector<CardData_MEM>& cards) { return static_cast<int>(normalise(cards).size()); }

CardData_MEM* leader(const eng::RefVector<CardData_MEM>& cards) {
    const std::vector<CardData_MEM*> order = normalise(cards);
    return order.empty() ? nullptr : order.front();
}

bool join(const eng::RefVector<CardData_MEM>& cards, CardData_MEM* card) {
    // The cards are normalised before the test, so a card just unformed as surplus is judged by
    // its repaired flag.
    const std::vector<CardData_MEM*> order = normalise(cards);
    if (!card || card->is_Formed || !cards.contains(card) || order.size() >= static_cast<std::size_t>(kMaxFormed)) {
        return false;
    }
    card->is_Formed = 1;
    card->idxFormed = static_cast<int32_t>(order.size());
    return true;
}

void leave(const eng::RefVector<CardData_MEM>& cards, CardData_MEM* card) {
    if (!card) return;
    // The flag is cleared first, so that normalise skips this card and closes the gap it leaves.
    card->is_Formed = 0;
    card->idxFormed = 0;
    normalise(cards);
}

void moveTo(const eng::RefVector<CardData_MEM>& cards, CardData_MEM* card, int32_t slot) {
    std::vector<CardData_MEM*> order = normalise(cards);
    const auto at = std::find(order.begin(), order.end(), card);
    if (at == order.end()) return;
    order.erase(at);
    // The card is already out, so size() is n-1 and also the last valid slot. Moving A to slot 2
    // in A B C D gives B C A D.
    const auto target = static_cast<std::size_t>(std::clamp<int32_t>(slot, 0, static_cast<int32_t>(order.size())));
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(target), card);
    number(order);
}

}  // namespace formation_rules
