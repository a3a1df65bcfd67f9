#include "engine/headless/HeadlessRunner.h"

#include <cinttypes>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/headless/HeadlessBackend.h"

namespace eng {

int HeadlessRunner::run(Application* application) {
    Director* director = Director::getInstance();
    director->reset();
    director->setVisibleSize(options_.size);
    if (!options_.resDir.empty()) FileUtils::getInstance().setResourceRoot(options_.resDir);
    if (options_.seed) {
        Random::instance().seed(*options_.seed);
    } else {
        Random::instance().seedFromClock();
    }
    if (!options_.dataDir.empty() && !SettingsStore::instance().open(options_.dataDir)) {
        log("cannot open the settings folder %s", options_.dataDir.c_str());
        return 1;
    }

    HeadlessBackend backend;
    if (application) {
        if (!application->applicationDidFinishLaunching()) {
            log("the application did not finish launching");
            return 1;
        }
    } else {
        director->runWithScene(Scene::create());
    }

    uint64_t frame = 0;
    while (!director->hasEnded() && (!options_.frames || frame < *options_.frames)) {
        ++frame;
        for (const RunnerOptions::Tap& tap : options_.taps) {
            if (tap.frame == frame) backend.tap(tap.location);
        }
        for (uint64_t back : options_.backs) {
            if (back == frame) backend.pressBack();
        }
        backend.advanceFrame();
    }
    log("headless run ended after %" PRIu64 " frames", frame);
    director->reset();
    return 0;
}

}  // namespace eng
