#pragma once

#include "engine/Application.h"

// The game's application: the launch steps and the background / foreground answers.
class AppDelegate final : public eng::Application {
public:
    static constexpr const char* kAdPlacement = "gameover";
    static constexpr const char* kWindowTitle = "Varnholt2";
    static constexpr const char* kDataFolderName = "varnholt2";

    // Names the player's data folder in the engine's settings store; the executable calls
    // it before it looks for the folder.
    static void installDataFolderName();

    bool applicationDidFinishLaunching() override;
    // Only the animation loop stops and starts: the music plays on and nothing is saved.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    std::string windowTitle() const override { return kWindowTitle; }
};
