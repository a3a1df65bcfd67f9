#pragma once

#include <cstdint>

#include "content/enums/GCCategory.h"

// The game-service project's id strings of the categories, and the targets of the unit missions.
class GameServiceIds final {
public:
    // The id string of the category, or null when it has none.
    static const char* idOf(GCCategory category);
    // The count at which a unit mission is complete; 0 for a category that is no unit mission.
    static int32_t missionTarget(GCCategory category);
};
