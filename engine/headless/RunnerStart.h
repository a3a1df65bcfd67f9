#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/headless/RunnerOptions.h"

namespace eng {

class Application;

// The steps every run of the executable shares, whichever backend draws it.
class RunnerStart final {
public:
    // Asked after every frame: whether the game asked the host to exit.
    using ExitCheck = std::function<bool()>;

    // Fresh Director of the visible size, random seed (else from the clock) and the
    // settings store opened in `settingsFolder` (left closed when empty). False (logged)
    // when the folder cannot be used.
    static bool prepare(const RunnerOptions& options, const std::string& settingsFolder);
    // Launches the application, or runs an empty scene without one; false (logged) when
    // the application did not finish launching.
    static bool launch(Application* application);
    // Writes the settings store when it is open (the game exits or its window closes).
    static void flushSettings();
    // After a frame: false when the exit check says the game asked to exit, with the
    // settings store flushed, so the run ends after this frame with everything written.
    static bool continueAfterFrame(const ExitCheck& exitRequested);
    // Queues the scripted taps and back keys of the frame (frames count from 1).
    static void queueScriptedInput(const RunnerOptions& options, uint64_t frame);
};

}  // namespace eng
