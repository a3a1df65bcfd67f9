/*
 * Holds the party game's rules as functions that work from their arguments and fixed tables and
 * keep no state between calls. The screen passes in its numbers and positions, gets a result back
 * and does the drawing and saving itself. One group shapes stages and picks enemy kinds, another
 * judges turns, lives and drags, and the last settles rewards at the end. Where no answer exists,
 * an empty optional is returned and the caller must check it.
 */
#include "battle/party/PartyRules.h"

#include <cmath>
#include <limits>

#include "state/records/Totals.h"

namespace party_rules {

namespace {

// The index is the player's slot. A row left out would still compile and be filled with zero
// values, so the table has to grow with kMaxPlayers.
constexpr Slot kSlots[kMaxPlayers] = {
    {ItemKind::SmallMeat, 8, "[y]OLD BOMBER[/]", "[y]올드 봄버[/]"},
    {ItemKind::Bread, 3, "[g]ELF ARCHER[/]", "[g]엘프 궁수[/]"},
    {ItemKind::Gold, 17, "[o]ARTILLERY[/]", "[o]포병[/]"},
    {ItemKind::Apple, 37, "[v]CYBORG GIRL[/]", "[v]사이보그 걸[/]"},
};
constexpr Slot kUnknownSlot{ItemKind::None, 8, "Player", "플레이어"};

// The band reaches further below the middle of the screen than above it.
constexpr float kBandBelow = 500.0f;
constexpr float kBandAbove = 368.0f;

}  // namespace

// From stage 3 on the enemy count rises within each group of five and then falls back: stage 9 has
// 4 + 1 + 2 = 7, stage 10 has 0 + 2 + 2 = 4. A second kind of -1 means that there is just one.
StageData stageDataFor(int32_t n) {
    StageData d;
    if (n <= 0) {
        d = {19, -1, 2, 3};
    } else if (n <= 2) {
        d = {19, 40, 3, 4};
    } else {
        // Each term stays far below the 32-bit limit for any stage number.
        d = {n % kCollectableKinds, static_cast<int32_t>((static_cast<int64_t>(n) + 34) % kCollectableKinds),
             n % 5 + n / 5 + 2, n % 5 + 3};
    }
    if (d.amtGoal > kMaxGoal) d.amtGoal = kMaxGoal;
    return d;
}

// Added in 64 bits and held at the 32-bit maximum, so a long game cannot wrap to a negative stage.
int32_t nextStageNo(int32_t curStage, int32_t step) {
    const int64_t next = static_cast<int64_t>(curStage) + step;
    return next > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(next);
}

std::optional<int32_t> placedKindFor(int32_t stageKind, const std::function<bool(int32_t)>& isFixed) {
    int32_t k = stageKind == -1 ? kSkeleton : stageKind;
    // The double remainder brings negative numbers into the range too, as % keeps the sign in C++.
    if (k < 0 || k >= kCollectableKinds) k = ((k % kCollectableKinds) + kCollectableKinds) % kCollectableKinds;
    // Tries each kind at most once, going up and round: if 7 is fixed, 8 is next. The bound ends
    // the search when every kind is refused.
    for (int32_t tried = 0; tried < kCollectableKinds; ++tried) {
        if (k != kSkippedKind && !isFixed(k)) return k;
        k = (k + 1) % kCollectableKinds;
    }
    return std::nullopt;
}

int32_t stageKindOf(const StageData& stage, int32_t i) {
    if (i % 2 == 0 || stage.kind_B == -1) return stage.kind_A;
    return stage.kind_B;
}

bool isTutorialLayout(int32_t curStage, int32_t bestRecord, int32_t players) {
    return curStage == 0 && bestRecord <= 1 && players == 1;
}

const Slot& slotOf(int32_t coPlayer) {
    if (coPlayer < 0 || coPlayer >= kMaxPlayers) return kUnknownSlot;
    return kSlots[coPlayer];
}

std::optional<int32_t> nextTurn(int32_t current, const std::array<int32_t, kMaxPlayers>& lives, int32_t players) {
    if (players < 1 || players > kMaxPlayers) return std::nullopt;
    // The current player is tried last, so a lone survivor gets the turn again. With lives 3, 0,
    // 2, 1 and slot 0 playing, slot 1 is passed over and slot 2 is next. A current of -1 starts
    // the search at slot 0.
    for (int32_t step = 1; step <= players; ++step) {
        const int32_t slot = ((current + step) % players + players) % players;
        if (lives[static_cast<std::size_t>(slot)] > 0) return slot;
    }
    return std::nullopt;
}

// A full count gains nothing, and a count of zero stays zero, so a player who is out cannot
// return.
int32_t livesAfter(int32_t curLife, int32_t n) {
    if (n > 0 && curLife >= kMaxLife) return curLife;
    if (curLife <= 0) return curLife;
    return curLife + n;
}

WinMarks winMarksFor(int32_t amtWin) {
    if (amtWin < 1) return {};
    return {amtWin / 3, amtWin % 3};
}

// With a height of 1080 and scale 1, y is kept from 40 to 908; x is left as it is.
eng::Vec2 clampToBand(eng::Vec2 p, float h, float s) {
    const float top = h / 2 + kBandAbove * s;
    const float bottom = h / 2 - kBandBelow * s;
    if (p.y > top) p.y = top;
    if (p.y < bottom) p.y = bottom;
    return p;
}

bool isSafe(eng::Vec2 p, eng::Vec2 port, eng::Vec2 moai, float s) {
    return p.distance(port) < kSafeRadius * s || p.distance(moai) < kSafeRadius * s;
}

float stealReach(int32_t halfWidth, float s) { return static_cast<float>(halfWidth) * 1.2f + 60.0f * s; }

// A square around the Moai, not a circle: both distances must be under the limit.
bool isDelivered(eng::Vec2 item, eng::Vec2 moai, float s) {
    return std::fabs(item.x - moai.x) < kDeliveryBox * s && std::fabs(item.y - moai.y) < kDeliveryBox * s;
}

// Measures the way since the last sample, not a speed, so the limit depends on how often the
// caller samples. Nothing is too fast while the safe flag is set.
bool isTooFast(eng::Vec2 drag, eng::Vec2 lastSample, bool safe, float s) {
    return !safe && drag.distance(lastSample) > kTooFastStep * s;
}

std::optional<std::size_t> routeIndexFor(std::size_t n, float r) {
    if (n == 0) return std::nullopt;
    // Picks from the middle of the route, about 30 to 70% along: 9 points and r = 0.5 give index
    // 4. The check below keeps the index inside the list.
    const auto i = static_cast<std::size_t>(static_cast<float>(n) * (0.3f + 0.4f * r));
    return i < n ? i : n - 1;
}

std::optional<GCCategory> swordKillAchievement(int32_t kind) {
    switch (kind) {
        case 11:
        case 12: return 2998;
        case 19: return 2997;
        case 47:
        case 56: return 2999;
        default: return std::nullopt;
    }
}

int32_t gemsForWins(int32_t wins) { return wins > 0 ? wins / 3 : 0; }

// Only works the values out; the caller stores them. Stage 5 against a best of 4, with 10 gems and
// 5 wins, gives a best of 5, 1 gem paid and 11 in all.
SingleResult singleResultFor(int32_t curStage, int32_t bestRecord, int32_t singleGames, int32_t gems, int32_t wins) {
    SingleResult r;
    r.lastRecord = curStage;
    r.bestRecord = curStage > bestRecord ? curStage : bestRecord;
    r.singleGames = state_limits::addCapped(singleGames, 1);
    r.gemsPaid = gemsForWins(wins);
    r.gems = state_limits::addCapped(gems, r.gemsPaid);
    return r;
}

// The stage to reach depends on the number of players: two earn theirs at stage 20, while three
// need 25.
std::optional<GCCategory> endAchievement(int32_t players, int32_t curStage) {
    switch (players) {
        case 1: return curStage >= 30 ? std::optional<GCCategory>(3000) : std::nullopt;
        case 2: return curStage >= 20 ? std::optional<GCCategory>(3001) : std::nullopt;
        case 3: return curStage >= 25 ? std::optional<GCCategory>(3002) : std::nullopt;
        case 4: return curStage >= 30 ? std::optional<GCCategory>(3003) : std::nullopt;
        default: return std::nullopt;
    }
}

bool endsWithAd(int32_t curStage) { return curStage <= 2; }

}  // namespace party_rules
