/*
 * Gives each unit skill a number from 0 to 45 and declares the checked conversion from a stored or
 * received number. The values are implicit, so inserting or removing an enumerator shifts all
 * later ones and changes the meaning of numbers already stored. A new skill goes after the last
 * one, and the bound in toUnitSkType() has to rise with it.
 */
#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// The skill of a unit kind: one effect per value.
enum class UnitSkType : int32_t {
    None = 0,
    ProduceBread,       // 1
    ProduceMeat,        // 2
    SelfHeal,           // 3
    HealAllies,         // 4
    BuffAllies,         // 5
    BuffRow,            // 6
    WeakenRow,          // 7
    SummonSoldiers,     // 8
    Rebirth,            // 9
    StoneGaze,          // 10
    Freezing,           // 11
    // Shot skills do not map to BulletKind by a fixed offset: ShotPumpkin is 16 and PumpkinBomb 5,
    // but ShotAcid is 17 and AcidBomb 7.
    ShotDragonBreath,   // 12
    ShotFlameCannon,    // 13
    ShotArrow,          // 14
    ShotBurningArrow,   // 15
    ShotPumpkin,        // 16
    ShotAcid,           // 17
    ShotBubble,         // 18
    ShotKiss,           // 19
    ShotRequiem,        // 20
    ShotCannon,         // 21
    ShotRevolver,       // 22
    ShotShotgun,        // 23
    ShotDragonSlave,    // 24
    ShotSwordBlast,     // 25
    ShotCircleOfLight,  // 26
    BeamLaser,          // 27
    BeamLightning,      // 28
    BeamDestruction,    // 29
    Earthquake,         // 30
    ShotCruelSlash,     // 31
    ShotGigaSlash,      // 32
    ShotWindBreath,     // 33
    BlastSmall,         // 34
    BlastWide,          // 35
    // Holds its place so that StrikeSlash stays 37. The range check accepts 36 like any other
    // skill.
    Unused36,           // 36
    StrikeSlash,        // 37
    StrikeSmash,        // 38
    StrikeDraw,         // 39
    StrikeXeno,         // 40
    StrikeEat,          // 41
    StrikeKick,         // 42
    StrikePress,        // 43
    StrikeClaw,         // 44
    Jail,               // 45
};

// A stored or received number as a skill; out of range it is logged and becomes None.
UnitSkType toUnitSkType(int32_t raw);
