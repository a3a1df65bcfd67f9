#pragma once

#include <cstdint>

// Sizes and ranges of the player state that the game and the save reader rely on.
namespace state_limits {

constexpr int kRegionCount = 10;
constexpr int kStagesPerRegion = 10;
constexpr int kStageCount = kRegionCount * kStagesPerRegion;
constexpr int kMaxProg = 5;         // stage progress: 0 locked, 1 open, 2..5 cleared
constexpr int kCardCapacity = 250;  // adding a card to a full list is refused
constexpr int kItemCapacity = 250;
constexpr int kOfferCapacity = 18;
constexpr int kRevealCapacity = 9;
constexpr int kUnitKindCount = 68;   // collectable kinds 0..67
constexpr int kFormationSlots = 7;   // slots 0..6, 0 = leader
constexpr int kBtTypeMax = 3;        // BtType 0 display, 1 lane battle, 2 duel, 3 party
constexpr int kBtSpdModeMax = 2;     // x1, x2, x4
constexpr int kLangTypeMax = 2;      // 0 English, 1 Korean, 2 Japanese
constexpr int32_t kVersusCountCap = 999999999;

}  // namespace state_limits
