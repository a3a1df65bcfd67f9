#pragma once

#include <cstdint>

class SavedPlayerState;
class StageData_MEM;

// The region map's rules on the player's stage records, without nodes.
namespace RegionMapRules {

// The regions form a ring: 9 is followed by 0.
int32_t nextRegion(int32_t region);
int32_t previousRegion(int32_t region);

// A region number fit for a file name and a record look-up: 0..9 as it is; anything else is
// logged and becomes 0.
int32_t checkedRegion(int32_t region);

// The record of curRegion / curStageNo; numbers out of range or a missing record fall back to
// region 0 stage 0 (logged, and the two numbers are set to it). Null only when that record
// is missing too.
StageData_MEM* currentStageRecord(SavedPlayerState& state);

// A region is locked while its first stage is (a missing record counts as locked).
bool isRegionLocked(const SavedPlayerState& state, int32_t region);

// An old save may hold region 8 cleared but region 9 locked: region 9 stage 0 is opened and
// the new-region banner is due. True when it repaired the state (nothing is saved here).
bool repairRegionNineOpening(SavedPlayerState& state);

// Early stages (region 0 stages 0..5) never ask for a rating.
constexpr bool isEarlyStage(int32_t region, int32_t stageNo) { return region < 1 && stageNo <= 5; }

// A drag of the map skeleton: its x is held within 0.4 W .. 0.6 W; below 0.48 W it moves to
// the next region, above 0.58 W to the previous one, each only when that side is not locked.
enum class DragTurn { None, Next, Previous };
float clampedMapX(float x, float width);
DragTurn dragTurn(float mapX, float width, bool nextLocked, bool previousLocked);

}  // namespace RegionMapRules
