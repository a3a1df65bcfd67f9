#pragma once

#include <cstdint>

// Which projectile. The port bolt is the battle's own (a spent magic port); the others come
// from the shooting skills, and the giga slash also from its own splits.
enum class BulletKind : int32_t {
    PortBolt = 0,     // kills what it touches outright
    DragonBreath,     // 1
    FlameCannon,      // 2
    Arrow,            // 3, arched
    BurningArrow,     // 4
    PumpkinBomb,      // 5, lobbed
    BigPumpkinBomb,   // 6, lobbed
    AcidBomb,         // 7, lobbed; slows what it hits
    SleepyBubble,     // 8, slows
    CharmingKiss,     // 9, charms
    Requiem,          // 10, hits the whole tile; Undead die outright
    CannonBall,       // 11, arched
    GunBullet,        // 12
    DragonSlaveWave,  // 13
    SwordBlast,       // 14
    EnergyBall,       // 15
    GigaSlash,        // 16, splits into the lanes above and below
    WindBreath,       // 17, double damage against fixed units
};
inline constexpr int32_t kBulletKindCount = 18;

constexpr int32_t toInt(BulletKind k) { return static_cast<int32_t>(k); }
