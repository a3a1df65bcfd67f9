#pragma once

#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "actors/UnitStates.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"

class UnitSprite;

// What the skill effects share: the caster's sides, a walk over a side that its own hits cannot
// upset, the strike, the element multiplier, the floating texts and the caster's row.
namespace skills {

// The caster's own side's list (the caster among them) and the other side's. The caster has a
// battle.
eng::RefVector<UnitSprite>& alliesOf(const UnitSprite& caster);
eng::RefVector<UnitSprite>& opponentsOf(const UnitSprite& caster);

// The units of a list as they stand when the walk is made. Walking it visits them in list order
// and skips a unit that has left the list by its turn (a charm, a capture or a fall that the walk
// itself brought about); units that join meanwhile wait for the next walk.
class UnitWalk {
public:
    explicit UnitWalk(eng::RefVector<UnitSprite>& list);
    template <class Visit>
    void run(Visit&& visit) {
        for (const eng::RefPtr<UnitSprite>& u : units_) {
            if (list_.contains(u.get())) visit(*u);
        }
    }

private:
    eng::RefVector<UnitSprite>& list_;
    std::vector<eng::RefPtr<UnitSprite>> units_;
};

// The element multiplier of an attacker element against the target's element.
float elementMul(EleType attacker, const UnitSprite& target);
// A strike: the caster's attack on the target, shown at a point.
void strike(UnitSprite& caster, UnitSprite& target, eng::Vec2 at, float mul, StainStatus status, bool isInstantKill,
            DamMotion motion);
// The caster's battle floats a text above a unit (its position + (0, its half height)).
void floatAbove(const UnitSprite& caster, const UnitSprite& unit, const std::string& text);
// True for a rival unit of a versus battle against a connected peer: what it produces or
// summons arrives from the peer.
bool isPeerDriven(const UnitSprite& caster);
// The row of the unit's tile; -1 without a tile.
int32_t tileRow(const UnitSprite& unit);

// The effects' rolls: r = arc4random() % 100, and u x 100 with u uniform in [0, 1).
int32_t roll100();
float percentRoll();
// The target's level resist cancels the caster's instant kill on this roll.
bool isKillCancelledByLevel(const UnitSprite& caster, const UnitSprite& target);

}  // namespace skills
