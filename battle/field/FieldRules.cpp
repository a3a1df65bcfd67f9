/*
 * Holds the arithmetic and the table lookups that the battle layer uses for placing units,
 * counting achievements, changing BP and HP, dropping items, mirroring points and choosing the
 * result banner. The functions keep no state and do not call each other; tile positions, random
 * draws and the screen scale are passed in. Sums that could leave the 32-bit range are formed in
 * 64 bits and clamped before they are narrowed.
 */
#include "battle/field/FieldRules.h"

#include <algorithm>
#include <array>

namespace field_rules {

// Each column adds 6 scaled units; column 4, for example, stands 4 above the tile's centre.
int fixedUnitY(float tileY, int32_t pX, float screenScale) {
    return static_cast<int>(static_cast<double>(tileY) + (pX * 1.5 - 5) * 4 * static_cast<double>(screenScale));
}

// A draw of 0.5 gives (6 + 5) * 4 = 44 scaled units below the centre.
int walkerY(float tileY, float r, float screenScale) {
    return static_cast<int>(tileY - (r * 8 * 1.5f + 5) * 4 * screenScale);
}

// The achievement id is the first unit mission plus the row's index, so BroughtDown with Buffalo,
// at index 6, gives the first id plus 6. Reordering the rows changes which achievement is counted,
// and the static_assert checks only their number, not their order.
std::optional<GCCategory> unitMissionFor(Ach_MiType type, UnitKind kind) {
    struct Mission {
        Ach_MiType type;
        UnitKind kind;
    };
    // In the order of their ids, from the first unit mission on.
    static constexpr std::array<Mission, 10> kMissions = {{
        {Ach_MiType::Placed, UnitKind::TinyTree},
        {Ach_MiType::Placed, UnitKind::Phoenix},
        {Ach_MiType::Placed, UnitKind::Quillverd},
        {Ach_MiType::Placed, UnitKind::Demona},
        {Ach_MiType::Placed, UnitKind::Panda},
        {Ach_MiType::BroughtDown, UnitKind::LizardMan},
        {Ach_MiType::BroughtDown, UnitKind::Buffalo},
        {Ach_MiType::BroughtDown, UnitKind::Gangster},
        {Ach_MiType::BroughtDown, UnitKind::Dragon},
        {Ach_MiType::BroughtDown, UnitKind::Xenox},
    }};
    static_assert(kMissions.size() == gc_category::kLastUnitMission - gc_category::kFirstUnitMission + 1);
    for (std::size_t i = 0; i < kMissions.size(); ++i) {
        if (kMissions[i].type == type && kMissions[i].kind == kind) {
            return gc_category::kFirstUnitMission + static_cast<GCCategory>(i);
        }
    }
    return std::nullopt;
}

// With bp 95, amount 10 and maxBP 100 the result is 100; a negative amount stops at 0. A negative
// maxBP is taken as 0, since clamp requires its lower bound not to exceed the upper one.
int32_t addBP(int32_t bp, int32_t amount, int32_t maxBP) {
    const int64_t sum = int64_t{bp} + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::max(0, maxBP)));
}

// 50 HP and an amount of 3 give 80.
int32_t healedHP(int32_t hp, int32_t amount) {
    const int64_t healed = int64_t{hp} + int64_t{amount} * 10;
    return static_cast<int32_t>(std::clamp<int64_t>(healed, INT32_MIN, INT32_MAX));
}

// At scale 1, draws of 0.5 and 0.5 move the item 60 to the right and 84 down before the edges are
// applied.
eng::Vec2 dropLanding(eng::Vec2 pos, float r1, float r2, float visibleWidth, float screenScale) {
    const float s = screenScale;
    eng::Vec2 at = pos + eng::Vec2(r1 * 30 * 4 * s, (-r2 * 20 - 11) * 4 * s);
    at.x = std::min(at.x, visibleWidth - 60 * s);
    at.y = std::max(at.y, 60 * s);
    return at;
}

// The offset from the first tile is subtracted from the last tile in x but added in y, so only
// left and right swap. With tiles at (100, 400) and (900, 400), scale 2 and p (300, 350), the
// result is (350, 175).
eng::Vec2 mirrorForPeer(eng::Vec2 p, eng::Vec2 firstTile, eng::Vec2 lastTile, float screenScale) {
    const int dx = static_cast<int>(p.x - firstTile.x);
    const int dy = static_cast<int>(p.y - firstTile.y);
    return {static_cast<float>(static_cast<int>((lastTile.x - static_cast<float>(dx)) / screenScale)),
            static_cast<float>(static_cast<int>((lastTile.y + static_cast<float>(dy)) / screenScale))};
}

// In versus the mission arguments are not looked at. Elsewhere an unfinished mission shows "mfail"
// if there is a mission type, and the plain defeat if it is 0.
ResultBanner resultBannerFor(bool isVS, VsResultType vsResult, int32_t curMissionType, bool isMissionOK) {
    static constexpr ResultBanner kVictory{"victory", "Sound/victory_01.m4a"};
    static constexpr ResultBanner kDefeat{"defeat", "Sound/eff_herodead.mp3"};
    if (isVS) {
        switch (vsResult) {
            case VsResultType::Win: return kVictory;
            case VsResultType::Draw: return {"draw", "Sound/eff_dung1.mp3"};
            case VsResultType::Lose: return kDefeat;
            default: return {"victory", nullptr};
        }
    }
    if (isMissionOK) return kVictory;
    return curMissionType != 0 ? ResultBanner{"mfail", "Sound/eff_herodead.mp3"} : kDefeat;
}

}  // namespace field_rules
