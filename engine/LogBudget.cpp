/*
 * Counts lines within an interval that starts at construction and is renewed by summarize(). No
 * timer runs: an interval is closed only by a later call, so the summary may come long after the
 * interval ended.
 */
#include "engine/LogBudget.h"

#include <cinttypes>

#include "engine/Log.h"

namespace eng {

LogBudget::LogBudget(std::string what, int linesPerInterval, Clock::duration interval)
    : what_(std::move(what)), linesPerInterval_(linesPerInterval), interval_(interval), start_(Clock::now()) {}

// With a limit of 5, 12 calls in one interval give 5 true answers and a count of 7.
bool LogBudget::allow() {
    summarize();
    if (logged_ < linesPerInterval_) {
        ++logged_;
        return true;
    }
    ++notLogged_;
    return false;
}

void LogBudget::summarize(bool now) {
    const Clock::time_point time = Clock::now();
    if (!now && time - start_ < interval_) return;
    if (notLogged_ > 0) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time - start_).count();
        log("%s: %" PRIu64 " more not logged in %lld s", what_.c_str(), notLogged_, static_cast<long long>(seconds));
    }
    start_ = time;
    logged_ = 0;
    notLogged_ = 0;
}

}  // namespace eng
