#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/AppTypes.h"
#include "app/Text3.h"
#include "content/enums/UnitKind.h"
#include "content/stages/StageRows.h"

// The stage table's look-up: one stage's definition by region and stage number, pure (the
// same numbers give the same definition). The random cut of the enemy groups is not part of
// it; the stage holder draws it when it is built (cutEnemyAmount).

// Special tile kinds.
enum TileType : int32_t { TileNone = 0, TileFarm = 1, TileFlare = 2, TileFence = 3 };

// Missions: 0 none, 1 protect the units placed at the start, 2 hold the line, 3 keep all
// magic stones.
enum MissionType : int32_t { MissionNone = 0, MissionProtect = 1, MissionHoldLine = 2, MissionMagicStones = 3 };

// Rewards: 0 none, 1 gold, 2 gems, 3 one unit card.
enum RewardType : int32_t { RewardNone = 0, RewardGold = 1, RewardGems = 2, RewardCard = 3 };

struct StageReward {
    RewardType type = RewardNone;
    UnitKind kind = UnitKind::Farmer;  // the card of type 3, else 0
    int32_t amount = 0;
};

// One enemy group of a stage.
struct EnemyGroup {
    UnitKind kind;
    int32_t amount;
};

// One special tile: kind, column, row (cells off the 9 x 5 field stay in the list).
struct StageTile {
    TileType tileType;
    int32_t pX, pY;
    bool operator==(const StageTile&) const = default;
};

// A stage's definition; the defaults are what a stage keeps where its row names nothing.
// The entries by progress are read through the ...For(prog) helpers: entry 1 for prog 1,
// 2 for 2, 3 for 3, 4 for 4 and 5; any other prog logs a range error and gives level 1,
// no reward and no mission.
struct StageDefinition {
    TileType tutorialTileType = TileNone;
    int32_t startBP = 5;
    BGType bgType = BGForest1;
    BGTimeCo bgTimeCo = BGTimeNone;
    UnitKind kind_Common = UnitKind::Soldier2;
    UnitKind kind_Rare = UnitKind::Soldier2;
    UnitKind kind_Special = UnitKind::Soldier2;
    UnitKind kind_Boss = UnitKind::Soldier2;
    int32_t amt_Common = 5;
    int32_t amt_Rare = 2;
    int32_t amt_Special = 1;
    int32_t amt_Boss = 1;
    int32_t sec_FirstAppear = 20;
    int32_t sec_WaveTime = 300;
    int32_t tick_Appear = 120;
    int32_t per_Appear = 100;
    bool isBoomUp = false;
    int32_t sec_BoomUpOff = 100;
    int32_t sec_BoomUpOn = 5;
    int32_t tick_BoomUp = 120;
    int32_t per_BoomUp = 100;
    int32_t tick_Wave = 8;
    int32_t per_Wave = 85;
    std::array<int32_t, 4> monLv{1, 2, 3, 4};
    std::array<int32_t, 4> rewardType{};  // RewardType
    std::array<int32_t, 4> rewardKind{};  // UnitKind of a card reward
    std::array<int32_t, 4> rewardAmt{};   // gold already raised to 1.3 times
    std::array<int32_t, 4> missionType{};  // MissionType
    UnitKind mission_UnitKind = UnitKind::Farmer;
    int32_t mission_UnitAmt = 0;
    int32_t holdLine_pX = 0;
    Text3 title{" ", " ", " "};
    Text3 story{" ", " ", " "};

    // The entry (0..3) of a progress, or -1 after logging a range error.
    static int progEntry(int32_t prog);
    int32_t monLvFor(int32_t prog) const;
    StageReward rewardFor(int32_t prog) const;
    MissionType missionFor(int32_t prog) const;
    // The groups that take part (a kind other than -1 and an amount above 0), in the order
    // Common, Rare, Special, Boss.
    std::vector<EnemyGroup> enemyGroups() const;
};

// The row of a stage, or null outside 0..9.
const StageRow* stageRowOf(int32_t region, int32_t stageNo);

// The definition of a stage: the defaults, the row's values, the hand-set exceptions
// (tutorial tiles, start BP), its region's background, tint and timing rule, and the rise of
// gold rewards to 1.3 times (truncated). Outside 0..9 the defaults alone.
StageDefinition stageDefinitionOf(int32_t region, int32_t stageNo);

// The special tiles of a stage in list order; none outside 0..9.
std::vector<StageTile> stageTilesOf(int32_t region, int32_t stageNo);

// Gold of a reward after the rise: amount x 1.3 in double precision, truncated.
int32_t raisedGold(int32_t amount);

// The random cut of one enemy group: with r a uniform 32-bit draw, f = (r mod 90) / 100 + 0.4
// and the amount becomes n x f truncated, at least 1 and at most n (0 stays 0).
int32_t cutEnemyAmount(int32_t amount, uint32_t r);
// Kinds whose groups are cut, in the order the cut visits them.
inline constexpr UnitKind kCutKinds[] = {UnitKind::LittleBomber, UnitKind::OldBomber, UnitKind::Artillery};
