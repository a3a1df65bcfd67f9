/*
 * Drives one run from start-up to the reset Director in a single blocking call, putting the start
 * steps shared with other runs around a plain frame loop.
 */
#include "engine/headless/HeadlessRunner.h"

#include <cinttypes>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/RunnerStart.h"

namespace eng {

int HeadlessRunner::run(Application* application) {
    if (!RunnerStart::prepare(options_, settingsFolder_)) return 1;
    HeadlessBackend backend;
    Director* director = Director::getInstance();
    // Without a renderer the Director walks no scene and records no draw.
    if (options_.noDraw) director->setRenderer(nullptr);
    if (!RunnerStart::launch(application)) return 1;

    uint64_t frame = 0;
    while (!director->hasEnded() && (!options_.frames || frame < *options_.frames)) {
        // Counting before the work makes the first frame 1, the numbering the scripted events use.
        ++frame;
        // Queued ahead of advanceFrame, so the input is already waiting when its frame runs.
        RunnerStart::queueScriptedInput(options_, frame);
        backend.advanceFrame();
        if (!RunnerStart::continueAfterFrame(exitRequested_)) break;
    }
    log("headless run ended after %" PRIu64 " frames", frame);
    director->reset();
    return 0;
}

}  // namespace eng
