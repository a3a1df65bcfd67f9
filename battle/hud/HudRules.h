#pragma once

#include <cstdint>

// Pure rules of the lane battle's HUD: how the BP panel's number rolls toward the BP and how
// long the radar's bar is for the foremost enemy.
namespace hud_rules {

// The BP panel's step for a distance d between the shown number and the BP: 1 below 10, 2
// below 20, 5 below 50, 10 below 100, else 100 (never past the BP).
int64_t bpStep(int64_t distance);
// The shown number after one 0.1 s tick toward the BP.
int32_t stepShownBP(int32_t shown, int32_t bp);

// The radar's bar is full when the foremost enemy stands 320 screen-scaled points left of
// column 0's tile.
int32_t radarFullX(float column0X, float screenScale);
// The bar's length in points for the leftmost enemy at x = m: 0 at xEmpty, 368 screen-scaled
// points at xFull, growing linearly and unbounded past xFull.
int32_t radarBarLength(int32_t m, int32_t xFull, int32_t xEmpty, float screenScale);

}  // namespace hud_rules
