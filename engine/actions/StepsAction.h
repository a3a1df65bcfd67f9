#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/StepTimeline.h"

namespace eng {

// N steps of one kind of change laid end to end on a node, each from the value it finds on the
// node when it begins: the same value on every frame as a Sequence of N single actions.
// `Kind` says what a step changes:
//   using Part = ...;                                  what each step goes to or by
//   static bool accepts(const Part&);                  false (with a log line) refuses the steps
//   static Value read(const Node&);                    the value a step begins from
//   static void apply(Node&, const Value& start, const Part&, float u);   progress u (0..1)
// StepsAction runs one such run as an action; an action doing several things at once on one
// clock (an arched projectile's flight) holds a run for each.
template <std::size_t N, class Kind>
class Steps {
public:
    using Part = typename Kind::Part;

    Steps() = default;
    Steps(const std::array<float, N>& times, const std::array<Part, N>& parts) : timeline_(times), parts_(parts) {}

    static bool accepts(const std::array<Part, N>& parts) {
        for (const Part& part : parts) {
            if (!Kind::accepts(part)) return false;
        }
        return true;
    }
    const std::array<float, N>& times() const { return timeline_.times(); }
    const std::array<Part, N>& parts() const { return parts_; }
    float duration() const { return timeline_.duration(); }
    void restart() { timeline_.restart(); }

    // Progress t (0..1) of the whole run on `node`.
    void update(Node& node, float t) {
        timeline_.advance(
            t, [&](std::size_t) { start_ = Kind::read(node); },
            [&](std::size_t step, float u) { Kind::apply(node, start_, parts_[step], u); });
    }

private:
    using Value = decltype(Kind::read(std::declval<const Node&>()));

    StepTimeline<N> timeline_;
    std::array<Part, N> parts_{};
    Value start_{};  // what the current step began from
};

// One run of steps as an action, in one object instead of a sequence of N.
template <std::size_t N, class Kind>
class StepsAction final : public ActionInterval {
public:
    using Part = typename Kind::Part;

    static StepsAction* create(const std::array<float, N>& times, const std::array<Part, N>& parts) {
        return createAutoreleased<StepsAction>(times, parts);
    }
    bool init(const std::array<float, N>& times, const std::array<Part, N>& parts) {
        if (!Steps<N, Kind>::accepts(parts)) return false;
        steps_ = Steps<N, Kind>(times, parts);
        return initWithDuration(steps_.duration());
    }
    StepsAction* clone() const override { return create(steps_.times(), steps_.parts()); }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        steps_.restart();
    }
    void update(float t) override {
        if (target_) steps_.update(*target_, t);
    }

private:
    Steps<N, Kind> steps_;
};

// One run of steps repeated until stopped, stepped as a RepeatForever of its StepsAction steps
// it (the time past a round's end carried into the next round), in one action instead of two
// (every blinking projectile runs one as long as it flies).
template <std::size_t N, class Kind>
class LoopedSteps final : public Action {
public:
    using Part = typename Kind::Part;

    static LoopedSteps* create(const std::array<float, N>& times, const std::array<Part, N>& parts) {
        return createAutoreleased<LoopedSteps>(times, parts);
    }
    bool init(const std::array<float, N>& times, const std::array<Part, N>& parts) {
        if (!Steps<N, Kind>::accepts(parts)) return false;
        steps_ = Steps<N, Kind>(times, parts);
        return true;
    }
    LoopedSteps* clone() const override { return create(steps_.times(), steps_.parts()); }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        startRound();
    }
    void step(float dt) override {
        stepRound(dt);
        if (!target_ || !roundDone_) return;
        const double overshoot = elapsed_ - steps_.duration();
        startRound();
        if (overshoot > kStepEndSlack) stepRound(static_cast<float>(overshoot));
    }
    // Progress t (0..1) of the current round.
    void update(float t) override {
        if (target_) steps_.update(*target_, t);
    }

private:
    void startRound() {
        elapsed_ = 0;
        roundDone_ = false;
        steps_.restart();
    }
    void stepRound(float dt) {
        elapsed_ += dt;
        const IntervalProgress p = intervalProgress(elapsed_, steps_.duration());
        if (p.reached) roundDone_ = true;
        update(p.t);
    }

    Steps<N, Kind> steps_;
    double elapsed_ = 0;
    bool roundDone_ = false;
};

}  // namespace eng
