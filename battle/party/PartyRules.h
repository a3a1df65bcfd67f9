#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "content/enums/GCCategory.h"
#include "content/enums/ItemKind.h"
#include "content/enums/UnitKind.h"
#include "engine/Vec2.h"

// The party mini-game's rules, free of nodes: the stage table, the kinds placed on the field,
// the turn order, the carrying geometry (s is the screen scale), the wins shown on a panel and
// the end's records, gems and achievements.
namespace party_rules {

inline constexpr int32_t kMaxPlayers = 4;
inline constexpr int32_t kMaxLife = 3;
inline constexpr int32_t kMaxGoal = 6;
// The kinds of the roster the walk goes round (0..67).
inline constexpr int32_t kCollectableKinds = 68;
// The kind that the walk passes over besides fixed kinds, and the kind a stage kind of -1 means.
inline constexpr int32_t kSkippedKind = 43;
inline constexpr int32_t kSkeleton = 11;

// --- stages ---------------------------------------------------------------------------------------
struct StageData {
    int32_t kind_A = 19;
    int32_t kind_B = -1;  // -1: the odd places take kind_A too
    int32_t amtEnemy = 2;
    int32_t amtGoal = 3;
};
// The stage of a number: Werewolves for stage 0 (and below), Werewolves and Foxes for 1 and 2,
// then kinds and counts that follow the number. The enemy count grows without a cap.
StageData stageDataFor(int32_t curStage);
// The stage number after `step` more stages, held at the largest 32-bit number.
int32_t nextStageNo(int32_t curStage, int32_t step);
// The kind placed for a stage kind: -1 becomes the Skeleton, then a fixed kind or kind 43 moves
// on to the next kind (67 wraps to 0) within one round of the roster; none when no kind of the
// round passes.
std::optional<int32_t> placedKindFor(int32_t stageKind, const std::function<bool(int32_t kind)>& isFixed);
// The stage kind of enemy i: kind_A at even places, kind_B (or kind_A without one) at odd ones.
int32_t stageKindOf(const StageData& stage, int32_t i);
// The tutorial layout: the first stage of a single player who has no party record above 1.
bool isTutorialLayout(int32_t curStage, int32_t bestRecord, int32_t players);

// --- players ----------------------------------------------------------------------------------------
struct Slot {
    ItemKind itemKind;
    int32_t faceKind;
    const char* englishName;
    const char* koreanName;
};
// The four player slots: their item, face unit and name with its colour mark-up.
const Slot& slotOf(int32_t coPlayer);
// The slot of the turn that follows `current`: the next slot in order, wrapping, that still has a
// life. None when no slot has one.
std::optional<int32_t> nextTurn(int32_t current, const std::array<int32_t, kMaxPlayers>& lives, int32_t players);
// Lives after adding n: a full count takes no more, a player without lives gains none back.
int32_t livesAfter(int32_t curLife, int32_t n);
// The wins of a panel as medals (three wins each) and the stars of the wins toward the next.
struct WinMarks {
    int32_t medals = 0;
    int32_t stars = 0;
};
WinMarks winMarksFor(int32_t amtWin);

// --- carrying ---------------------------------------------------------------------------------------
inline constexpr float kLiftRadius = 420.0f;
inline constexpr float kSafeRadius = 180.0f;
inline constexpr float kDeliveryBox = 80.0f;
inline constexpr float kTooFastStep = 80.0f;
inline constexpr float kRouteStep = 30.0f;
inline constexpr float kSpeedSampleSeconds = 0.1f;
// Only y is kept in the play band, h/2 - 500 s to h/2 + 368 s.
eng::Vec2 clampToBand(eng::Vec2 p, float h, float s);
// Closer than 180 s to the start port or to the Moai.
bool isSafe(eng::Vec2 p, eng::Vec2 port, eng::Vec2 moai, float s);
// An enemy's reach for a steal: its half-width x 1.2 + 60 s.
float stealReach(int32_t halfWidth, float s);
// A release less than 80 s from the Moai on both axes delivers.
bool isDelivered(eng::Vec2 item, eng::Vec2 moai, float s);
// A drag point moved more than 80 s since the last 0.1 s sample, outside the safe zone.
bool isTooFast(eng::Vec2 drag, eng::Vec2 lastSample, bool safe, float s);
// The route point an enemy runs to after a delivery: index int(n x (0.3 + 0.4 r)); none for an
// empty route.
std::optional<std::size_t> routeIndexFor(std::size_t n, float r);
// The achievement of an enemy kind killed by the Wood Sword.
std::optional<GCCategory> swordKillAchievement(int32_t kind);

// --- the end ------------------------------------------------------------------------------------------
// What a single player's game leaves in the state: the stage it ended in as the last record,
// the best record raised to it, one more single game (held at the cap) and one gem per medal.
struct SingleResult {
    int32_t lastRecord = 0;
    int32_t bestRecord = 0;
    int32_t singleGames = 0;
    int32_t gems = 0;
    int32_t gemsPaid = 0;  // wins / 3
};
SingleResult singleResultFor(int32_t curStage, int32_t bestRecord, int32_t singleGames, int32_t gems, int32_t wins);
// Gems a single player earns: one per three stage wins.
int32_t gemsForWins(int32_t wins);
// The achievement of a game's end by player count and the stage it reached.
std::optional<GCCategory> endAchievement(int32_t players, int32_t curStage);
// A single player's end offers the interstitial ad up to stage 2, the rating prompt after.
bool endsWithAd(int32_t curStage);

}  // namespace party_rules
