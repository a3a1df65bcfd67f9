/*
 * Checks the fixed data that bulletClassData returns for each bullet kind against tables of
 * expected rows. Combat values and art are covered for all kinds, arcs only for the kinds that fly
 * in one, and a last test covers numbers outside the enum. Each loop looks up a row's kind and
 * compares field by field, with the kind's number in the trace so that a failure names its row.
 * Random ranges are stored as a base and a spread, and the tables give the lowest and highest
 * whole results. A single space stands for no image, skeleton, particle or sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/bullets/BulletClassData.h"
#include "engine/LogCapture.h"

namespace {

using F = BulletFlight;
using P = PierceType;

// One expected row per kind. The element and stain are plain numbers here and are compared after a
// cast, so renumbering either enum breaks these rows.
struct CombatRow {
    BulletKind kind;
    float speed;
    int32_t ele;
    int32_t damageMin, damageMax;  // over r in [0, 1)
    P pierce;
    int32_t stain;
    bool instantKill;
    // Column offsets from the struck tile, in the order the data must list them.
    std::vector<int32_t> blastColumns;  // empty: no blast
    int32_t hitW, hitH;
};

// The combat values of every kind.
TEST(BulletClassDataTest, CombatValuesOfEveryKind) {
    using K = BulletKind;
    // DragonBreath and Arrow both hit a single column, but {0} marks a blast on the struck tile
    // and {} marks no blast at all.
    const std::vector<CombatRow> rows = {
        {K::PortBolt, 4.5f, 0, 50, 50, P::Full, 1, true, {}, 34, 44},
        {K::DragonBreath, 3.2f, 9, 72, 72, P::Weakens, 1, false, {0}, 10, 10},
        {K::FlameCannon, 3.2f, 9, 50, 50, P::Stops, 1, false, {-1, 0, 1}, 10, 10},
        {K::Arrow, 0.0f, 6, 60, 60, P::Stops, 0, false, {}, 20, 24},
        {K::BurningArrow, 4.0f, 9, 22, 22, P::Stops, 1, false, {0}, 20, 24},
        {K::PumpkinBomb, 4.0f, 0, 60, 77, P::Stops, 1, false, {-1, 0, 1}, 20, 24},
        {K::BigPumpkinBomb, 4.0f, 0, 80, 115, P::Stops, 1, false, {-1, 0, 1}, 20, 24},
        {K::AcidBomb, 4.0f, 0, 90, 109, P::Stops, 1, false, {-1, 0, 1}, 55, 114},
        {K::SleepyBubble, 0.8f, 0, 0, 0, P::Stops, 0, false, {}, 16, 64},
        {K::CharmingKiss, 0.7f, 0, 0, 0, P::Stops, 0, false, {}, 25, 100},
        {K::Requiem, 0.7f, 0, 0, 0, P::Stops, 0, false, {}, 25, 100},
        {K::CannonBall, 0.1f, 8, 80, 80, P::Stops, 1, false, {}, 25, 47},
        {K::GunBullet, 2.5f, 7, 50, 50, P::Stops, 0, false, {}, 34, 44},
        {K::DragonSlaveWave, 2.0f, 2, 70, 70, P::Weakens, 0, false, {}, 34, 44},
        {K::SwordBlast, 2.5f, 2, 60, 60, P::Weakens, 0, false, {}, 82, 150},
        {K::EnergyBall, 2.5f, 4, 90, 90, P::Weakens, 1, false, {}, 55, 108},
        {K::GigaSlash, 2.5f, 2, 120, 120, P::Full, 1, false, {}, 70, 89},
        {K::WindBreath, 2.0f, 2, 80, 80, P::Weakens, 0, false, {}, 73, 187},
    };
    // A newly added kind fails here until it gets a row of its own.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kBulletKindCount));
    for (const CombatRow& r : rows) {
        const BulletClassData& d = bulletClassData(r.kind);
        SCOPED_TRACE(toInt(r.kind));
        // Each entry must carry the kind it was looked up by, which catches data stored in the
        // wrong place.
        EXPECT_EQ(d.kind, r.kind);
        EXPECT_FLOAT_EQ(d.speed, r.speed);
        EXPECT_EQ(static_cast<int32_t>(d.eleType), r.ele);
        EXPECT_EQ(d.damage, r.damageMin);
        // int(base + spread x r) for r just below 1.
        EXPECT_EQ(static_cast<int32_t>(static_cast<float>(d.damage) + static_cast<float>(d.damageSpread) * 0.9999f),
                  r.damageMax);
        EXPECT_EQ(d.pierceType, r.pierce);
        EXPECT_EQ(static_cast<int32_t>(d.stainStatus), r.stain);
        EXPECT_EQ(d.isInstantKill, r.instantKill);
        EXPECT_EQ(d.isBoom, !r.blastColumns.empty());
        // Without a blast the pattern is the struck tile alone.
        const std::vector<int32_t> columns = r.blastColumns.empty() ? std::vector<int32_t>{0} : r.blastColumns;
        // An assert and not an expect, because the loop below indexes both lists and must not run
        // past the shorter one.
        ASSERT_EQ(d.damTileArr.size(), columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(d.damTileArr[i].dX, columns[i]);
            // Blasts spread along one row only, so the row offset is 0 for all kinds.
            EXPECT_EQ(d.damTileArr[i].dY, 0);
        }
        EXPECT_EQ(d.hitW, r.hitW);
        EXPECT_EQ(d.hitH, r.hitH);
    }
}

// A kind is drawn from an image or from a skeleton; isSkeleton tells which of the two fields art
// is compared with.
struct ArtRow {
    BulletKind kind;
    F flight;
    std::string art;  // image file or skeleton folder
    bool isSkeleton;
    float imgScale;
    bool artRight;
    int32_t artHeight;
    bool glow;
    std::string particle;
    std::string sound;
};

// Flight and art of every kind.
TEST(BulletClassDataTest, FlightAndArtOfEveryKind) {
    using K = BulletKind;
    const std::string fire = "Effect/Particle/fireball.plist";
    // Art may be shared while flight is not: Arrow and BurningArrow use the same image, but the
    // first is arched and the second flies straight. artHeight can be 0, as for the lobbed kinds,
    // or negative, as for WindBreath.
    const std::vector<ArtRow> rows = {
        {K::PortBolt, F::Straight, "01_swordblaster", true, 0.7f, true, 20, true, "Effect/Particle/ptc_deadvolt2.plist", " "},
        {K::DragonBreath, F::Straight, "Effect/Particle/eff_p_healing.png", false, 1.5f, true, 20, true, fire, " "},
        {K::FlameCannon, F::Straight, "ObbImg/Bullet/bul_fire.png", false, 0.5f, false, 8, true, fire, " "},
        {K::Arrow, F::Arched, "ObbImg/Bullet/bul_arrow_1.png", false, 0.5f, true, 25, false, " ", "Sound/eff_arrow.mp3"},
        {K::BurningArrow, F::Straight, "ObbImg/Bullet/bul_arrow_1.png", false, 0.5f, true, 25, false, fire, "Sound/eff_arrow.mp3"},
        {K::PumpkinBomb, F::Lobbed, "ObbImg/Bullet/bul_pumpkinhead.png", false, 0.35f, false, 0, false, fire, " "},
        {K::BigPumpkinBomb, F::Lobbed, "ObbImg/Bullet/bul_pumpkinhead2.png", false, 0.35f, false, 0, false, fire, " "},
        {K::AcidBomb, F::Lobbed, "ObbImg/Bullet/bul_acid.png", false, 0.4f, false, 0, false, " ", " "},
        {K::SleepyBubble, F::Straight, "ObbImg/Bullet/bul_slowbubble.png", false, 0.5f, true, 15, false, " ", " "},
        {K::CharmingKiss, F::Straight, "Effect/Particle/eff_p_heart.png", false, 0.5f, true, 10, false, " ", " "},
        {K::Requiem, F::Straight, "ObbImg/Bullet/bul_music.png", false, 0.5f, true, 10, false, " ", " "},
        {K::CannonBall, F::Arched, "ObbImg/Bullet/bul_canon.png", false, 0.7f, true, 18, false, " ", "Sound/eff_cannon.mp3"},
        {K::GunBullet, F::Straight, "ObbImg/Bullet/bul_bullet.png", false, 0.35f, true, 20, false, " ", "Sound/eff_gun.mp3"},
        {K::DragonSlaveWave, F::Straight, "00_wavedragon", true, 0.7f, true, 20, true, fire, " "},
        {K::SwordBlast, F::Straight, "01_swordblaster", true, 1.5f, true, 20, true, fire, " "},
        {K::EnergyBall, F::Straight, "03_energyball", true, 0.7f, true, 20, true, " ", " "},
        {K::GigaSlash, F::Straight, "04_gigaslash", true, 1.8f, false, 20, true, " ", " "},
        {K::WindBreath, F::Straight, "05_windbreath", true, 1.4f, false, -20, true, " ", " "},
    };
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kBulletKindCount));
    for (const ArtRow& r : rows) {
        const BulletClassData& d = bulletClassData(r.kind);
        SCOPED_TRACE(toInt(r.kind));
        EXPECT_EQ(d.flight, r.flight);
        EXPECT_EQ(r.isSkeleton ? d.skeleton : d.image, r.art);
        // The field that is not used must hold the single space, so no kind has both an image and
        // a skeleton. The std::string wrapper makes this compare text; two C strings would be
        // compared by address.
        EXPECT_EQ(std::string(r.isSkeleton ? d.image : d.skeleton), " ");
        EXPECT_FLOAT_EQ(d.imgScale, r.imgScale);
        EXPECT_EQ(d.isArtRight, r.artRight);
        EXPECT_EQ(d.artHeight, r.artHeight);
        EXPECT_EQ(d.isGlow, r.glow);
        EXPECT_EQ(d.particle, r.particle);
        EXPECT_EQ(d.sound, r.sound);
    }
    // The shadow image is checked on one kind only.
    EXPECT_EQ(std::string(bulletClassData(K::GunBullet).shadow), "ObbImg/Character/m_shadow_pure.png");
}

// Heights are whole numbers with both ends included. hop1 and hop2 are shares of the flight and
// add up to 1: the arched kinds have 1 and 0, the lobbed kinds 0.6 and 0.4.
struct ArcRow {
    BulletKind kind;
    bool spin;
    int32_t heightMin, heightMax;
    float seconds, hop1, hop2, landWait, shadowScale;
};

// The arcs of the arched and lobbed kinds, and the trail times that some kinds shorten.
TEST(BulletClassDataTest, ArcsAndTrailTimes) {
    using K = BulletKind;
    // These are the five kinds listed as Arched or Lobbed in the art table; a kind changed to
    // either flight needs a row here as well.
    const std::vector<ArcRow> rows = {
        {K::Arrow, false, 80, 99, 1.45f, 1.0f, 0.0f, 0.0f, 0.5f},
        {K::PumpkinBomb, true, 50, 50, 1.0f, 0.6f, 0.4f, 0.8f, 1.0f},
        {K::BigPumpkinBomb, true, 60, 60, 1.0f, 0.6f, 0.4f, 0.8f, 1.0f},
        {K::AcidBomb, true, 35, 35, 0.8f, 0.6f, 0.4f, 0.4f, 1.0f},
        {K::CannonBall, true, 80, 119, 1.4f, 1.0f, 0.0f, 0.0f, 0.6f},
    };
    for (const ArcRow& r : rows) {
        const BulletClassData& d = bulletClassData(r.kind);
        SCOPED_TRACE(toInt(r.kind));
        EXPECT_EQ(d.isSpin, r.spin);
        EXPECT_EQ(d.arcHeight, r.heightMin);
        // The same cut as for damage: Arrow has base 80 and spread 20, so 80 + 19.998 = 99.998
        // gives 99. CannonBall's spread of 40 gives 119.
        EXPECT_EQ(static_cast<int32_t>(static_cast<float>(d.arcHeight) + static_cast<float>(d.arcHeightSpread) * 0.9999f),
                  r.heightMax);
        EXPECT_FLOAT_EQ(d.flightTime, r.seconds);
        EXPECT_FLOAT_EQ(d.hop1Share, r.hop1);
        EXPECT_FLOAT_EQ(d.hop2Share, r.hop2);
        EXPECT_FLOAT_EQ(d.landWait, r.landWait);
        EXPECT_FLOAT_EQ(d.shadowScale, r.shadowScale);
    }
    // GunBullet flies straight and has no arc row, yet it has a shadow scale of its own.
    EXPECT_FLOAT_EQ(bulletClassData(K::GunBullet).shadowScale, 0.35f);
    // The trail time belongs to the kind and not to the particle file: FlameCannon, BurningArrow
    // and DragonBreath share one file but have 0.3, 0.6 and 0.
    EXPECT_FLOAT_EQ(bulletClassData(K::FlameCannon).particleDuration, 0.3f);
    EXPECT_EQ(bulletClassData(K::FlameCannon).particleCount, 80u);
    EXPECT_FLOAT_EQ(bulletClassData(K::BurningArrow).particleDuration, 0.6f);
    EXPECT_FLOAT_EQ(bulletClassData(K::PumpkinBomb).particleDuration, 0.3f);
    EXPECT_FLOAT_EQ(bulletClassData(K::DragonBreath).particleDuration, 0.0f);
}

// A kind outside 0..17 is logged and gets no art, no speed and no damage.
TEST(BulletClassDataTest, UnknownKindKeepsTheDefaults) {
    // -1 and 18 sit just outside the two ends of the range, and 1000 lies far beyond it.
    for (const int32_t raw : {-1, 18, 1000}) {
        // A new capture for each number, so a message logged for one cannot satisfy the check for
        // the next.
        eng::LogCapture log;
        // Even an unknown kind gives back a usable reference, so callers read defaults and have no
        // null to handle.
        const BulletClassData& d = bulletClassData(static_cast<BulletKind>(raw));
        EXPECT_TRUE(log.contains("BulletSprite_초기화 중 종류 범위 에러 발생")) << raw;
        EXPECT_EQ(d.speed, 0.0f);
        EXPECT_EQ(d.damage, 0);
        EXPECT_EQ(std::string(d.image), " ");
        EXPECT_EQ(std::string(d.skeleton), " ");
        EXPECT_FALSE(d.isBoom);
    }
}

}  // namespace
