/*
 * Plugs its renderer and audio recorder into the Director and the AudioEngine, then drives the
 * main loop by hand with a fixed time step. Input is only queued on the event dispatcher and waits
 * for the next frame. The Director is asked for anew in each call, so a call acts on the one that
 * answers at that moment.
 */
#include "engine/headless/HeadlessBackend.h"

#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"

namespace eng {

HeadlessBackend::HeadlessBackend() {
    Director::getInstance()->setRenderer(&renderer_);
    AudioEngine::getInstance()->setBackend(&audio_);
}

HeadlessBackend::~HeadlessBackend() {
    Director* director = Director::getInstance();
    // Only its own renderer is taken out; one that another backend has set since then stays.
    if (director->getRenderer() == &renderer_) director->setRenderer(nullptr);
    AudioEngine* audio = AudioEngine::getInstance();
    if (audio->getBackend() == &audio_) audio->setBackend(nullptr);
}

void HeadlessBackend::advanceFrame() {
    Director* director = Director::getInstance();
    // Read every frame, so a changed interval counts from the next frame on.
    const double dt = director->getAnimationInterval();
    director->mainLoop(static_cast<float>(dt));
    ++frames_;
    elapsed_ += dt;
}

void HeadlessBackend::advanceFrames(unsigned count) {
    for (unsigned i = 0; i < count; ++i) advanceFrame();
}

void HeadlessBackend::touchDown(const Vec2& location, int id) {
    Director::getInstance()->getEventDispatcher()->queueTouch(TouchPhase::Began, id, location);
}

void HeadlessBackend::touchMove(const Vec2& location, int id) {
    Director::getInstance()->getEventDispatcher()->queueTouch(TouchPhase::Moved, id, location);
}

void HeadlessBackend::touchUp(const Vec2& location, int id) {
    Director::getInstance()->getEventDispatcher()->queueTouch(TouchPhase::Ended, id, location);
}

void HeadlessBackend::tap(const Vec2& location, int id) {
    touchDown(location, id);
    touchUp(location, id);
}

void HeadlessBackend::pressBack() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->queueKey(KeyCode::BACK, false);
    dispatcher->queueKey(KeyCode::BACK, true);
}

LogCapture& HeadlessBackend::captureLog(bool echoToStderr) {
    // Assignment alone would build the new capture before destroying the old one. References
    // returned by earlier calls end here.
    log_.reset();  // one sink at a time
    log_ = std::make_unique<LogCapture>(echoToStderr);
    return *log_;
}

}  // namespace eng
