/*
 * Drives the game from start-up to shutdown: the settings are prepared, the window, renderer,
 * audio and input are built and connected, and a loop then handles events, runs the engine frames
 * that are due and shows the result. Lifecycle turns window and app events into pausing and
 * resuming, while other events go to SdlInput. The engine is given plain pointers to objects that
 * live inside run, so they are withdrawn before it returns.
 */
#include "desktop/DesktopRunner.h"

#include <SDL.h>

#include <cinttypes>

#include "desktop/SdlAudioBackend.h"
#include "desktop/SdlInput.h"
#include "desktop/SdlLibraries.h"
#include "desktop/SdlRenderer.h"
#include "desktop/SdlTextMetrics.h"
#include "desktop/SdlWindow.h"
#include "desktop/StartNotice.h"
#include "desktop/SystemFont.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TextMetrics.h"
#include "engine/audio/AudioEngine.h"
#include "engine/headless/RunnerStart.h"

namespace {

// At most this many engine frames catch up after a stall; the rest of the time is dropped.
constexpr int kMaxCatchUpFrames = 5;

// Going to the background and coming back, each told once.
class Lifecycle final {
public:
    explicit Lifecycle(eng::Application* application) : application_(application) {}

    void enterBackground() {
        // More than one kind of event leads here, and a repeat must not tell the application
        // twice.
        if (background_) return;
        background_ = true;
        eng::Director::getInstance()->stopAnimation();
        if (application_) application_->applicationDidEnterBackground();
    }
    void enterForeground() {
        // A window can report being shown without having been minimised; the guard drops that
        // case.
        if (!background_) return;
        background_ = false;
        // Mirrors enterBackground: the application hears of the return before the animation starts
        // again.
        if (application_) application_->applicationWillEnterForeground();
        eng::Director::getInstance()->startAnimation();
    }
    bool inBackground() const { return background_; }

private:
    eng::Application* application_;
    bool background_ = false;
};

// Handles one event; false when the window was closed.
bool handleEvent(const SDL_Event& event, SdlInput& input, Lifecycle& lifecycle) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_APP_DIDENTERBACKGROUND:
            input.cancelTouches();
            lifecycle.enterBackground();
            return true;
        case SDL_APP_WILLENTERFOREGROUND:
            lifecycle.enterForeground();
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                input.cancelTouches();
                lifecycle.enterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
                lifecycle.enterForeground();
            }
            return true;
        default:
            input.handle(event);
            return true;
    }
}

}  // namespace

