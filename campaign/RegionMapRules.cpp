/*
 * Decides which region and stage the map may show, which regions are locked and when a drag turns
 * to a neighbour. The stage rules look records up with findStageRecord; the fallback and the
 * repair also write to the state passed in, in memory only. The drag rules are plain arithmetic on
 * an x and a screen width.
 */
#include "campaign/RegionMapRules.h"

#include "engine/Log.h"
#include "state/records/SavedPlayerState.h"
#include "state/records/StageData_MEM.h"
#include "state/records/StateLimits.h"

namespace RegionMapRules {

namespace {

constexpr int32_t kRegions = state_limits::kRegionCount;

bool inRange(int32_t v, int32_t count) { return v >= 0 && v < count; }

}  // namespace

int32_t nextRegion(int32_t region) { return region + 1 >= kRegions ? 0 : region + 1; }

// The wrap needs a test, as -1 % 10 is -1 in C++; region 0 gives 9.
int32_t previousRegion(int32_t region) { return region - 1 < 0 ? kRegions - 1 : region - 1; }

int32_t checkedRegion(int32_t region) {
    if (inRange(region, kRegions)) return region;
    eng::log("StageSelectLayer : curRegion 범위 에러 %d; region 0 is shown", region);
    return 0;
}

StageData_MEM* currentStageRecord(SavedPlayerState& state) {
    if (StageData_MEM* record = findStageRecord(state.myStageArray_A_MEM, state.curRegion, state.curStageNo)) return record;
    // Logged before the two numbers are reset, so the message names the pair that failed.
    eng::log("StageSelectLayer : no stage record for region %d stage %d; region 0 stage 0 is used", state.curRegion,
             state.curStageNo);
    state.curRegion = 0;
    state.curStageNo = 0;
    return findStageRecord(state.myStageArray_A_MEM, 0, 0);
}

bool isRegionLocked(const SavedPlayerState& state, int32_t region) {
    const StageData_MEM* first = findStageRecord(state.myStageArray_A_MEM, region, 0);
    return !first || first->prog == 0;
}

bool repairRegionNineOpening(SavedPlayerState& state) {
    StageData_MEM* nineFirst = findStageRecord(state.myStageArray_A_MEM, 9, 0);
    const StageData_MEM* eightLast = findStageRecord(state.myStageArray_A_MEM, 8, 9);
    // Here a prog of 0 is locked, 1 is open and more is cleared. Once region 9 is open this test
    // returns early, so a second call changes nothing and does not make the banner due again.
    if (!nineFirst || !eightLast || nineFirst->prog >= 1 || eightLast->prog <= 1) return false;
    eng::log("StageSelectLayer : region 8 is cleared but region 9 was locked; region 9 stage 0 opens");
    nineFirst->prog = 1;
    state.isNewMapOpened = 1;
    state.isShownNewMapBanner = 0;
    return true;
}

float clampedMapX(float x, float width) {
    const float low = 0.4f * width;
    const float high = 0.6f * width;
    return x < low ? low : x > high ? high : x;
}

DragTurn dragTurn(float mapX, float width, bool nextLocked, bool previousLocked) {
    // At W = 1920 clampedMapX holds the map within 768 to 1152 and the turns lie below 921.6 and
    // above 1113.6, so a clamped x can still reach both. A locked side falls through to None.
    if (mapX < 0.48f * width && !nextLocked) return DragTurn::Next;
    if (mapX > 0.58f * width && !previousLocked) return DragTurn::Previous;
    return DragTurn::None;
}

}  // namespace RegionMapRules
