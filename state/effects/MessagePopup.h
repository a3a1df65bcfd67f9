#pragma once

#include "engine/Color3B.h"

// The short messages every progress screen can show when a request cannot go on. They
// exist in English only. The timed ones fade in, hold, fade out and remove themselves.
struct TimedMessage {
    const char* text;
    float holdTime;  // seconds between the fade-in and the fade-out

    static constexpr float kFadeTime = 0.5f;
    static constexpr int kZ = 1738;
};

namespace message_popup {

constexpr TimedMessage kUpdateToNewestVersion{"Please update to latest version.", 1.0f};
constexpr TimedMessage kWifiConnectionOff{"Please turn on Wifi connection.", 3.0f};
constexpr TimedMessage kHaveToLoginGPGS{"You have to log in Google Play Game Service.", 1.0f};

// A red rising message rather than a timed one.
constexpr const char* kNeedMoreGems = "Need more gems.";
constexpr eng::Color3B kNeedMoreGemsColour{255, 50, 50};

}  // namespace message_popup
