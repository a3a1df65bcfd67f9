/*
 * Feeds small particle files to ParticleSystem and checks what it reads, how its emitters end, and
 * where and in what colour their particles are drawn. A test that needs a file writes it through
 * the fixture, creates an emitter from it, adds that to the scene and steps frames of a sixtieth
 * of a second; the quads of the last frame then show the live particles, one quad each. Tests that
 * follow a single particle use a file limited to one and remove the emitter after each case, so
 * that the next case finds no quads but its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"

using namespace eng;

namespace {

// An emitter that is over after half a second: 0.2 s of emission, then up to 0.3 s until the last
// particle dies. Some keys, such as the green and blue of the finish colour, are left out on
// purpose of the reading test, which expects zero for them.
const char* kBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><real>20</real>
  <key>duration</key><real>0.2</real>
  <key>particleLifespan</key><real>0.3</real>
  <key>particleLifespanVariance</key><real>0</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>30</real>
  <key>speed</key><real>100</real>
  <key>sourcePositionVariancex</key><real>5</real>
  <key>sourcePositionVariancey</key><real>6</real>
  <key>startParticleSize</key><real>10</real>
  <key>startParticleSizeVariance</key><real>2</real>
  <key>finishParticleSize</key><real>4</real>
  <key>startColorRed</key><real>1</real>
  <key>startColorGreen</key><real>0.5</real>
  <key>startColorBlue</key><real>0</real>
  <key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>0.2</real>
  <key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>emitterType</key><real>0</real>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>)";

class ParticleTest : public MediaFixture {};

TEST_F(ParticleTest, ReadsTheParticleFile) {
    writeFile("Effect/Particle/fireball.plist", kBurst);
    writePng("Effect/Particle/spark.png", 16, 16);
    ParticleSystem* p = ParticleSystem::create("Effect/Particle/fireball.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isStandIn());
    EXPECT_EQ(p->getTotalParticles(), 20u);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(p->getLife(), 0.3f);
    // The file names no rate; it follows from the other values, so that a full set of particles is
    // born within one lifespan: 20 / 0.3 is about 67 a second.
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 20 / 0.3f);
    EXPECT_EQ(p->getPosVar(), Vec2(5, 6));
    EXPECT_FLOAT_EQ(p->getStartSizeVar(), 2.0f);
    EXPECT_EQ(p->getStartColor(), Color4F(1, 0.5f, 0, 1));
    EXPECT_EQ(p->getEndColor(), Color4F(0.2f, 0, 0, 0));
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::ADDITIVE);
    ASSERT_NE(p->getTexture(), nullptr);
    // The file gives a bare picture name, which is looked up in the particle file's own folder.
    EXPECT_EQ(p->getTexture()->getName(), "Effect/Particle/spark.png");
    p->setTexture("Effect/Particle/eff_p_heart.png");
    EXPECT_EQ(p->getTexture()->getName(), "Effect/Particle/eff_p_heart.png");
    // Halves the limit from 20 to 10, the bound for the live count below.
    p->setTotalParticles(p->getTotalParticles() / 2);
    EXPECT_EQ(p->getTotalParticles(), 10u);

    scene->addChild(p);
    // Six frames are a tenth of a second, within both the 0.2 s of emission and the 0.3 s of life,
    // so particles have been born and none has died yet.
    frames(6);
    EXPECT_GT(p->getParticleCount(), 0u);
    EXPECT_LE(p->getParticleCount(), 10u);
    const auto quads = backend.renderer().lastFrameOf("quad");
    ASSERT_EQ(quads.size(), p->getParticleCount());
    EXPECT_EQ(quads[0].blend, BlendFunc::ADDITIVE);
}

TEST_F(ParticleTest, FinishedEmitterRemovesItselfButAnInfiniteOneNever) {
    writeFile("Effect/Particle/fireball.plist", kBurst);
    ParticleSystem* burst = ParticleSystem::create("Effect/Particle/fireball.plist");
    burst->setAutoRemoveOnFinish(true);
    ParticleSystem* endless = ParticleSystem::create("Effect/Particle/fireball.plist");
    // An emitter without an end never finishes, so the auto-remove flag set next has nothing to
    // act on.
    endless->setDuration(ParticleSystem::kDurationInfinity);
    endless->setAutoRemoveOnFinish(true);
    ParticleSystem* kept = ParticleSystem::create("Effect/Particle/fireball.plist");  // finishes, not auto-removed
    scene->addChild(burst, 0, 1);
    scene->addChild(endless, 0, 2);
    scene->addChild(kept, 0, 3);
    // Ten frames are about 0.17 s, just short of the 0.2 s of emission. With the fifty below, a
    // full second has passed, twice what the burst needs.
    frames(10);
    EXPECT_NE(scene->getChildByTag(1), nullptr);  // still emitting
    frames(50);                                    // 0.2 s of emission and 0.3 s of life are over
    // The emitter is looked up by tag because its pointer no longer leads to a live object once
    // the scene has let it go.
    EXPECT_EQ(scene->getChildByTag(1), nullptr);
    EXPECT_NE(scene->getChildByTag(2), nullptr);
    EXPECT_TRUE(endless->isActive());
    ASSERT_NE(scene->getChildByTag(3), nullptr);
    // Without the flag a finished emitter stays in the scene, inactive and empty, until someone
    // removes it.
    EXPECT_FALSE(kept->isActive());
    EXPECT_EQ(kept->getParticleCount(), 0u);
}

TEST_F(ParticleTest, MissingFileGivesAWorkingStandInThatStillRemovesItself) {
    ParticleSystem* p = ParticleSystem::create("Effect/Particle/ptc_melt_pre.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isStandIn());
    EXPECT_GT(p->getTotalParticles(), 0u);
    EXPECT_GT(p->getDuration(), 0.0f);
    // The missing file is reported once, by name.
    EXPECT_EQ(logLines("ptc_melt_pre.plist"), 1u);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p, 0, 7);
    frames(10);
    EXPECT_GT(p->getParticleCount(), 0u);
    EXPECT_EQ(backend.renderer().lastFrameOf("quad").size(), p->getParticleCount());
    frames(120);
    EXPECT_EQ(scene->getChildByTag(7), nullptr);
    EXPECT_EQ(ParticleSystem::create(""), nullptr);
}

TEST_F(ParticleTest, MovesAndScalesWithActions) {
    writeFile("Effect/Particle/fireball.plist", kBurst);
    ParticleSystem* p = ParticleSystem::create("Effect/Particle/fireball.plist");
    // The file's 0.2 s of emission would be over before the check after half a second; without an
    // end there are still quads to look at.
    p->setDuration(ParticleSystem::kDurationInfinity);
    p->setPositionType(ParticleSystem::PositionType::Grouped);
    p->setPosition(100, 100);
    scene->addChild(p);
    p->runAction(MoveBy::create(0.25f, Vec2(300, 0)));
    p->runAction(ScaleTo::create(0.25f, 2.0f));
    // Thirty frames are twice the actions' quarter second, so both have reached their end values:
    // 100 + 300 = 400, and a scale of 2.
    frames(30);
    EXPECT_NEAR(p->getPositionX(), 400, 0.01);
    EXPECT_FLOAT_EQ(p->getScale(), 2.0f);
    const auto quads = backend.renderer().lastFrameOf("quad");
    ASSERT_FALSE(quads.empty());
    for (const auto& q : quads) {
        EXPECT_FLOAT_EQ(q.world.a, 2.0f);  // grouped particles scale with the emitter
        // A particle may start 5 off the source and, at most 30 degrees from upright, drifts
        // sideways at half its speed of 100, here allowed a whole second. With 12 to spare that is
        // 67, doubled by the scale to 134 either side.
        EXPECT_NEAR(q.world.tx, 400, 2 * (5 + 0.5 * 100 + 12));
    }
}

// A file of one particle 4 wide, with the given keys besides.
std::string oneParticle(const std::string& keys) {
    // The start and finish sizes are equal so that the quad keeps its size while the particle
    // ages. The caller's keys go in just before the dict closes, so they must be complete key and
    // value pairs.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><real>1</real>
  <key>startParticleSize</key><real>4</real>
  <key>finishParticleSize</key><real>4</real>
)" + keys + "</dict></plist>";
}

std::string key(const std::string& name, float value) {
    // std::to_string writes six decimals, so 90 becomes 90.000000 and values as small as the 0.001
    // used for colours survive.
    return "  <key>" + name + "</key><real>" + std::to_string(value) + "</real>\n";
}

// One particle shot straight up at 100 a second under a gravity of 100 downward, with a pull
// to or around its source as asked, fixed or only as a variance.
std::string oneRisingParticle(float radialAccel, float tangentialAccel, bool asVariance) {
    // The life of 2 s outlasts the flight that is watched. When the pull is asked for as a
    // variance, the plain acceleration key is left out, so the variance is the sole source of it.
    return oneParticle(key("particleLifespan", 2) + key("angle", 90) + key("speed", 100) + key("gravityy", -100) +
                       key("startColorAlpha", 1) + key("finishColorAlpha", 1) +
                       key(asVariance ? "radialAccelVariance" : "radialAcceleration", radialAccel) +
                       key(asVariance ? "tangentialAccelVariance" : "tangentialAcceleration", tangentialAccel));
}

// Without a pull a particle flies under gravity alone, up and back down its own column; a
// pull around the source bends it sideways and one towards the source holds it lower. A pull
// given only as a variance still acts.
TEST_F(ParticleTest, GravityAloneOrWithAPullToOrAroundTheSource) {
    struct Case {
        const char* name;
        float radial;
        float tangential;
        bool asVariance;
    };
    // The order matters: the checks after the loop read the results by index, and the first case
    // is the one the others are compared with.
    const Case cases[] = {{"none", 0, 0, false},
                          {"around", 0, 300, false},
                          {"towards", -300, 0, false},
                          {"aroundByVariance", 0, 300, true},
                          {"towardsOrAwayByVariance", 300, 0, true}};
    std::vector<Vec2> at;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string("Effect/Particle/") + c.name + ".plist";
        writeFile(file, oneRisingParticle(c.radial, c.tangential, c.asVariance));
        ParticleSystem* p = ParticleSystem::create(file);
        ASSERT_NE(p, nullptr);
        // At one particle per 2 s of life the first birth would come far too late. The high rate
        // can't add more, since the file allows one particle.
        p->setEmissionRate(1000);  // born on the first step
        p->setPosition(200, 100);
        scene->addChild(p);
        // One frame for the birth and thirty for the flight.
        frames(31);
        const auto quads = backend.renderer().lastFrameOf("quad");
        ASSERT_EQ(quads.size(), 1u);
        at.emplace_back(quads[0].world.tx, quads[0].world.ty);
        p->removeFromParent();
    }
    // Half a second of flight: 100 t - 50 t^2 = 37.5 up, stepped frame by frame.
    EXPECT_NEAR(at[0].x, 200.0f, 0.01f);
    EXPECT_NEAR(at[0].y, 137.5f, 1.0f);
    // The particle rises straight above its source, so a pull around the source acts sideways and
    // one along the line to it leaves x at 200.
    EXPECT_GT(std::fabs(at[1].x - 200.0f), 5.0f);
    EXPECT_NEAR(at[2].x, 200.0f, 0.01f);
    EXPECT_LT(at[2].y, at[0].y - 5.0f);
    EXPECT_GT(std::fabs(at[3].x - 200.0f), 5.0f);
    EXPECT_NEAR(at[4].x, 200.0f, 0.01f);
    // A variance may push either way, so the distance is checked and not its direction.
    EXPECT_GT(std::fabs(at[4].y - at[0].y), 5.0f);
}

// One still particle that keeps its spin and colour for its whole life.
std::string oneStillParticle(float spin, const Color4F& colour = Color4F(1, 0, 0, 1)) {
    // Equal start and end values leave nothing to change over time, and a life of 10 s keeps the
    // particle there for the few frames of a test.
    std::string keys = key("particleLifespan", 10) + key("rotationStart", spin) + key("rotationEnd", spin);
    // The loop fills in both ends of the colour; the names are std::string so that the channel can
    // be appended, as in startColorRed.
    for (const std::string end : {"startColor", "finishColor"}) {
        keys += key(end + "Red", colour.r) + key(end + "Green", colour.g) + key(end + "Blue", colour.b) +
                key(end + "Alpha", colour.a);
    }
    return oneParticle(keys);
}

// After its birth the emitter moves in its parent and the parent moves in the world: a free
// particle stays where it was born on screen, a relative one follows the parent only, a grouped
// one the emitter too. Each draws turned by its spin within the parent's scale of 2.
TEST_F(ParticleTest, EachPositionTypeDrawsWhereItsParticlesBelongAndTurnedByTheirSpin) {
    using Type = ParticleSystem::PositionType;
    struct Case {
        Type type;
        float spin;
        Vec2 drawnAt;  // in the world
    };
    // The particle is born at (10, 20) in a parent at (100, 50) with scale 2, so at (120, 90) in
    // the world, where a free one stays. The parent then moves up by 40, taking a relative one to
    // (120, 130). The emitter's own move to x 40 takes a grouped one to 100 + 2 * 40 = 180.
    const Case cases[] = {
        {Type::Free, 0, {120, 90}},      {Type::Free, 30, {120, 90}},      {Type::Relative, 0, {120, 130}},
        {Type::Relative, 45, {120, 130}}, {Type::Grouped, 0, {180, 130}}, {Type::Grouped, -60, {180, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << ", spin " << c.spin);
        writeFile("Effect/Particle/still.plist", oneStillParticle(c.spin));
        ParticleSystem* p = ParticleSystem::create("Effect/Particle/still.plist");
        ASSERT_NE(p, nullptr);
        p->setEmissionRate(1000);  // born on the first step
        p->setPositionType(c.type);
        p->setOpacity(128);
        Node* parent = Node::create();
        parent->setPosition(100, 50);
        parent->setScale(2);
        parent->addChild(p);
        p->setPosition(10, 20);
        scene->addChild(parent);
        // The birth has to come before the moves below; a particle born after them would be drawn
        // at the same place for each type.
        frames(2);
        ASSERT_EQ(p->getParticleCount(), 1u);
        p->setPosition(40, 20);
        parent->setPosition(100, 90);
        frames(1);
        const auto quads = backend.renderer().lastFrameOf("quad");
        ASSERT_EQ(quads.size(), 1u);
        const auto& q = quads[0];
        EXPECT_NEAR(q.world.tx, c.drawnAt.x, 1e-3f);
        EXPECT_NEAR(q.world.ty, c.drawnAt.y, 1e-3f);
        const float turn = c.spin * 3.14159265f / 180.0f;
        // The spin is clockwise, hence the minus on b. For 30 degrees and a scale of 2, a and d
        // are about 1.73, b is -1 and c is 1.
        EXPECT_NEAR(q.world.a, 2 * std::cos(turn), 1e-5f);
        EXPECT_NEAR(q.world.b, -2 * std::sin(turn), 1e-5f);
        EXPECT_NEAR(q.world.c, 2 * std::sin(turn), 1e-5f);
        EXPECT_NEAR(q.world.d, 2 * std::cos(turn), 1e-5f);
        if (c.spin == 0) {
            EXPECT_EQ(q.world.b, 0.0f);  // unturned: the parent's axes exactly
        }
        // The rectangle is centred on the particle, so the world position checked above is its
        // middle and the spin turns it in place.
        EXPECT_EQ(q.rect, Rect(-2, -2, 4, 4));
        EXPECT_EQ(q.color, (Color4B{255, 0, 0, 128}));  // the emitter's opacity scales the alpha
        parent->removeFromParent();
    }
}

// Each channel of a particle's colour is clamped to 0..1 and rounded half up on its own.
TEST_F(ParticleTest, ColoursAreClampedAndRoundedChannelByChannel) {
    // The values lie around the edges of the rule: below 0, above 1, and close to half a step.
    // 0.001 is 0.255 of a step and rounds to 0, while 0.002 is 0.51 and rounds to 1.
    const Color4F colours[] = {
        {0.25f, 0.5f, 0.75f, 1.0f},        {-0.3f, 1.4f, 0.0f, 0.999f}, {0.001f, 0.002f, 0.998f, 0.5f},
        {0.002f, 0.004f, 0.006f, 0.3f},     {0.62f, 0.13f, 0.87f, 0.05f},
    };
    // Adding a half before the cast cuts off the fraction rounds half up: 0.5 gives 127.5 + 0.5 =
    // 128. Clamping comes first, because a value out of range would not fit in the byte.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (const Color4F& c : colours) {
        SCOPED_TRACE(::testing::Message() << c.r << " " << c.g << " " << c.b << " " << c.a);
        writeFile("Effect/Particle/tinted.plist", oneStillParticle(0, c));
        ParticleSystem* p = ParticleSystem::create("Effect/Particle/tinted.plist");
        ASSERT_NE(p, nullptr);
        p->setEmissionRate(1000);
        scene->addChild(p);
        frames(2);
        const auto quads = backend.renderer().lastFrameOf("quad");
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].color, (Color4B{byte(c.r), byte(c.g), byte(c.b), byte(c.a)}));
        p->removeFromParent();
    }
}

}  // namespace