int DesktopRunner::run(eng::Application* application) {
    const eng::SettingsStore& store = eng::SettingsStore::instance();
    // The settings come before any SDL object, so a failure here ends the run with no window made.
    if (!eng::RunnerStart::prepare(options_, settingsFolder_)) {
        tellAtStart(true, StartNotice::Error, "The game cannot start: " + store.problemText() + ".");
        return 1;
    }
    if (store.isReadOnly()) {
        const bool fromCopy = store.loadState() == eng::SettingsStore::LoadState::FromBackup;
        tellAtStart(true, StartNotice::Warning,
                    "The game starts " + std::string(fromCopy ? "from the last good copy of your progress" : "afresh") +
                        ", but nothing you do now will be saved: " + store.problemText() + ".");
    }
    // The order of these locals matters: they are destroyed in reverse, so the renderer goes
    // before its window and the SDL libraries' holder goes last.
    SdlLibraries sdl;
    if (!sdl.ok()) return 1;
    SdlWindow window;
    std::string title = application ? application->windowTitle() : std::string();
    if (title.empty()) title = options_.programName;
    if (!window.open(title, options_.size)) return 1;
    SdlRenderer renderer(window.renderer(), SystemFont::path());
    SdlTextMetrics metrics(renderer.fonts());
    SdlAudioBackend audio;
    SdlInput input(window);
    Lifecycle lifecycle(application);

    eng::Director* director = eng::Director::getInstance();
    director->setRenderer(&renderer);
    eng::TextMetrics::install(&metrics);
    // Audio that did not open is not fatal; the backend is just left unset.
    if (audio.isOpen()) eng::AudioEngine::getInstance()->setBackend(&audio);
    // Launching comes after the renderer and text metrics are installed, so the first scene can
    // rely on them. A failure skips the loop but still passes through the clean-up at the end.
    int code = eng::RunnerStart::launch(application) ? 0 : 1;

    // With a display the engine keeps its own time and the display paces the frames; in
    // memory (offscreen driver) every pass is one engine frame, as fast as it goes.
    const bool realTime = window.hasDisplay();
    const double interval = director->getAnimationInterval();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    uint64_t frame = 0;
    bool running = code == 0;
    bool shotTaken = false;
    while (running && !director->hasEnded() && (!options_.frames || frame < *options_.frames)) {
        SDL_Event event;
        while (running && SDL_PollEvent(&event)) running = handleEvent(event, input, lifecycle);
        if (!running) {
            // A closed window leaves the loop before another engine frame, so the settings are
            // flushed here.
            eng::RunnerStart::flushSettings();
            break;
        }
        int due = 1;
        if (realTime) {
            const Uint64 now = SDL_GetPerformanceCounter();
            pending += (now - last) / ticksPerSecond;
            last = now;
            // With an interval of 1/60 s and 0.040 s pending, 2 frames are due and about 0.007 s
            // carries over to the next pass.
            due = static_cast<int>(pending / interval);
            // All due time is taken off before the cap, which is how a stall is dropped: of 30 due
            // frames 5 run and the other 25 are not made up later.
            pending -= due * interval;
            if (due > kMaxCatchUpFrames) due = kMaxCatchUpFrames;
        }
        // due can be 0, so the Director's own count tells whether this pass drew something to
        // present.
        const uint64_t drawnBefore = director->getTotalFrames();
        for (int i = 0; i < due && running; ++i) {
            ++frame;
            // frame was raised just before, so scripted input counts frames from 1.
            eng::RunnerStart::queueScriptedInput(options_, frame);
            director->mainLoop(static_cast<float>(interval));
            if (!eng::RunnerStart::continueAfterFrame(exitRequested_)) running = false;
            // Checked inside the catch-up burst too, so a run with --frames stops at exactly that
            // number.
            if (director->hasEnded() || (options_.frames && frame >= *options_.frames)) break;
        }
        const bool drew = director->getTotalFrames() != drawnBefore;
        // This flag hides the outer `last`, the time stamp, for the rest of the pass.
        const bool last = !running || director->hasEnded() || (options_.frames && frame >= *options_.frames);
        // The frame lives in the window until it is shown: the screenshot is read before.
        if (last && code == 0 && !options_.screenshot.empty()) {
            shotTaken = window.savePng(options_.screenshot);
            if (shotTaken) eng::log("screenshot written to %s", options_.screenshot.c_str());
        }
        if (drew && !lifecycle.inBackground() && !window.isMinimized()) {
            window.present();  // waits for the display's refresh when synced
        } else if (lifecycle.inBackground() || window.isMinimized()) {
            SDL_Delay(static_cast<Uint32>(interval * 1000));  // nothing to show
        } else if (realTime) {
            SDL_Delay(1);  // no frame due yet
        }
    }
    eng::log("desktop run ended after %" PRIu64 " frames", frame);
    // Reached when saving failed, and also when the window was closed, since that breaks out
    // before savePng.
    if (code == 0 && !options_.screenshot.empty() && !shotTaken) {
        eng::log("no screenshot: the run ended before its last frame");
        code = 1;
    }
    // The reset runs while renderer, metrics and audio are still installed; the pointers are
    // cleared after it because their objects die on return.
    director->reset();
    director->setRenderer(nullptr);
    eng::TextMetrics::install(nullptr);
    eng::AudioEngine::getInstance()->setBackend(nullptr);
    return code;
}
