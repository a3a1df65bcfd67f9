#include "battle/hud/HudRules.h"

#include "app/CurrencyRoll.h"

namespace hud_rules {

int64_t bpStep(int64_t distance) {
    if (distance < 10) return 1;
    if (distance < 20) return 2;
    if (distance < 50) return 5;
    if (distance < 100) return 10;
    return 100;
}

int32_t stepShownBP(int32_t shown, int32_t bp) {
    // Between two 32-bit values the step lands between them, so it fits in 32 bits again.
    return static_cast<int32_t>(CurrencyRoll::stepToward(shown, bp, bpStep));
}

int32_t radarFullX(float column0X, float screenScale) {
    return static_cast<int32_t>(column0X - 160 / 2 * 4 * screenScale);
}

int32_t radarBarLength(int32_t m, int32_t xFull, int32_t xEmpty, float screenScale) {
    const float ratio = static_cast<float>(m - xFull) / static_cast<float>(xEmpty - xFull);
    return static_cast<int32_t>((1.0 - static_cast<double>(ratio)) * 184 / 2 * 4 * static_cast<double>(screenScale));
}

}  // namespace hud_rules
