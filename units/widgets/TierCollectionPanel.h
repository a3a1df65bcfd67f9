#pragma once

#include <array>
#include <cstdint>

#include "app/AppTypes.h"
#include "engine/RefVector.h"
#include "state/records/CardData_MEM.h"

namespace eng {
class Node;
}  // namespace eng

// The tier collection panel of the unit book and the fusion screen: a headline and one line per
// tier, "Normal : 9 / 18  ( 50% )", counting the roster's collectable kinds of each tier and how
// many of them the player owns at least once.
namespace tier_collection {

inline constexpr int kTierCount = 6;

struct TierCount {
    std::array<int32_t, kTierCount> kinds{};  // collectable kinds of the tier in the roster
    std::array<int32_t, kTierCount> owned{};  // of those, the kinds some card is of
};

// The counts over kinds 0..67. A tier out of range logs the range error and ends the count
// there: the panel shows what was counted so far.
TierCount countTiers(const eng::RefVector<CardData_MEM>& cards);

// Empties the panel and fills it: the headline in the language, then the six tier lines one step
// (100 s, whole points) apart downwards, the first tier line's text origin at (x, h/2 + 180 s).
void fillPanel(eng::Node* panel, const TierCount& count, LangType lang, float x, float screenHeight, float s);

}  // namespace tier_collection
