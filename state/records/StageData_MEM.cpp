#include "state/records/StageData_MEM.h"

StageData_MEM* StageData_MEM::create(int32_t region, int32_t stageNo, int32_t prog) {
    return eng::createAutoreleased<StageData_MEM>(region, stageNo, prog);
}

bool StageData_MEM::init(int32_t regionValue, int32_t stageValue, int32_t progValue) {
    region = regionValue;
    stageNo = stageValue;
    prog = progValue;
    return true;
}
