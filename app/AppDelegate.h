#pragma once

#include "engine/Application.h"

// The game's application: the launch steps and the background / foreground answers.
class AppDelegate final : public eng::Application {
public:
    static constexpr const char* kAdPlacement = "gameover";

    bool applicationDidFinishLaunching() override;
    // Only the animation loop stops and starts: the music plays on and nothing is saved.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
