#pragma once

#include <functional>

#include "engine/headless/RunnerOptions.h"

namespace eng {

class Application;

// Runs the game on the headless backend as the options say: sets the visible size,
// resource root, random seed and settings folder, launches the application (an empty
// scene when there is none), then plays frames, injecting the scripted taps and back
// keys, until --frames is reached or the Director is ended.
class HeadlessRunner final {
public:
    explicit HeadlessRunner(const RunnerOptions& options) : options_(options) {}

    // Called after each frame; returning false ends the run after that frame (the host
    // asked the game to exit).
    void setAfterFrame(std::function<bool()> afterFrame) { afterFrame_ = std::move(afterFrame); }

    // The process exit code: 0, or 1 when start-up failed (logged).
    int run(Application* application);

private:
    RunnerOptions options_;
    std::function<bool()> afterFrame_;
};

}  // namespace eng
