#pragma once

#include <cstdint>

// A game-service category: a leaderboard, an achievement or a unit mission. Any value
// may arrive; only those of the id table (GameServiceIds) have a game-service id.
using GCCategory = int32_t;

namespace gc_category {

constexpr GCCategory kVersusWins = -100;        // leaderboard
constexpr GCCategory kInfiniteBestTime = -99;   // leaderboard, submitted in milliseconds
constexpr GCCategory kPartyBest = -98;          // leaderboard
constexpr GCCategory kCurrentRank = 0;          // resolved to the rank step of the win count
constexpr GCCategory kFirstUnlockOnly = 2990;   // region clears and party feats: unlocked at once
constexpr GCCategory kLastUnlockOnly = 3003;
constexpr GCCategory kFirstUnitMission = 3005;  // counted in cnt_MissionAch[category - 3005]
constexpr GCCategory kLastUnitMission = 3014;

constexpr bool isUnlockOnly(GCCategory c) { return c >= kFirstUnlockOnly && c <= kLastUnlockOnly; }
constexpr bool isUnitMission(GCCategory c) { return c >= kFirstUnitMission && c <= kLastUnitMission; }

}  // namespace gc_category
