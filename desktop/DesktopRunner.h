#pragma once

#include <string>

#include "engine/headless/RunnerOptions.h"
#include "engine/headless/RunnerStart.h"

namespace eng {
class Application;
}

// Runs the game in an SDL window: opens the window, renderer, fonts and audio, launches
// the application (an empty scene when there is none), then ticks the engine at the
// Director's frame interval while showing frames at the display's rate. Minimising the
// window sends the game to the background (the animation loop stops) and restoring it
// brings it back. Ends when the window closes, the Director ends, --frames is reached or
// the game asks to exit; --screenshot then writes the last frame drawn.
class DesktopRunner final {
public:
    // `settingsFolder` is where the settings store opens.
    DesktopRunner(const eng::RunnerOptions& options, std::string settingsFolder)
        : options_(options), settingsFolder_(std::move(settingsFolder)) {}

    // Asked after each engine frame; true ends the run after that frame, the settings flushed.
    void setExitCheck(eng::RunnerStart::ExitCheck exitRequested) { exitRequested_ = std::move(exitRequested); }

    // The process exit code: 0, or 1 when start-up or the screenshot failed (logged).
    int run(eng::Application* application);

private:
    eng::RunnerOptions options_;
    std::string settingsFolder_;
    eng::RunnerStart::ExitCheck exitRequested_;
};
