#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace eng {

// A part of a timeline is over once the time is within this of its end (frame times are sums of
// 1/60, which fall a hair short of a part's end).
inline constexpr double kStepEndSlack = 1e-6;

// Where an interval action of `duration` seconds stands after `elapsed` seconds, as
// ActionInterval::step works it out: the progress it applies and whether it has reached its end
// (on that step it is done). An action doing several things at once on one clock works each
// thing's progress out with this, as the thing's own action would.
struct IntervalProgress {
    float t;
    bool reached;
};
inline IntervalProgress intervalProgress(double elapsed, float duration) {
    const bool reached = elapsed + kStepEndSlack >= duration;
    return {reached ? 1.0f : static_cast<float>(elapsed / duration), reached};
}

// Whether progress t (0..1) of a part lasting `duration` seconds is still short of its end.
inline bool isShortOfEnd(float t, float duration) {
    const double d = duration;
    return t < 1.0f && t * d + kStepEndSlack < d;
}

// Steps laid end to end over one timeline, worked out exactly as a Sequence of them would be:
// the ends summed in double, a step over once the time is within kStepEndSlack of its end, the
// next one begun in the same tick. For single actions that do in one object what a sequence of
// small "to" actions did (each step reads its start when it begins).
//   StepTimeline<2> legs({0.2f, 0.4f});
//   legs.advance(t, [&](std::size_t step) { ... read the start ... }, [&](std::size_t step, float u) { ... });
template <std::size_t N>
class StepTimeline {
public:
    StepTimeline() = default;
    explicit StepTimeline(const std::array<float, N>& times) {
        double end = 0;
        for (std::size_t i = 0; i < N; ++i) {
            times_[i] = std::max(0.0f, times[i]);
            ends_[i] = end += times_[i];
        }
        duration_ = static_cast<float>(end);
    }

    const std::array<float, N>& times() const { return times_; }
    float duration() const { return duration_; }
    bool over() const { return step_ == N; }
    void restart() {
        step_ = 0;
        started_ = false;
    }

    // Progress t (0..1) of the whole: begins the steps it reaches and applies progress u (0..1)
    // to each, the last one it reaches left part way.
    template <class Begin, class Apply>
    void advance(float t, Begin&& begin, Apply&& apply) {
        const double now = t >= 1.0f ? ends_[N - 1] : t * static_cast<double>(duration_);
        while (step_ < N) {
            if (!started_) {
                begin(step_);
                started_ = true;
            }
            const double end = ends_[step_];
            if (!(t >= 1.0f || now + kStepEndSlack >= end)) {
                const double begun = end - times_[step_];
                apply(step_, static_cast<float>((now - begun) / times_[step_]));
                return;
            }
            apply(step_, 1.0f);
            started_ = false;
            ++step_;
        }
    }

private:
    std::array<float, N> times_{};
    std::array<double, N> ends_{};
    float duration_ = 0;
    std::size_t step_ = 0;
    bool started_ = false;
};

}  // namespace eng
