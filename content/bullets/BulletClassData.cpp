// The constants of the 18 projectile kinds, one row per kind in kind order.
#include "content/bullets/BulletClassData.h"

#include <array>

#include "engine/Log.h"

namespace {

// The blast offsets for a hit that covers only the struck tile. DragonBreath and BurningArrow use
// it although their boom flag is true, so their blast is one tile wide. The rows store a span over
// this array, not a copy, so the array must keep static storage.
constexpr BlastOffset kStruckTile[] = {{0, 0}};
// The struck tile and its neighbour column on each side, all in the same row: a hit on column 5,
// row 2 covers (4,2), (5,2) and (6,2). The flame cannon and the three lobbed bombs use it.
constexpr BlastOffset kThreeColumns[] = {{-1, 0}, {0, 0}, {1, 0}};

// Rows keep only the pointer to a path, so whatever is passed must outlive the table; string
// literals do.
constexpr const char* kFireTrail = "Effect/Particle/fireball.plist";
constexpr const char* kPortSkeleton = "01_swordblaster";

using F = BulletFlight;
using P = PierceType;

// Each row sets the combat values, then the flight and art; arched kinds add their arc.
constexpr BulletClassData row(BulletKind kind, float speed, int32_t ele, int32_t damage, int32_t spread, P pierce,
                              StainStatus stain, bool instantKill, bool boom, std::span<const BlastOffset> tiles,
                              int32_t hitW, int32_t hitH, F flight, float imgScale, bool artRight, int32_t artHeight,
                              bool glow) {
    // Starting from the header's defaults leaves the picture, skeleton, shadow, particle and sound
    // at " " and the arc fields at their default values. A wrapper therefore sets only what its
    // kind adds, and a straight row can skip arc() entirely.
    BulletClassData d;
    d.kind = kind;
    d.speed = speed;
    // The element comes in as a plain number and is cast without a range check. Values 6 to 9 are
    // stored as given; they are not folded into Magical or None here.
    d.eleType = static_cast<EleType>(ele);
    d.damage = damage;
    // Only the base and the spread are stored; no draw happens here. PumpkinBomb has 60 and 18, so
    // r = 0.5 gives 69, and since r stays below 1 the highest result is 77.
    d.damageSpread = spread;
    d.pierceType = pierce;
    d.stainStatus = stain;
    d.isInstantKill = instantKill;
    d.isBoom = boom;
    d.damTileArr = tiles;
    d.hitW = hitW;
    d.hitH = hitH;
    d.flight = flight;
    d.imgScale = imgScale;
    d.isArtRight = artRight;
    d.artHeight = artHeight;
    d.isGlow = glow;
    return d;
}

// This helper and the ones below take the row by value, change that copy and return it. That lets
// a table entry nest them around row() and still be a compile-time constant. Nesting order matters
// only where two helpers write the same field.
constexpr BulletClassData image(BulletClassData d, const char* file) {
    d.image = file;
    return d;
}
constexpr BulletClassData skeleton(BulletClassData d, const char* folder) {
    d.skeleton = folder;
    return d;
}
// Leaving out the last two arguments stores 0, which keeps the particle file's own values.
// FlameCannon overrides both with 0.3 and 80, while BurningArrow overrides only the duration with
// 0.6.
constexpr BulletClassData trail(BulletClassData d, const char* file, float duration = 0.0f, uint32_t count = 0) {
    d.particle = file;
    d.particleDuration = duration;
    d.particleCount = count;
    return d;
}
constexpr BulletClassData sound(BulletClassData d, const char* file) {
    d.sound = file;
    return d;
}
// arc() writes shadowScale as well, so if a row used both helpers the outer call would decide the
// scale. GunBullet is the one row that uses this helper, and it has no arc.
constexpr BulletClassData shadowOf(BulletClassData d, const char* file, float scale) {
    d.shadow = file;
    d.shadowScale = scale;
    return d;
}
constexpr BulletClassData arc(BulletClassData d, bool spin, int32_t height, int32_t heightSpread, float seconds,
                              float hop1, float hop2, float landWait, float shadowScale) {
    d.isSpin = spin;
    d.arcHeight = height;
    d.arcHeightSpread = heightSpread;
    d.flightTime = seconds;
    d.hop1Share = hop1;
    d.hop2Share = hop2;
    d.landWait = landWait;
    d.shadowScale = shadowScale;
    return d;
}

using K = BulletKind;
// StainNormal is also the struct's default, so kNone leaves a row without a stain.
constexpr StainStatus kNone = StainNormal;
constexpr StainStatus kBlack = StainBlack;

// Read an entry from the inside out: row() gives the combat, flight and art values, and the
// wrappers add files, trail, sound and arc. Arguments are positional, and neighbours such as
// instantKill and boom or hitW and hitH share a type, so swapping them still compiles. A new kind
// needs an enumerator, a higher kBulletKindCount and a row at the matching position. Arrow can
// have speed 0 because timed actions move an arched flight, not the step factor.
constexpr std::array<BulletClassData, kBulletKindCount> kBulletTable = {{
    trail(skeleton(row(K::PortBolt, 4.5f, 0, 50, 0, P::Full, kBlack, true, false, kStruckTile, 34, 44, F::Straight, 0.7f, true, 20, true),
                   kPortSkeleton),
          "Effect/Particle/ptc_deadvolt2.plist"),
    trail(image(row(K::DragonBreath, 3.2f, 9, 72, 0, P::Weakens, kBlack, false, true, kStruckTile, 10, 10, F::Straight, 1.5f, true, 20, true),
                "Effect/Particle/eff_p_healing.png"),
          kFireTrail),
    trail(image(row(K::FlameCannon, 3.2f, 9, 50, 0, P::Stops, kBlack, false, true, kThreeColumns, 10, 10, F::Straight, 0.5f, false, 8, true),
                "ObbImg/Bullet/bul_fire.png"),
          kFireTrail, 0.3f, 80),
    sound(arc(image(row(K::Arrow, 0.0f, 6, 60, 0, P::Stops, kNone, false, false, kStruckTile, 20, 24, F::Arched, 0.5f, true, 25, false),
                    "ObbImg/Bullet/bul_arrow_1.png"),
              false, 80, 20, 1.45f, 1.0f, 0.0f, 0.0f, 0.5f),
          "Sound/eff_arrow.mp3"),
    sound(trail(image(row(K::BurningArrow, 4.0f, 9, 22, 0, P::Stops, kBlack, false, true, kStruckTile, 20, 24, F::Straight, 0.5f, true, 25, false),
                      "ObbImg/Bullet/bul_arrow_1.png"),
                kFireTrail, 0.6f),
          "Sound/eff_arrow.mp3"),
    trail(arc(image(row(K::PumpkinBomb, 4.0f, 0, 60, 18, P::Stops, kBlack, false, true, kThreeColumns, 20, 24, F::Lobbed, 0.35f, false, 0, false),
                    "ObbImg/Bullet/bul_pumpkinhead.png"),
              true, 50, 0, 1.0f, 0.6f, 0.4f, 0.8f, 1.0f),
          kFireTrail, 0.3f),
    trail(arc(image(row(K::BigPumpkinBomb, 4.0f, 0, 80, 36, P::Stops, kBlack, false, true, kThreeColumns, 20, 24, F::Lobbed, 0.35f, false, 0, false),
                    "ObbImg/Bullet/bul_pumpkinhead2.png"),
              true, 60, 0, 1.0f, 0.6f, 0.4f, 0.8f, 1.0f),
          kFireTrail, 0.3f),
    arc(image(row(K::AcidBomb, 4.0f, 0, 90, 20, P::Stops, kBlack, false, true, kThreeColumns, 55, 114, F::Lobbed, 0.4f, false, 0, false),
              "ObbImg/Bullet/bul_acid.png"),
        true, 35, 0, 0.8f, 0.6f, 0.4f, 0.4f, 1.0f),
    image(row(K::SleepyBubble, 0.8f, 0, 0, 0, P::Stops, kNone, false, false, kStruckTile, 16, 64, F::Straight, 0.5f, true, 15, false),
          "ObbImg/Bullet/bul_slowbubble.png"),
    image(row(K::CharmingKiss, 0.7f, 0, 0, 0, P::Stops, kNone, false, false, kStruckTile, 25, 100, F::Straight, 0.5f, true, 10, false),
          "Effect/Particle/eff_p_heart.png"),
    image(row(K::Requiem, 0.7f, 0, 0, 0, P::Stops, kNone, false, false, kStruckTile, 25, 100, F::Straight, 0.5f, true, 10, false),
          "ObbImg/Bullet/bul_music.png"),
    sound(arc(image(row(K::CannonBall, 0.1f, 8, 80, 0, P::Stops, kBlack, false, false, kStruckTile, 25, 47, F::Arched, 0.7f, true, 18, false),
                    "ObbImg/Bullet/bul_canon.png"),
              true, 80, 40, 1.4f, 1.0f, 0.0f, 0.0f, 0.6f),
          "Sound/eff_cannon.mp3"),
    sound(shadowOf(image(row(K::GunBullet, 2.5f, 7, 50, 0, P::Stops, kNone, false, false, kStruckTile, 34, 44, F::Straight, 0.35f, true, 20, false),
                         "ObbImg/Bullet/bul_bullet.png"),
                   "ObbImg/Character/m_shadow_pure.png", 0.35f),
          "Sound/eff_gun.mp3"),
    trail(skeleton(row(K::DragonSlaveWave, 2.0f, 2, 70, 0, P::Weakens, kNone, false, false, kStruckTile, 34, 44, F::Straight, 0.7f, true, 20, true),
                   "00_wavedragon"),
          kFireTrail),
    trail(skeleton(row(K::SwordBlast, 2.5f, 2, 60, 0, P::Weakens, kNone, false, false, kStruckTile, 82, 150, F::Straight, 1.5f, true, 20, true),
                   kPortSkeleton),
          kFireTrail),
    skeleton(row(K::EnergyBall, 2.5f, 4, 90, 0, P::Weakens, kBlack, false, false, kStruckTile, 55, 108, F::Straight, 0.7f, true, 20, true),
             "03_energyball"),
    skeleton(row(K::GigaSlash, 2.5f, 2, 120, 0, P::Full, kBlack, false, false, kStruckTile, 70, 89, F::Straight, 1.8f, false, 20, true),
             "04_gigaslash"),
    skeleton(row(K::WindBreath, 2.0f, 2, 80, 0, P::Weakens, kNone, false, false, kStruckTile, 73, 187, F::Straight, 1.4f, false, -20, true),
             "05_windbreath"),
}};

// The table is in kind order, so a kind is its own index.
constexpr bool isInKindOrder() {
    // A missing row is caught too: the array fills the gap at its end with default rows whose kind
    // is PortBolt, or 0, which differs from any later index.
    for (int32_t i = 0; i < kBulletKindCount; ++i)
        if (toInt(kBulletTable[static_cast<std::size_t>(i)].kind) != i) return false;
    return true;
}
// Checking at compile time is what lets bulletClassData() index the table directly instead of
// searching for the kind.
static_assert(isInKindOrder(), "one row per projectile kind, in kind order");

// The lambda runs at once, so the constant can be a default row with one field changed. A default
// span is empty; pointing it at kStruckTile gives this row the same minimum of one tile as the
// table rows. Its kind stays PortBolt, so the result does not tell a caller that the lookup
// failed.
constexpr BulletClassData kNoKind = [] {
    BulletClassData d;
    d.damTileArr = kStruckTile;
    return d;
}();

}  // namespace

// The reference points into static constant data, so callers may keep it for as long as the
// program runs.
const BulletClassData& bulletClassData(BulletKind kind) {
    const int32_t k = toInt(kind);
    // An enum class with a fixed underlying type can hold any int32_t, not just its named values.
    // Both ends are tested before the cast to size_t, where -1 would turn into a huge index.
    if (k < 0 || k >= kBulletKindCount) {
        eng::log("BulletSprite_초기화 중 종류 범위 에러 발생");
        return kNoKind;
    }
    return kBulletTable[static_cast<std::size_t>(k)];
}
