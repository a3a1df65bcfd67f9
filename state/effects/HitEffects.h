#pragma once

#include <cstdint>

#include "state/effects/EffectStage.h"
#include "state/effects/HitEffectRules.h"

// The short-lived sprites that mark a hit in battle: the normal spark, the critical hit
// (streak burst and banner), the wall hit and the number that jumps out of a damaged unit.
// Each removes itself when its last action ends; a crowded field thins the sparks out.
class HitEffects {
public:
    explicit HitEffects(const EffectStage& stage) : stage_(stage) {}

    // Behind puts the effect behind every background (the preload); strength is the hit's
    // damage multiplier (1.0 neutral).
    void viewNormalDamEff(bool behind, eng::Vec2 pos, float strength);
    void viewCritical(bool behind, eng::Vec2 pos, float strength);
    void viewPureCriticalEff(bool behind, eng::Vec2 pos, float strength);
    void viewDamEff_WallPos(bool behind, eng::Vec2 pos);
    // The damage above a unit standing at unitPos; its half height is a whole number of
    // points; isParty picks the player's own colour.
    void createDamageWithNum(int32_t damage, eng::Vec2 unitPos, float unitHalfHeight, bool isParty);
    // Plays the normal, critical and wall effects once off screen so their pictures load.
    void opt_AllEffect();

private:
    void addSpark(EffectArt art, SparkRow row, bool behind, eng::Vec2 pos, float strength);
    void addCriticalBanner(bool behind, eng::Vec2 pos, float strength);
    void addWallParticle(const char* file, float scale, eng::Vec2 at, int z);

    EffectStage stage_;
};
