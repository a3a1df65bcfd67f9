#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/StepTimeline.h"

namespace eng {

// N steps of one kind of change laid end to end, each from the value it finds on the node when
// it begins: the same value on every frame as a Sequence of N single actions, in one action.
// `Kind` says what a step changes:
//   using Part = ...;                                  what each step goes to or by
//   static bool accepts(const Part&);                  false (with a log line) refuses the action
//   static Value read(const Node&);                    the value a step begins from
//   static void apply(Node&, const Value& start, const Part&, float u);   progress u (0..1)
template <std::size_t N, class Kind>
class StepsAction final : public ActionInterval {
public:
    using Part = typename Kind::Part;

    static StepsAction* create(const std::array<float, N>& times, const std::array<Part, N>& parts) {
        return createAutoreleased<StepsAction>(times, parts);
    }
    bool init(const std::array<float, N>& times, const std::array<Part, N>& parts) {
        for (const Part& part : parts) {
            if (!Kind::accepts(part)) return false;
        }
        steps_ = StepTimeline<N>(times);
        parts_ = parts;
        return initWithDuration(steps_.duration());
    }
    StepsAction* clone() const override { return create(steps_.times(), parts_); }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        steps_.restart();
    }
    void update(float t) override {
        if (!target_) return;
        steps_.advance(
            t, [this](std::size_t) { start_ = Kind::read(*target_); },
            [this](std::size_t step, float u) { Kind::apply(*target_, start_, parts_[step], u); });
    }

private:
    using Value = decltype(Kind::read(std::declval<const Node&>()));

    StepTimeline<N> steps_;
    std::array<Part, N> parts_{};
    Value start_{};  // what the current step began from
};

}  // namespace eng
