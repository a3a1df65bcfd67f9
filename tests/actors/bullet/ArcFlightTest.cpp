#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "actors/bullet/ArcFlight.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/actions/JumpSteps.h"
#include "engine/actions/RotateSteps.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/SideBySide.h"

namespace {

using eng::Hop;
using eng::Vec2;
using ArcFlightTest = EngineFixture;

// The frames each call came on.
struct CallFrames {
    std::vector<int> shadow, landed, end;
    bool operator==(const CallFrames&) const = default;
};

// The flight as it was built from actions of its own: the image's turns and hops, then the
// projectile's sequence of the eased move beside the wait for the shadow, the landing call, the
// landing wait and the end call (the shadow call starting the shadow's fade itself).
void flyFromParts(eng::Node* projectile, const ArcFlight::Course& c, const ArcFlight::Calls& calls,
                  const std::optional<ArcFlight::Image>& image) {
    using namespace eng;
    if (image) {
        image->node->runAction(RotateSteps<2>::create(image->turnTimes, image->turns));
        image->node->runAction(JumpSteps<2>::create(image->hopTimes, image->hops));
    }
    projectile->runAction(Sequence::create(
        Spawn::create(EaseOut::create(MoveTo::create(c.time, c.to), c.easeOutRate),
                      Sequence::create(DelayTime::create(c.time * c.shadowShare),
                                       CallFunc::create([shadow = calls.shadow] { shadow(); }), nullptr),
                      nullptr),
        CallFunc::create(calls.landed), DelayTime::create(c.landWait), CallFunc::create(calls.end), nullptr));
}

// What the projectile does on landing in the game: a bomb's image stops its turns and hops (the
// old flight's by stopping the image's actions) and pulses; any call may take the projectile off.
enum class OnLanding { Nothing, Pulse, TakeOff };
enum class OnEnd { Nothing, TakeOff };

// The flight beside the actions it replaces, on two projectiles with an image each, frame by
// frame: the same positions, turns, scales and shadow opacities to the bit on every frame, each
// call on the same frame, and the same frame on which nothing runs any more.
TEST_F(ArcFlightTest, MovesTurnsHopsAndCallsAsItsPartsDid) {
    struct Case {
        const char* name;
        ArcFlight::Course course;
        bool withImage;
        std::array<float, 2> turnTimes, turns, hopTimes;
        float arcHeight;
        OnLanding onLanding;
        OnEnd onEnd;
        std::vector<float> frameTimes;  // repeated in turn
        bool movedBeforeItsFirstStep = false;
    };
    const float f = 1.0f / 60.0f;
    const Vec2 from(120, 300), to(860, 296);
    const Case cases[] = {
        // An arrow turns on for a second time as long after it lands, until it is taken off.
        {"arrow", {1.45f, to, 1.6f, 0.3f, 1.45f * 0.7f, 0.0f}, true, {1.45f, 1.45f}, {120, 30}, {1.45f, 0.0f}, 320, OnLanding::Nothing,
         OnEnd::Nothing, {f}},
        {"arrow, double speed", {1.45f, to, 1.6f, 0.3f, 1.45f * 0.7f, 0.0f}, true, {1.45f, 1.45f}, {-120, -30}, {1.45f, 0.0f}, 400,
         OnLanding::Nothing, OnEnd::Nothing, {2 * f}},
        // 58 frames of 0.05 s fall a hair short of the turns' 2.9 s.
        {"arrow, a twentieth a frame", {1.45f, to, 1.6f, 0.3f, 1.45f * 0.7f, 0.0f}, true, {1.45f, 1.45f}, {120, 30}, {1.45f, 0.0f}, 320,
         OnLanding::Nothing, OnEnd::Nothing, {0.05f}},
        {"cannon ball, uneven frames", {1.4f, to, 1.6f, 0.3f, 1.4f * 0.7f, 0.0f}, true, {1.4f, 0.0f}, {-720, -360}, {1.4f, 0.0f}, 480,
         OnLanding::Nothing, OnEnd::Nothing, {f, 2 * f, 0.5f * f, 3 * f}},
        {"pumpkin bomb, pulsing where it lands", {1.0f, to, 1.6f, 0.3f, 1.0f * 0.7f, 0.8f}, true, {0.6f, 0.4f}, {720, 360}, {0.6f, 0.4f},
         200, OnLanding::Pulse, OnEnd::Nothing, {f}},
        {"a bomb turning and hopping for longer than it flies", {1.0f, to, 1.6f, 0.3f, 1.0f * 0.7f, 0.8f}, true, {0.6f, 0.9f},
         {720, 360}, {0.7f, 0.5f}, 200, OnLanding::Pulse, OnEnd::Nothing, {f}},
        // 0.05 s frames reach the shadow's 0.3 s and the hop's 0.6 s a hair early.
        {"acid bomb, a twentieth a frame", {1.0f, to, 1.6f, 0.3f, 1.0f * 0.7f, 0.4f}, true, {0.6f, 0.4f}, {720, 360}, {0.6f, 0.4f}, 140,
         OnLanding::Pulse, OnEnd::Nothing, {0.05f}},
        {"acid bomb, a twenty-fifth a frame", {0.8f, to, 1.6f, 0.3f, 0.8f * 0.7f, 0.4f}, true, {0.48f, 0.32f}, {-720, -360},
         {0.48f, 0.32f}, 140, OnLanding::Pulse, OnEnd::Nothing, {0.04f}},
        {"no image", {1.4f, to, 1.6f, 0.3f, 1.4f * 0.7f, 0.0f}, false, {}, {}, {}, 0, OnLanding::Nothing, OnEnd::Nothing, {f}},
        {"moved before its first step", {1.45f, to, 1.6f, 0.3f, 1.45f * 0.7f, 0.0f}, true, {1.45f, 1.45f}, {120, 30}, {1.45f, 0.0f}, 320,
         OnLanding::Nothing, OnEnd::Nothing, {f}, true},
        {"taken off as it lands", {1.0f, to, 1.6f, 0.3f, 1.0f * 0.7f, 0.8f}, true, {0.6f, 0.4f}, {720, 360}, {0.6f, 0.4f}, 200,
         OnLanding::TakeOff, OnEnd::Nothing, {f}},
        {"taken off at its end, still turning", {1.45f, to, 1.6f, 0.3f, 1.45f * 0.7f, 0.0f}, true, {1.45f, 1.45f}, {120, 30},
         {1.45f, 0.0f}, 320, OnLanding::Nothing, OnEnd::TakeOff, {f}},
        {"one long frame", {1.0f, to, 1.6f, 0.3f, 1.0f * 0.7f, 0.4f}, true, {0.6f, 0.4f}, {720, 360}, {0.6f, 0.4f}, 140,
         OnLanding::Pulse, OnEnd::Nothing, {2.0f}},
    };
    eng::ActionManager& actions = *director()->getActionManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<eng::Node*> images;
        const auto [parts, fused] = sideBySide(scene, [&](eng::Node* n) {
            n->setPosition(from);
            eng::Node* image = eng::Node::create();
            image->setPosition(0, 30);
            image->setRotation(-45);
            n->addChild(image);
            images.push_back(image);
        });
        parts->retain();
        fused->retain();
        int frame = 0;
        CallFrames partsCalls, fusedCalls;
        eng::Node* shadows[2] = {};
        // The shadow as the projectile adds it: invisible, under the projectile; the old flight's
        // call started its fade.
        const auto shadowCall = [&](CallFrames& into, eng::Node* projectile, int side) {
            return [&into, &frame, &c, &shadows, projectile, side]() -> eng::Node* {
                into.shadow.push_back(frame);
                eng::Node* shadow = eng::Node::create();
                shadow->setOpacity(0);
                projectile->addChild(shadow, -1);
                if (side == 0) shadow->runAction(eng::FadeIn::create(c.course.shadowFadeTime));
                shadows[side] = shadow;
                return shadow;
            };
        };
        const auto callsInto = [&](CallFrames& into, eng::Node* projectile, eng::Node* image, int side) {
            return ArcFlight::Calls{shadowCall(into, projectile, side),
                                    [&into, &frame, &c, projectile, image] {
                                        into.landed.push_back(frame);
                                        if (c.onLanding == OnLanding::Pulse) {
                                            image->stopAllActions();
                                            image->runAction(eng::RepeatForever::create(eng::Sequence::create(
                                                eng::DelayTime::create(0.1f), eng::ScaleBy::create(0.1f, 0.9f),
                                                eng::DelayTime::create(0.1f), eng::ScaleBy::create(0.1f, 1.1f), nullptr)));
                                        } else if (c.onLanding == OnLanding::TakeOff) {
                                            projectile->removeFromParentAndCleanup(true);
                                        }
                                    },
                                    [&into, &frame, &c, projectile] {
                                        into.end.push_back(frame);
                                        if (c.onEnd == OnEnd::TakeOff) projectile->removeFromParentAndCleanup(true);
                                    }};
        };
        const auto imageOf = [&](eng::Node* image) -> std::optional<ArcFlight::Image> {
            if (!c.withImage) return std::nullopt;
            const float h = c.arcHeight;
            return ArcFlight::Image{image, c.turnTimes, c.turns, c.hopTimes, {Hop{Vec2(0, 0), h, 1.3f}, Hop{Vec2(0, 0), 40}},
                                    c.onLanding == OnLanding::Pulse};
        };
        flyFromParts(parts, c.course, callsInto(partsCalls, parts, images[0], 0), imageOf(images[0]));
        ArcFlight* flight = ArcFlight::create(c.course, callsInto(fusedCalls, fused, images[1], 1), imageOf(images[1]));
        ASSERT_NE(flight, nullptr);
        fused->runAction(flight);
        if (c.movedBeforeItsFirstStep) {
            parts->setPosition(from + Vec2(13.5f, -7.25f));
            fused->setPosition(from + Vec2(13.5f, -7.25f));
        }
        const auto running = [&](eng::Node* projectile, eng::Node* image, eng::Node* shadow) {
            return actions.getNumberOfRunningActionsInTarget(projectile) + actions.getNumberOfRunningActionsInTarget(image) +
                       (shadow ? actions.getNumberOfRunningActionsInTarget(shadow) : 0) >
                   0;
        };
        bool shaded = false;
        bool rose = false;
        while (frame < 400) {
            ++frame;
            actions.update(c.frameTimes[frame % c.frameTimes.size()]);
            SCOPED_TRACE(frame);
            EXPECT_EQ(fused->getPosition().x, parts->getPosition().x);
            EXPECT_EQ(fused->getPosition().y, parts->getPosition().y);
            EXPECT_EQ(images[1]->getPosition().x, images[0]->getPosition().x);
            EXPECT_EQ(images[1]->getPosition().y, images[0]->getPosition().y);
            EXPECT_EQ(images[1]->getRotation(), images[0]->getRotation());
            EXPECT_EQ(images[1]->getScaleX(), images[0]->getScaleX());
            EXPECT_EQ(fused->getParent(), parts->getParent());
            ASSERT_EQ(shadows[1] != nullptr, shadows[0] != nullptr);
            if (shadows[0]) {
                EXPECT_EQ(shadows[1]->getOpacity(), shadows[0]->getOpacity());
                shaded = shaded || (shadows[0]->getOpacity() > 0 && shadows[0]->getOpacity() < 255);
            }
            EXPECT_EQ(running(fused, images[1], shadows[1]), running(parts, images[0], shadows[0]));
            rose = rose || images[0]->getPositionY() > 60;
            if (!running(parts, images[0], shadows[0])) break;
        }
        EXPECT_EQ(fusedCalls, partsCalls);
        EXPECT_EQ(partsCalls.shadow.size(), 1u);
        EXPECT_EQ(partsCalls.landed.size(), 1u);
        EXPECT_EQ(partsCalls.end.size(), c.onLanding == OnLanding::TakeOff ? 0u : 1u);
        // The image really rises and the shadow fades in on the way (unless one frame covers the
        // whole flight).
        EXPECT_EQ(rose, c.withImage && c.frameTimes[0] < c.course.time);
        EXPECT_EQ(shaded, c.frameTimes[0] < c.course.time);
        if (c.onLanding == OnLanding::Nothing) {
            EXPECT_EQ(parts->getPosition(), c.course.to);
            EXPECT_LT(frame, 400);  // everything ends on its own
        }
        parts->release();
        fused->release();
    }
}

// A flight with a call missing or a move eased at a rate of 0 or below is refused.
TEST_F(ArcFlightTest, IncompleteFlightsAreRefused) {
    const auto noShadow = []() -> eng::Node* { return nullptr; };
    const ArcFlight::Calls calls{noShadow, [] {}, [] {}};
    const ArcFlight::Course course{1.0f, Vec2(10, 0), 1.6f, 0.3f, 0.7f, 0.0f};
    EXPECT_NE(ArcFlight::create(course, calls, std::nullopt), nullptr);
    EXPECT_EQ(ArcFlight::create(course, {noShadow, nullptr, [] {}}, std::nullopt), nullptr);
    EXPECT_EQ(ArcFlight::create({1.0f, Vec2(10, 0), 0.0f, 0.3f, 0.7f, 0.0f}, calls, std::nullopt), nullptr);
    EXPECT_EQ(ArcFlight::create(course, calls, ArcFlight::Image{}), nullptr);
    ArcFlight::Image badHop{eng::Node::create()};
    badHop.hops[1].easeOutRate = -1.0f;
    EXPECT_EQ(ArcFlight::create(course, calls, badHop), nullptr);
}

}  // namespace
