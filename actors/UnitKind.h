#pragma once

#include <cstdint>

// Which unit: 0..67 are the collectable kinds, 69 the wall, 70 the magic port.
// 68 has no roster entry; -1 means "no kind" (an empty stage slot).
enum class UnitKind : int32_t {
    None = -1,
    Farmer = 0,
    BattleFarmer,
    OldBarbarian,
    ElfArcher,
    ElfArcher2,
    PumpkinHead,
    Soldier,
    Soldier2,
    OldBomber,
    Moai,
    Panda,
    Skeleton,
    SpartaSkeleton,
    Quillverd,
    LittleBomber,
    Zombie,
    AngryZombie,
    Artillery,
    Cowboy,
    Werewolf,
    DravecourtA,
    DravecourtB,
    Farrowmere,
    TolvangA,
    TolvangB,
    Gumiho,
    Golem,
    OrcKing,
    Ogre,
    KungfuGirl,
    BabyDragon,
    Dragon,
    Moirelle,
    TreeFoot,
    PigOrc,
    Buffalo,
    Renzaki,
    CyborgGirl,
    TinyTree,
    Daikon,
    Fox,
    Gangster,
    Ripper,
    Ulgrath,
    Demona,
    Phoenix,
    Drakan,
    LizardMan,
    Succubus,
    Minotauros,
    Gabriel,
    SpaceSquid,
    Firebot,
    Galactaus,
    Xenox,
    SpaceJail,
    BoneSnake,
    Medusa,
    Kerberos,
    Perceus,
    Griffon,
    Thundergon,
    Yeti,
    SaberTooth,
    WarElephant,
    ThiefCat,
    Rhino,
    AcidMan,
    Wall = 69,
    MagicPort = 70,
};

inline constexpr int32_t kRosterKindCount = 70;

constexpr int32_t toInt(UnitKind k) { return static_cast<int32_t>(k); }

// Position of a kind in the roster tables (0..69), or -1 for a kind without an entry.
// Every look-up by kind goes through here, so negatives and gaps never index a table.
constexpr int32_t rosterRowOf(UnitKind kind) {
    const int32_t k = toInt(kind);
    if (k >= 0 && k <= 67) return k;
    if (k == 69) return 68;
    if (k == 70) return 69;
    return -1;
}

constexpr bool isRosterKind(UnitKind kind) { return rosterRowOf(kind) >= 0; }

// Kind of a stored or received number; numbers outside -1..70 are logged and become None.
UnitKind toUnitKind(int32_t raw);
