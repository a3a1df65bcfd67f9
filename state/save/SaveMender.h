#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/records/SavedPlayerState.h"

// Repairs, field by field, values of a parsed save that the format can carry but the
// game cannot use. Nothing owned is lost: items of a dropped card go to the item list.
class SaveMender final {
public:
    // Mends `s` in place and returns one line per change. `fallbackLanguage` replaces a
    // language outside the known ones (the device default of the screen that loads).
    static std::vector<std::string> mend(SavedPlayerState& s, int32_t fallbackLanguage);
};
