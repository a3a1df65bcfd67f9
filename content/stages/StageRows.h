#pragma once

#include <cstddef>
#include <cstdint>

#include "app/Text3.h"

// Rows of the stage table, one per stage in the order region x 10 + stage number, with the
// numbers as the table prints them. The look-up (StageTable.h) turns a row into a definition.

// One enemy group: kind x amount; an empty group ("–") is kind -1, amount 0.
struct GroupRow {
    int32_t kind;
    int32_t amount;
};
inline constexpr GroupRow kNoGroup{-1, 0};

// One reward: type 0 none, 1 gold, 2 gems, 3 one unit card of `kind`. Gold is as printed,
// before the rise.
struct RewardRow {
    int32_t type;
    int32_t kind;
    int32_t amount;
};
inline constexpr RewardRow kNoReward{0, 0, 0};
constexpr RewardRow gold(int32_t amount) { return {1, 0, amount}; }
constexpr RewardRow gems(int32_t amount) { return {2, 0, amount}; }
constexpr RewardRow card(int32_t kind) { return {3, kind, 0}; }

// The four missions by progress, then the units of mission 1 (kind x number) and the column
// of mission 2; both stay 0 where their mission does not occur.
struct MissionRow {
    int32_t type[4];
    int32_t unitKind;
    int32_t unitAmt;
    int32_t holdLine;
};

// The spawn timing of a stage, set by hand for the few stages whose every value is fixed;
// every other stage takes its region's rule (StageRegions.h).
struct SpawnTiming {
    int32_t sec_FirstAppear, tick_Appear, per_Appear;
    int32_t sec_BoomUpOff, sec_BoomUpOn, tick_BoomUp, per_BoomUp;
    int32_t tick_Wave, per_Wave;
};

struct StageRow {
    int32_t region, stageNo;
    GroupRow groups[4];  // Common, Rare, Special, Boss
    int32_t monLv[4];
    int32_t sec_WaveTime;
    RewardRow rewards[4];
    MissionRow missions;
    // Special tiles in list order: a letter (F farm, V flare, X fence), the column, the row;
    // entries apart by one blank. Kept as listed, repeated cells and cells off the field included.
    const char* tiles;
    bool isBoomUp;
    const SpawnTiming* timing;  // null: the region's rule
    Text3 title;
    Text3 story;
};

inline constexpr bool kBoomUp = true;
inline constexpr bool kNoBoomUp = false;

inline constexpr int32_t kStageRegions = 10;
inline constexpr int32_t kStagesPerRegion = 10;
inline constexpr int32_t kStageCount = kStageRegions * kStagesPerRegion;

// The rows, in three files by region group.
extern const StageRow kStageRowsRegions0to2[30];
extern const StageRow kStageRowsRegions3to5[30];
extern const StageRow kStageRowsRegions6to9[40];

// --- compile-time checks of a group of rows ---------------------------------------------------------

// Rows of whole regions from `firstRegion` on, stage numbers 0..9 in order.
template <std::size_t N>
constexpr bool inStageOrder(const StageRow (&rows)[N], int32_t firstRegion) {
    if (N % kStagesPerRegion != 0) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].region != firstRegion + static_cast<int32_t>(i) / kStagesPerRegion) return false;
        if (rows[i].stageNo != static_cast<int32_t>(i) % kStagesPerRegion) return false;
    }
    return true;
}

constexpr bool isTileLetter(char c) { return c == 'F' || c == 'V' || c == 'X'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "F02 X31": three-character entries apart by one blank, at most 20.
constexpr bool isTileList(const char* tiles) {
    if (!tiles) return false;
    int entries = 0;
    for (std::size_t i = 0; tiles[i] != '\0'; i += 4) {
        if (!isTileLetter(tiles[i]) || !isDigit(tiles[i + 1]) || !isDigit(tiles[i + 2])) return false;
        ++entries;
        if (tiles[i + 3] == '\0') break;
        if (tiles[i + 3] != ' ') return false;
    }
    return entries <= 20;
}

// Enemy, reward and mission kinds are collectable kinds; an empty group is -1 with amount 0.
constexpr bool isStageKind(int32_t kind) { return kind >= 0 && kind <= 67; }

template <std::size_t N>
constexpr bool rowsWellFormed(const StageRow (&rows)[N]) {
    for (const StageRow& row : rows) {
        if (!isTileList(row.tiles)) return false;
        for (const GroupRow& g : row.groups) {
            if (g.kind == -1 ? g.amount != 0 : !isStageKind(g.kind) || g.amount < 1) return false;
        }
        for (const RewardRow& r : row.rewards) {
            if (r.type < 0 || r.type > 3 || (r.type == 3 && !isStageKind(r.kind)) || (r.type != 3 && r.kind != 0))
                return false;
        }
        for (int32_t m : row.missions.type) {
            if (m < 0 || m > 3) return false;
        }
        if (!isStageKind(row.missions.unitKind)) return false;
        for (int32_t lv : row.monLv) {
            if (lv < 1) return false;
        }
        if (!row.title.korean || !row.title.japanese || !row.title.english) return false;
        if (!row.story.korean || !row.story.japanese || !row.story.english) return false;
    }
    return true;
}
