/*
 * Computes port positions and base wall rows from plain values, keeping no state.
 */
#include "battle/lane/PortRules.h"

namespace port_rules {

eng::Vec2 portPosition(eng::Vec2 tileCentre, bool isParty, float screenScale) {
    const float side = isParty ? -160.0f : 160.0f;
    return {static_cast<float>(static_cast<int>(tileCentre.x + side * screenScale)),
            static_cast<float>(static_cast<int>(tileCentre.y - 40.0f * screenScale))};
}

RowFlags baseWallRows(const RowFlags& isTileFree) {
    RowFlags walls{};
    // If only row 2 is taken, walls stand on rows 0 and 3; with all rows free, on 0, 2 and 4.
    for (int32_t row = 0; row < kRows; ++row) walls[row] = isTileFree[row] && (row == 0 || !walls[row - 1]);
    return walls;
}

}  // namespace port_rules
