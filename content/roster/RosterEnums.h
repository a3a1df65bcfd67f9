#pragma once

#include <cstdint>

#include "app/AppTypes.h"
#include "content/enums/BattleModes.h"

// The roster's own enumerations; the ones other layers share (UnitTier, EleType,
// LangType, BtType) come from app/AppTypes.h and state/BattleModes.h.

// Currency of a kind's unit offer (gold and gems share the numbers of the game's resource types).
enum class PriceType : int32_t { None = 0, NotOffered = 1, Gold = 2, Gems = 3 };

// Tile rule used when the enemy side places a fixed unit; other values act as Random.
enum class AppearType : int32_t { FarmTiles = 0, BesidePlayerUnit, FromBack, FromFront, Random };

// Sound a unit kind makes; other values play the generic sound.
enum class VoiceKind : int32_t {
    Generic = 0,
    Set,
    Zombie,
    AngryZombie,
    Soldier,
    Elf,
    Moai,
    Skeleton,
    West,
    Dung,
};

// The five stats that have a level and a cap, named and ordered as the card's pairs.
enum class StatType : int32_t { HP = 0, MP, Att, Def, Luck };
inline constexpr int kStatCount = 5;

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

// Conversions of stored or received numbers: a value out of range is logged and
// replaced by the type's safe default (the first value; Random for the tile rule).
PriceType toPriceType(int32_t raw);
AppearType toAppearType(int32_t raw);
VoiceKind toVoiceKind(int32_t raw);
UnitSkType toUnitSkType(int32_t raw);
