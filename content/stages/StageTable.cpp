/*
 * Builds a stage's definition by laying a constant row over the struct's defaults, then adding the
 * timing, the region's look, the two exception tables and the gold rise. Look-ups by region and
 * stage number go through stageRowOf, whose null result makes its callers fall back to the
 * defaults or an empty list. The readers by progress share progEntry, so a single mapping picks
 * the level, the reward and the mission.
 */
#include "content/stages/StageTable.h"

#include "content/stages/StageRegions.h"
#include "engine/Log.h"

namespace {

// The few stages that set a tutorial tile or a start BP of their own.
struct StageValue {
    // value is a TileType in one table and a BP amount in the other, hence the plain integer.
    int32_t region, stageNo, value;
};
constexpr StageValue kTutorialTiles[] = {
    {0, 3, TileFarm}, {0, 4, TileFarm}, {1, 5, TileFence}, {1, 6, TileFence}, {2, 5, TileFlare},
};
constexpr StageValue kStartBP[] = {
    {2, 9, 50}, {3, 0, 20}, {4, 0, 200}, {4, 9, 100}, {5, 1, 30}, {5, 3, 20}, {5, 7, 50},
};

template <std::size_t N>
const StageValue* findValue(const StageValue (&values)[N], int32_t region, int32_t stageNo) {
    // The first match wins, so a second entry for the same stage would never be read.
    for (const StageValue& v : values) {
        if (v.region == region && v.stageNo == stageNo) return &v;
    }
    return nullptr;
}

TileType tileTypeOf(char letter) {
    switch (letter) {
        case 'F': return TileFarm;
        case 'V': return TileFlare;
        case 'X': return TileFence;
        default: return TileNone;
    }
}

void takeTiming(StageDefinition& d, const SpawnTiming& t, bool isBoomUp) {
    d.sec_FirstAppear = t.sec_FirstAppear;
    d.tick_Appear = t.tick_Appear;
    d.per_Appear = t.per_Appear;
    d.tick_Wave = t.tick_Wave;
    d.per_Wave = t.per_Wave;
    d.isBoomUp = isBoomUp;
    // Without a boom-up the definition keeps the boom-up numbers it came with, so they mean
    // nothing unless isBoomUp is set.
    if (!isBoomUp) return;
    d.sec_BoomUpOff = t.sec_BoomUpOff;
    d.sec_BoomUpOn = t.sec_BoomUpOn;
    d.tick_BoomUp = t.tick_BoomUp;
    d.per_BoomUp = t.per_BoomUp;
}

void takeRow(StageDefinition& d, const StageRow& row) {
    d.kind_Common = static_cast<UnitKind>(row.groups[0].kind);
    d.kind_Rare = static_cast<UnitKind>(row.groups[1].kind);
    d.kind_Special = static_cast<UnitKind>(row.groups[2].kind);
    d.kind_Boss = static_cast<UnitKind>(row.groups[3].kind);
    d.amt_Common = row.groups[0].amount;
    d.amt_Rare = row.groups[1].amount;
    d.amt_Special = row.groups[2].amount;
    d.amt_Boss = row.groups[3].amount;
    d.sec_WaveTime = row.sec_WaveTime;
    // Gold is copied here as the row has it; stageDefinitionOf raises it afterwards.
    for (int i = 0; i < 4; ++i) {
        d.monLv[i] = row.monLv[i];
        d.rewardType[i] = row.rewards[i].type;
        d.rewardKind[i] = row.rewards[i].kind;
        d.rewardAmt[i] = row.rewards[i].amount;
        d.missionType[i] = row.missions.type[i];
    }
    d.mission_UnitKind = static_cast<UnitKind>(row.missions.unitKind);
    d.mission_UnitAmt = row.missions.unitAmt;
    d.holdLine_pX = row.missions.holdLine;
    d.title = row.title;
    d.story = row.story;
}

}  // namespace

// --- entries by progress --------------------------------------------------------------------------------

int StageDefinition::progEntry(int32_t prog) {
    if (prog >= 1 && prog <= 3) return prog - 1;
    // Progress 4 and 5 share the last entry: with the default levels both give monLv[3], which is
    // 4.
    if (prog == 4 || prog == 5) return 3;
    eng::log("StageSprite : prog 범위 에러 발생 : %d", prog);
    return -1;
}

