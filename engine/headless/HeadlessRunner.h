#pragma once

#include <string>
#include <utility>

#include "engine/headless/RunnerOptions.h"
#include "engine/headless/RunnerStart.h"

namespace eng {

class Application;

// Runs the application on the headless backend as the options say: sets the visible size,
// random seed and settings folder (none when empty), launches the application (an empty
// scene when there is none), then plays frames, injecting the scripted taps and back
// keys, until --frames is reached, the Director is ended or the application asks to exit.
// With --no-draw the frames run without drawing.
class HeadlessRunner final {
public:
    explicit HeadlessRunner(const RunnerOptions& options, std::string settingsFolder = {})
        : options_(options), settingsFolder_(std::move(settingsFolder)) {}

    // Asked after each frame; true ends the run after that frame, the settings flushed.
    void setExitCheck(RunnerStart::ExitCheck exitRequested) { exitRequested_ = std::move(exitRequested); }

    // The process exit code: 0, or 1 when start-up failed (logged).
    int run(Application* application);

private:
    RunnerOptions options_;
    std::string settingsFolder_;
    RunnerStart::ExitCheck exitRequested_;
};

}  // namespace eng
