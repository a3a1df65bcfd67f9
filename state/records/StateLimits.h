#pragma once

#include <cstdint>

// Sizes and ranges of the player state that the game and the save reader rely on
// (the ranges of its enumerations stand next to the enumerations).
namespace state_limits {

constexpr int kRegionCount = 10;
constexpr int kStagesPerRegion = 10;
constexpr int kStageCount = kRegionCount * kStagesPerRegion;
constexpr int kMaxProg = 5;         // stage progress: 0 locked, 1 open, 2..5 cleared
constexpr int kCardCapacity = 250;  // adding a card to a full list is refused
constexpr int kItemCapacity = 250;  // pick-ups stop here; unequipped items may pass it
constexpr int kOfferCapacity = 18;
constexpr int kRevealCapacity = 9;
constexpr int kFormationSlots = 7;   // slots 0..6, 0 = leader
constexpr int32_t kTotalCap = 999999999;  // gold, gems and the counters are held here
constexpr int32_t kVersusCountCap = kTotalCap;

}  // namespace state_limits
