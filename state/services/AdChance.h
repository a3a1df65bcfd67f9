#pragma once

// What one interstitial ad chance of the player state's counters calls for.
enum class AdChance {
    TooEarly,  // fewer than 10 finished battles: nothing changed, nothing to save
    Counted,   // the skip counter went up: save
    Due,       // ask the ad service; when "gameover" is ready show it, cache the next, resetAdCounter() and save
};

// The interstitial placement the ad rule shows.
inline constexpr const char* kAdPlacement = "gameover";
