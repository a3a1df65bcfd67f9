// The lane battle's pure rules: speed, Old Bombers, infinite gold, touch boxes.
#include "battle/lane/LaneRules.h"

#include <algorithm>

namespace lane_rules {

// Answers come from the arguments alone, so the caller keeps the mode, the draws and the
// positions. battleSpeedFor tests versus first, then infinite, and looks at the mode last, so a
// bad mode yields nothing only on a campaign stage. The three touch tests cut their scaled sizes
// to whole points and share insideBox.
std::optional<BattleSpeed> battleSpeedFor(bool isVS, bool isInfinite, int32_t mode) {
    if (isVS) return BattleSpeed{1.0f, nullptr, {}};
    if (isInfinite) return BattleSpeed{0.5f, nullptr, {}};
    switch (mode) {
        case 0: return BattleSpeed{1.0f, "x1", eng::Color3B(173, 173, 173)};
        case 1: return BattleSpeed{0.5f, "x2", eng::Color3B(255, 210, 28)};
        case 2: return BattleSpeed{0.25f, "x4", eng::Color3B(255, 50, 50)};
        default: return std::nullopt;
    }
}

// A mode outside 0 to 2 also goes to 0, so the button recovers from a bad value.
int32_t nextSpeedMode(int32_t mode) { return mode >= 2 || mode < 0 ? 0 : mode + 1; }

int32_t oldBomberLimit(bool isInfinite, int32_t enemyLevel) {
    if (!isInfinite) return 40;
    // Level 55 gives 22 - 5 = 17; from level 120 on the limit stays at 10.
    return std::max(10, 22 - enemyLevel / 10);
}

// With a limit of 40, 47 units give 7 and 41 give 2. Below the limit the answer is still 2, so
// this does not tell whether bombers are due.
int32_t oldBomberSpread(int32_t fixedUnits, int32_t limit) { return std::max(2, fixedUnits - limit); }

int32_t infiniteGoldDrop(int32_t lvInfinite, int32_t unitTier, uint32_t draw) {
    const uint64_t level = static_cast<uint64_t>(std::max(0, lvInfinite));
    const uint64_t tier = static_cast<uint64_t>(std::max(0, unitTier));
    // Level 10, tier 2 and draw bits of 3 give (60 + 6) / 3 + 5 = 27. The 64-bit product cannot
    // overflow before the cap is applied.
    const uint64_t amount = (level * (tier + 4) + (draw & 3u) * 2) / 3 + 5;
    return static_cast<int32_t>(std::min<uint64_t>(amount, 150));
}

namespace {

bool insideBox(eng::Vec2 centre, eng::Vec2 point, int left, int right, int below, int above) {
    return point.x >= centre.x - static_cast<float>(left) && point.x <= centre.x + static_cast<float>(right) &&
           point.y >= centre.y - static_cast<float>(below) && point.y <= centre.y + static_cast<float>(above);
}

}  // namespace

bool isInsideSummonIcon(eng::Vec2 icon, eng::Vec2 point, float s) {
    const int half = static_cast<int>(116 * s);
    return insideBox(icon, point, half, half, 0, static_cast<int>(152 * s));
}

bool isInsideDropItem(eng::Vec2 item, eng::Vec2 point, float s) {
    // At scale 1 the box reaches 100 to each side, 30 below and 171 above the item's point.
    const int half = static_cast<int>(84 * s * 1.2f);
    return insideBox(item, point, half, half, static_cast<int>(25.2f * s * 1.2f), static_cast<int>(142.8f * s * 1.2f));
}

bool isInsidePicketMenu(eng::Vec2 menu, eng::Vec2 point, float s) {
    const int halfWidth = static_cast<int>(76 * s);
    const int halfHeight = static_cast<int>(84 * s);
    return insideBox(menu, point, halfWidth, halfWidth, halfHeight, halfHeight);
}

}  // namespace lane_rules
