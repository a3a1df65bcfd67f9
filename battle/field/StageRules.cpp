/*
 * Turns draws, peer numbers and run levels into stage cells, clock seconds and music paths, with
 * no state kept between calls. Region and stage numbers are clamped to valid indices, so callers
 * may pass values out of range.
 */
#include "battle/field/StageRules.h"

#include <algorithm>

#include "state/records/StateLimits.h"

namespace stage_rules {

namespace {

constexpr int32_t kLastRegion = state_limits::kRegionCount - 1;
constexpr int32_t kLastStage = state_limits::kStagesPerRegion - 1;

}  // namespace

StageCell versusStage(int32_t vsRegion, int32_t vsZoneNum) {
    return {std::clamp(vsRegion, 0, kLastRegion), std::clamp(vsZoneNum, 0, kLastStage)};
}

StageCell infiniteStage(float regionDraw, float stageDraw, int32_t lvInfinite, bool isRefresh) {
    // A draw of 0.5 gives 3.5, so region 3; a refresh at level 4 makes it 7.5, so region 7.
    float region = regionDraw * 10 / 2 + 1;
    if (isRefresh) region += static_cast<float>(lvInfinite);
    // The upper bound is tested while the value is still a float, because casting one too large
    // for int32_t is undefined.
    const int32_t regionNo = region >= static_cast<float>(kLastRegion) ? kLastRegion : std::max(0, static_cast<int32_t>(region));
    const int32_t stageNo = std::clamp(static_cast<int32_t>(stageDraw * 10), 0, kLastStage);
    return {regionNo, stageNo};
}

int32_t refreshedBattleSecond(int32_t secWaveTime, int32_t fixedUnits, int32_t lvInfinite) {
    const int64_t wave = secWaveTime;
    // The sum is 64-bit so that it can't overflow before the limits apply. With a wave at 100, 3
    // units and level 5 it is 100 - 50 + 3 + 2 = 55; 60 units would give 112, held to 95.
    int64_t elapsed = wave - 50 + fixedUnits + lvInfinite / 2;
    elapsed = std::min(elapsed, wave - 5);
    elapsed = std::max(elapsed, wave - 50);
    return static_cast<int32_t>(std::clamp<int64_t>(elapsed, INT32_MIN, INT32_MAX));
}

int32_t nextInfiniteLevel(int32_t lvInfinite) { return lvInfinite > 3 ? lvInfinite + 3 : lvInfinite + 1; }

const char* battleMusicFor(int32_t bgType) {
    switch (bgType) {
        case BGForest1: return "Sound/bgm_shop.mp3";
        case BGForest2: return "Sound/bgm_forest.mp3";
        case BGDungeon: return "Sound/bgm_dungeon.mp3";
        case BGDesert: return "Sound/bgm_desert.mp3";
        case BGCity: return "Sound/bgm_city.mp3";
        case BGFactory: return "Sound/bgm_factory.mp3";
        default: return "Sound/bgm_forest.mp3";
    }
}

}  // namespace stage_rules
