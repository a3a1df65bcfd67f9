#pragma once

#include "engine/Application.h"

// The game's application: the launch steps and the background / foreground answers.
class AppDelegate final : public eng::Application {
public:
    static constexpr const char* kAdPlacement = "gameover";
    static constexpr const char* kWindowTitle = "Varnholt2";

    bool applicationDidFinishLaunching() override;
    // Only the animation loop stops and starts: the music plays on and nothing is saved.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    std::string windowTitle() const override { return kWindowTitle; }
};
