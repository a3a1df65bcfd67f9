#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/RefVector.h"

// The player's progress on one stage of the campaign.
class StageData_MEM final : public eng::Ref {
public:
    static StageData_MEM* create(int32_t region, int32_t stageNo, int32_t prog);

    int32_t region = 0;   // 0..9
    int32_t stageNo = 0;  // 0..9
    int32_t prog = 0;     // 0 locked, 1 open, 2..5 cleared (one more per clear)

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    StageData_MEM() = default;
    ~StageData_MEM() override = default;
    bool init(int32_t regionValue, int32_t stageValue, int32_t progValue);
};

// The record of a stage in the player's list: the one at its place (region x 10 + stage) when
// its numbers agree, else the first with those numbers; null for numbers outside 0..9 or a
// missing record.
StageData_MEM* findStageRecord(const eng::RefVector<StageData_MEM>& records, int32_t region, int32_t stageNo);
