#pragma once

#include <cstdint>

// The pure rules of a summon icon: its glide and its cooldown countdown.
namespace summon_rules {

// One glide step of a coordinate toward its destination: k = d - p truncated; |k| above `far`
// moves k / 5, from `near` to `far` k / 3 (integer divisions toward zero), below `near` snaps.
// Across the steps are far 16, near 4; up and down far 9, near 3.
float glideStep(float position, float destination, int32_t far, int32_t near);
inline float glideX(float position, float destination) { return glideStep(position, destination, 16, 4); }
inline float glideY(float position, float destination) { return glideStep(position, destination, 9, 3); }

// The countdown (hundredths of a second) after one 0.04 s tick at a battle-speed factor:
// truncate(count - 4 / factor), in floating point.
int32_t tickCoolCount(int32_t count, float factor);

// Vertical share of the cooldown cover still shown, in floating point; 0 without a cooldown.
float coverShare(int32_t count, int32_t coolSeconds);

}  // namespace summon_rules
