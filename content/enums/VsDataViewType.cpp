/*
 * Converts a number to a panel place: 2 gives Right, 3 falls back to Centre.
 */
#include "content/enums/VsDataViewType.h"

VsDataViewType toVsDataViewType(int32_t raw) {
    return checkedEnum(raw, 0, toInt(VsDataViewType::Right), VsDataViewType::Centre, "VsDataViewType");
}
