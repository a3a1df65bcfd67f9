#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace eng {

// Keeps a flood of one kind of log line (bad input arriving every frame) out of the
// log: the first few of each interval are logged as they come, the rest are counted,
// and the count is logged in one line once the interval is over.
class LogBudget final {
public:
    using Clock = std::chrono::steady_clock;

    // `what` names the kind in the summary line ("VersusRoom: frames dropped").
    explicit LogBudget(std::string what, int linesPerInterval = 5,
                       Clock::duration interval = std::chrono::seconds(10));

    // True when this one may be logged in full; otherwise it is only counted.
    bool allow();
    // Logs the count of what was not logged, once the interval is over (at once when
    // `now`), and starts a new interval.
    void summarize(bool now = false);
    uint64_t notLogged() const { return notLogged_; }

private:
    std::string what_;
    int linesPerInterval_;
    Clock::duration interval_;
    Clock::time_point start_;
    int logged_ = 0;
    uint64_t notLogged_ = 0;
};

}  // namespace eng
