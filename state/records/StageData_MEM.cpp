/*
 * Creates stage records and finds one by its region and stage numbers. The lookup tries the
 * expected index first and scans the list only when that fails, so a list with gaps or in another
 * order still works.
 */
#include "state/records/StageData_MEM.h"

#include "state/records/StateLimits.h"

StageData_MEM* StageData_MEM::create(int32_t region, int32_t stageNo, int32_t prog) {
    return eng::createAutoreleased<StageData_MEM>(region, stageNo, prog);
}

bool StageData_MEM::init(int32_t regionValue, int32_t stageValue, int32_t progValue) {
    region = regionValue;
    stageNo = stageValue;
    prog = progValue;
    return true;
}

StageData_MEM* findStageRecord(const eng::RefVector<StageData_MEM>& records, int32_t region, int32_t stageNo) {
    constexpr int32_t kStages = state_limits::kStagesPerRegion;
    if (region < 0 || region >= state_limits::kRegionCount || stageNo < 0 || stageNo >= kStages) return nullptr;
    // Region 3, stage 4 gives place 34; a list of 34 or fewer records goes straight to the scan.
    const std::size_t place = static_cast<std::size_t>(region * kStages + stageNo);
    if (place < records.size()) {
        StageData_MEM* at = records.at(place);
        if (at->region == region && at->stageNo == stageNo) return at;
    }
    for (StageData_MEM* record : records) {
        if (record->region == region && record->stageNo == stageNo) return record;
    }
    return nullptr;
}
