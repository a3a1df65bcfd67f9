#pragma once

#include <cstdint>

// The rolling of the currency counter: every 0.1 s each shown value steps toward
// the stored one by an amount that grows with the difference. 64-bit throughout.
class CurrencyRoll final {
public:
    CurrencyRoll(int64_t gold, int64_t gems) : shownGold_(gold), shownGems_(gems) {}

    static constexpr float kTickInterval = 0.1f;

    // One tick toward the stored totals.
    void step(int64_t storedGold, int64_t storedGems);

    int64_t shownGold() const { return shownGold_; }
    int64_t shownGems() const { return shownGems_; }

    // Step sizes by the remaining difference d (never more than d): 1 below 10,
    // 2 below 20, 5 below 50, 10 up to 100, 100 up to 1000; above, gold takes d / 10.
    static int64_t goldStep(int64_t difference);
    static int64_t gemStep(int64_t difference);
    static int64_t stepToward(int64_t shown, int64_t stored, int64_t (*stepOf)(int64_t));

private:
    int64_t shownGold_;
    int64_t shownGems_;
};
