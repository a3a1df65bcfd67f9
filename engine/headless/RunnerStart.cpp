/*
 * Holds the steps around a frame loop: prepare, then launch, then for each frame
 * queueScriptedInput before it and continueAfterFrame behind it. The class keeps no state of its
 * own; everything goes into the Director, the random source and the settings store, which are
 * shared instances. prepare has to come first, as it resets the Director and puts size, seed and
 * settings in place for the application's launch.
 */
#include "engine/headless/RunnerStart.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace eng {

bool RunnerStart::prepare(const RunnerOptions& options, const std::string& settingsFolder) {
    Director* director = Director::getInstance();
    director->reset();
    director->setVisibleSize(options.size);
    if (options.seed) {
        Random::instance().seed(*options.seed);
    } else {
        Random::instance().seedFromClock();
    }
    if (!settingsFolder.empty() && !SettingsStore::instance().open(settingsFolder)) {
        log("cannot open the settings folder %s", settingsFolder.c_str());
        return false;
    }
    return true;
}

bool RunnerStart::launch(Application* application) {
    if (!application) {
        Director::getInstance()->runWithScene(Scene::create());
        return true;
    }
    if (!application->applicationDidFinishLaunching()) {
        log("the application did not finish launching");
        return false;
    }
    return true;
}

void RunnerStart::flushSettings() {
    SettingsStore& store = SettingsStore::instance();
    // A run without a settings folder never opens the store in prepare, hence the check.
    if (store.loadState() != SettingsStore::LoadState::NotOpen) store.flush();
}

bool RunnerStart::continueAfterFrame(const ExitCheck& exitRequested) {
    // An empty check means nobody can ask to exit; calling an empty std::function would throw.
    if (!exitRequested || !exitRequested()) return true;
    flushSettings();
    return false;
}

void RunnerStart::queueScriptedInput(const RunnerOptions& options, uint64_t frame) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (const RunnerOptions::Tap& tap : options.taps) {
        if (tap.frame != frame) continue;
        // Both phases go into the same frame, in the order the dispatcher replays them.
        dispatcher->queueTouch(TouchPhase::Began, 0, tap.location);
        dispatcher->queueTouch(TouchPhase::Ended, 0, tap.location);
    }
    for (const RunnerOptions::Tap& hold : options.holds) {
        if (hold.frame == frame) dispatcher->queueTouch(TouchPhase::Began, 0, hold.location);
    }
    for (const RunnerOptions::Drag& drag : options.drags) {
        // A drag from frame 5 queues Began in 5, Moved in 6 to 15 and Ended in 16.
        if (frame < drag.frame || frame > drag.liftFrame()) continue;
        const TouchPhase phase = frame == drag.frame ? TouchPhase::Began
                                 : frame == drag.liftFrame() ? TouchPhase::Ended
                                                             : TouchPhase::Moved;
        dispatcher->queueTouch(phase, 0, drag.locationAt(frame));
    }
    for (uint64_t back : options.backs) {
        if (back != frame) continue;
        dispatcher->queueKey(KeyCode::BACK, false);
        dispatcher->queueKey(KeyCode::BACK, true);
    }
}

}  // namespace eng
