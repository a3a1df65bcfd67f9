#pragma once

#include <cstdint>
#include <span>

#include "app/AppTypes.h"
#include "content/bullets/BulletKind.h"

// How a projectile moves: stepped every frame toward its destination, or moved along an arc
// by timed actions; a lobbed bomb is arched, touches nothing in flight and blasts where it lands.
enum class BulletFlight : int32_t { Straight = 0, Arched, Lobbed };

// What a hit does to the flight: 0 stops it; 1 flies on with 80 % of the damage; 2 flies on.
enum class PierceType : int32_t { Stops = 0, Weakens, Full };

// One tile of a blast pattern: column and row offsets from the struck tile.
struct BlastOffset {
    int32_t dX = 0;
    int32_t dY = 0;
};

// The per-kind constants of a projectile. Lengths are in the game's quarter units (x 4 x screen
// scale) where noted; a value drawn per projectile is given as base and spread (base + spread x r,
// truncated, r uniform in [0, 1) drawn once per projectile).
struct BulletClassData {
    BulletKind kind = BulletKind::PortBolt;
    // Combat.
    float speed = 0.0f;  // step factor of a straight flight
    EleType eleType = EleType::None;  // 6 and 9 count as Magical, 7 and 8 as None
    int32_t damage = 0;
    int32_t damageSpread = 0;
    PierceType pierceType = PierceType::Stops;
    StainStatus stainStatus = StainNormal;
    bool isInstantKill = false;
    bool isBoom = false;  // a hit strikes every tile of damTileArr around the struck tile
    std::span<const BlastOffset> damTileArr;
    int32_t hitW = 0;  // hit box of an arched flight; hitH also places the image
    int32_t hitH = 0;
    // Flight and art.
    BulletFlight flight = BulletFlight::Straight;
    const char* image = " ";     // picture, or " " for none
    const char* skeleton = " ";  // folder under "ObbImg/Bullet/" with skeleton.json and .atlas, or " "
    const char* shadow = " ";    // shadow under a straight projectile, or " "
    float imgScale = 1.0f;       // image scale (x 2); also the data scale of the skeleton
    float shadowScale = 1.0f;
    bool isArtRight = false;     // the art faces right as drawn
    int32_t artHeight = 0;       // quarter units above the projectile's point
    bool isGlow = false;         // additive image; a skeleton blinks instead
    // Arc (arched and lobbed kinds).
    bool isSpin = false;
    int32_t arcHeight = 0;  // quarter units
    int32_t arcHeightSpread = 0;
    float flightTime = 1.0f;
    float hop1Share = 0.6f;
    float hop2Share = 0.4f;
    float landWait = 1.0f;
    // Trail and launch.
    const char* particle = " ";
    float particleDuration = 0.0f;  // 0 keeps the file's duration
    uint32_t particleCount = 0;     // 0 keeps the file's count
    const char* sound = " ";

    bool isStraight() const { return flight == BulletFlight::Straight; }
    bool isArc() const { return flight != BulletFlight::Straight; }
    bool isLobbed() const { return flight == BulletFlight::Lobbed; }
};

// The constants of a kind; a kind outside 0..17 is logged and gets the defaults (no art, speed 0,
// damage 0).
const BulletClassData& bulletClassData(BulletKind kind);
