#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/RefPtr.h"
#include "engine/Vec2.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/actions/JumpSteps.h"
#include "engine/actions/RotateSteps.h"
#include "engine/actions/StepTimeline.h"

// An arched projectile's whole flight in one action. The projectile moves to where it lands,
// eased out; `shadow` is called a share of the way there and the node it hands back (if any) fades
// in from the next frame on; `landed` is called on arrival and `end` after the landing wait.
// Meanwhile its image turns and hops, each step from what it finds when it begins, until their own
// times are up, or until the landing for an image that then pulses instead. Every frame it sets
// the very positions, turns and opacities, and makes each call on the very frame, that the image's
// turns, its hops, the sequence of the eased move beside the wait for the shadow, the calls and the
// landing wait, and the shadow's fade did as actions of their own (some sixty arched projectiles
// fly at once in a full battle).
//   bullet->runAction(ArcFlight::create({1.4f, landing, 1.6f, 0.3f, 0.98f, 0.0f}, {shadow, landed, end}, image));
class ArcFlight final : public eng::FiniteTimeAction {
public:
    struct Course {
        float time = 1.0f;            // seconds to the landing
        eng::Vec2 to;                 // where it lands, in its parent
        float easeOutRate = 1.0f;     // of the move; above 0
        float shadowShare = 0.0f;     // of `time`: when the shadow call comes
        float shadowFadeTime = 0.0f;  // seconds the shadow takes to fade in
        float landWait = 0.0f;        // seconds from the landing to the end call
    };
    struct Calls {
        std::function<eng::Node*()> shadow;  // the shadow to fade in, or null
        std::function<void()> landed, end;
    };
    struct Image {
        eng::Node* node = nullptr;
        std::array<float, 2> turnTimes{};
        std::array<float, 2> turns{};  // degrees turned by, one after the other
        std::array<float, 2> hopTimes{};
        std::array<eng::Hop, 2> hops{};
        bool stopsOnLanding = false;  // its turns and hops end with the landing call
    };

    static ArcFlight* create(const Course& course, Calls calls, const std::optional<Image>& image);
    bool init(const Course& course, Calls calls, const std::optional<Image>& image);
    ArcFlight* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void step(float dt) override;
    // Progress t (0..1) of its longest part. The shadow's fade, begun a frame after its call,
    // moves with step alone.
    void update(float t) override;

private:
    // The course's legs: the move beside the wait for the shadow, the landing call, the landing
    // wait and the end call.
    static constexpr std::size_t kMove = 0, kLanded = 1, kEnd = 3;

    // Every part where it stands `elapsed` seconds after the start, worked out as its own action's
    // step would work it out.
    void advanceTo(double elapsed);
    void fly(float t);
    // The eased move and the wait for the shadow at progress u of the longer of the two.
    void moveAndWait(float u);
    void land();
    // The shadow's fade, one frame on; it begins on the frame after the shadow call.
    void fadeShadow(float dt);

    Course course_;
    Calls calls_;
    eng::RefPtr<eng::Node> image_;
    bool imageStopsOnLanding_ = false;
    eng::Steps<2, eng::RotateStep> turn_;
    eng::Steps<2, eng::HopStep> hop_;
    eng::StepTimeline<4> legs_;
    float moveTime_ = 0;
    float shadowTime_ = 0;
    float besideTime_ = 0;  // the longer of the move and the wait for the shadow
    eng::Vec2 moveStart_;
    eng::RefPtr<eng::Node> shadow_;
    uint8_t shadowStart_ = 0;  // the shadow's opacity when handed over
    double elapsed_ = 0;
    double shadowElapsed_ = 0;
    // Which parts still run; each ends on the step that reaches its time, as an action would.
    bool turning_ = false;
    bool hopping_ = false;
    bool flying_ = false;
    bool moving_ = false;
    bool shadowDue_ = false;
    bool shadowHandedOver_ = false;  // on this frame: it fades from the next one
    bool shadowFading_ = false;
};
