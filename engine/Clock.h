#pragma once

#include <cstdint>
#include <ctime>

namespace eng {

// Wall clock of the game; tests fix it so time-based rules are repeatable.
class Clock final {
public:
    // Seconds since the epoch.
    static int64_t now();
    // Broken-down local time of now().
    static std::tm localTime();
    // Fixes the clock at a value (tests); clear() returns to the real clock.
    static void set(int64_t secondsSinceEpoch);
    static void advance(int64_t seconds);
    static void clear();
};

}  // namespace eng
