#pragma once

#include "tests/actors/LaneFixture.h"

// Units that use their skills on the fake lane battle: casters whose chance always passes and
// whose timed tries stay away unless a test brings them, and the seconds of a skill motion.
class SkillFixture : public LaneFixture {
protected:
    static constexpr float kFrames = 30.0f;

    UnitSprite* caster(UnitKind kind, bool isParty, int32_t column, int32_t row) {
        UnitSprite* u = enter(kind, isParty, column, row);
        u->per_Skill = 100;
        u->curCtSkl = 1000;
        return u;
    }
    // A target that stands still and outlives the hits it takes.
    UnitSprite* dummy(UnitKind kind, bool isParty, int32_t column, int32_t row, int32_t hp = 100000) {
        UnitSprite* u = enter(kind, isParty, column, row);
        u->spd_Walk = 0.0f;
        u->isSkillOnly = true;
        u->skType = UnitSkType::None;
        u->maxHP = u->curHP = hp;
        return u;
    }
    // A fresh field for the next case: no units or projectiles, nothing recorded, a running
    // battle that is not versus.
    void clearField() {
        field.mine.clear();
        field.enemies.clear();
        for (std::size_t i = 0; i < field.bullets.size(); ++i) field.bullets.at(i)->removeFromParent();
        field.bullets.clear();
        field.previews.clear();
        field.strings.clear();
        field.dropped.clear();
        field.skillUnits.clear();
        field.booms.clear();
        field.sounds.clear();
        field.ended = false;
        field.started = true;
        field.vs = field.dummyAI = false;
    }
    static float hitSeconds(const UnitSprite* u) { return static_cast<float>(u->fr_SkImp) / kFrames; }
    static float motionSeconds(const UnitSprite* u) { return static_cast<float>(u->fr_SkTot) / kFrames; }
};