int32_t StageDefinition::monLvFor(int32_t prog) const {
    const int entry = progEntry(prog);
    // The -1 of a bad progress must be caught before it is used as an index.
    return entry < 0 ? 1 : monLv[entry];
}

StageReward StageDefinition::rewardFor(int32_t prog) const {
    const int entry = progEntry(prog);
    if (entry < 0) return {};
    return {static_cast<RewardType>(rewardType[entry]), static_cast<UnitKind>(rewardKind[entry]), rewardAmt[entry]};
}

MissionType StageDefinition::missionFor(int32_t prog) const {
    const int entry = progEntry(prog);
    return entry < 0 ? MissionNone : static_cast<MissionType>(missionType[entry]);
}

std::vector<EnemyGroup> StageDefinition::enemyGroups() const {
    std::vector<EnemyGroup> groups;
    for (const EnemyGroup g : {EnemyGroup{kind_Common, amt_Common}, EnemyGroup{kind_Rare, amt_Rare},
                               EnemyGroup{kind_Special, amt_Special}, EnemyGroup{kind_Boss, amt_Boss}}) {
        if (g.kind != UnitKind::None && g.amount > 0) groups.push_back(g);
    }
    return groups;
}

// --- look-up ------------------------------------------------------------------------------------------

const StageRow* stageRowOf(int32_t region, int32_t stageNo) {
    // Both numbers are checked before they are combined: region 0, stage 12 would otherwise give
    // index 12, which is stage 2 of region 1.
    if (region < 0 || region >= kStageRegions || stageNo < 0 || stageNo >= kStagesPerRegion) return nullptr;
    const int32_t index = region * kStagesPerRegion + stageNo;
    // The rows lie in three arrays of three, three and four regions, ten stages each. Region 3,
    // stage 5 has index 35 and so is entry 5 of the second array.
    if (index < 30) return &kStageRowsRegions0to2[index];
    if (index < 60) return &kStageRowsRegions3to5[index - 30];
    return &kStageRowsRegions6to9[index - 60];
}

StageDefinition stageDefinitionOf(int32_t region, int32_t stageNo) {
    StageDefinition d;
    const StageRow* row = stageRowOf(region, stageNo);
    const RegionRow* look = regionRowOf(region);
    if (!row || !look) return d;
    takeRow(d, *row);
    // A row's own timing replaces the region's rule as a whole, but the boom-up flag comes from
    // the row either way.
    takeTiming(d, row->timing ? *row->timing : regionTimingRule(*look, stageNo), row->isBoomUp);
    d.bgType = look->bgType;
    d.bgTimeCo = look->bgTimeCo;
    if (const StageValue* tile = findValue(kTutorialTiles, region, stageNo)) d.tutorialTileType = TileType(tile->value);
    if (const StageValue* bp = findValue(kStartBP, region, stageNo)) d.startBP = bp->value;
    // Needs the amounts from takeRow and must run just once: a second pass would turn 100 into 169
    // instead of 130.
    for (int i = 0; i < 4; ++i) {
        if (d.rewardType[i] == RewardGold) d.rewardAmt[i] = raisedGold(d.rewardAmt[i]);
    }
    return d;
}

std::vector<StageTile> stageTilesOf(int32_t region, int32_t stageNo) {
    std::vector<StageTile> tiles;
    const StageRow* row = stageRowOf(region, stageNo);
    if (!row) return tiles;
    // The rows are checked at compile time: entries of a letter and two digits, one blank apart.
    for (const char* p = row->tiles; p[0] != '\0'; p += p[3] == '\0' ? 3 : 4) {
        tiles.push_back({tileTypeOf(p[0]), p[1] - '0', p[2] - '0'});
    }
    return tiles;
}

// Truncation drops the fraction: 15 becomes 19.5 and is paid as 19.
int32_t raisedGold(int32_t amount) { return static_cast<int32_t>(static_cast<double>(amount) * 1.3); }

int32_t cutEnemyAmount(int32_t amount, uint32_t r) {
    // f runs from 0.40 to 1.29. An amount of 10 with r = 25 gives f = 0.65 and 6 units; remainders
    // of 60 and up reach the full amount.
    const double f = static_cast<double>(r % 90u) / 100.0 + 0.4;
    int32_t m = static_cast<int32_t>(static_cast<double>(amount) * f);
    if (m < 1) m = 1;
    // The cap comes after the floor of 1, which is what brings an amount of 0 back to 0.
    if (m > amount) m = amount;
    return m;
}
