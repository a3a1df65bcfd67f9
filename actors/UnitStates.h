#pragma once

#include <cstdint>

// What a unit is doing.
enum class UnitActState : int32_t {
    Ready = 0,  // ready or searching
    Walk,
    Attack,
    Hit,        // stunned by a hit
    Leaving,    // leaving the field; never damageable
    Skill,
    DuelTurn,
    Avoid,      // duel
    Stone,      // stone or frozen
};

// The skeleton motion a unit plays.
enum class UnitMotion : int32_t { Wait = 0, Walk, Attack, Damage, Down, Skill };

// The reaction a hit asks for: a normal hit (down on death), eaten, kicked down, foot-pressed.
enum class DamMotion : int32_t { Normal = 0, Eaten, KickedDown, FootPressed };
