/*
 * Answers now() from one optional fixed value, or from the system time when none is set;
 * localTime() follows it.
 */
#include "engine/Clock.h"

#include <optional>

namespace eng {

namespace {
std::optional<int64_t>& fixed() {
    static std::optional<int64_t> value;
    return value;
}
}  // namespace

int64_t Clock::now() {
    if (fixed()) return *fixed();
    return static_cast<int64_t>(std::time(nullptr));
}

std::tm Clock::localTime() {
    std::time_t t = static_cast<std::time_t>(now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Clock::set(int64_t s) { fixed() = s; }
// On a running clock this also stops it, at the present time plus s.
void Clock::advance(int64_t s) { fixed() = now() + s; }
void Clock::clear() { fixed().reset(); }

}  // namespace eng
