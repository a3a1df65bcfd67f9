#pragma once

#include <cstdint>
#include <optional>

#include "actors/BattleField.h"
#include "content/enums/UnitKind.h"
#include "content/enums/VsResultType.h"
#include "engine/Vec2.h"
#include "content/enums/GCCategory.h"

// Pure rules of what stands on the battle field: where a placed unit stands on its tile,
// which placements and kills count toward the unit achievements, how BP and dropped items
// are held on the field, how points are mirrored for the versus peer and which result
// banner ends a battle.
namespace field_rules {

// Height of a fixed unit on its tile: from 20 screen-scaled units below the centre at
// column 0 to 28 above at column 8, so that units further right stand higher.
int fixedUnitY(float tileY, int32_t pX, float screenScale);
// Height of a walking unit: 20 to 68 screen-scaled units below its tile's centre, by a
// draw r in [0, 1), so that walkers of one row do not overlap exactly.
int walkerY(float tileY, float r, float screenScale);

// The unit-mission achievement counted by placing (or bringing down) a unit of the kind.
std::optional<GCCategory> unitMissionFor(Ach_MiType type, UnitKind kind);

// BP after adding `amount`, held within 0 and `maxBP`, without overflow.
int32_t addBP(int32_t bp, int32_t amount, int32_t maxBP);
// A duel unit's HP after a BP item of `amount`: ten HP a point, past the maximum HP, held
// within the 32-bit range.
int32_t healedHP(int32_t hp, int32_t amount);

// Where an item dropped at `pos` lands: spread by r1 in [-1, 1) sideways and r2 in
// [0, 1) downwards, then kept 60 screen-scaled units from the right edge and the bottom.
eng::Vec2 dropLanding(eng::Vec2 pos, float r1, float r2, float visibleWidth, float screenScale);

// A field point mirrored about the middle of the grid (tile (0, 0) and tile (8, 0) given)
// and divided by the screen scale, as the versus peer receives it.
eng::Vec2 mirrorForPeer(eng::Vec2 p, eng::Vec2 firstTile, eng::Vec2 lastTile, float screenScale);

// The result banner's animation and its sound (null: none).
struct ResultBanner {
    const char* animation;
    const char* sound;
};
// The result of a versus battle decided by its two scores: the higher wins, equal ones draw.
constexpr VsResultType versusResultByScore(int32_t mine, int32_t rival) {
    return mine > rival ? VsResultType::Win : mine == rival ? VsResultType::Draw : VsResultType::Lose;
}

ResultBanner resultBannerFor(bool isVS, VsResultType vsResult, int32_t curMissionType, bool isMissionOK);

}  // namespace field_rules
