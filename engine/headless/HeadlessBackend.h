#pragma once

#include <cstdint>
#include <memory>

#include "engine/LogCapture.h"
#include "engine/Vec2.h"
#include "engine/headless/HeadlessAudioBackend.h"
#include "engine/headless/HeadlessRenderer.h"

namespace eng {

// The backend without a window or audio: a manual clock that runs the Director one frame
// of the frame interval (1/60 s by default) at a time, and input injected at world points.
// While it lives, its renderer is the Director's and its audio recorder the AudioEngine's.
//   HeadlessBackend backend;
//   backend.tap({960, 540});   // down and up, dispatched in the next frame
//   backend.advanceFrames(60);
class HeadlessBackend final {
public:
    HeadlessBackend();
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void advanceFrame();
    void advanceFrames(unsigned count);
    uint64_t frameCount() const { return frames_; }
    double elapsedSeconds() const { return elapsed_; }

    // Queued for the next frame, in order; `id` tells fingers apart.
    void touchDown(const Vec2& location, int id = 0);
    void touchMove(const Vec2& location, int id = 0);
    void touchUp(const Vec2& location, int id = 0);
    void tap(const Vec2& location, int id = 0);
    // Press and release of the back key.
    void pressBack();

    // Starts collecting log lines (optionally still echoing them to standard error).
    LogCapture& captureLog(bool echoToStderr = false);
    HeadlessRenderer& renderer() { return renderer_; }
    HeadlessAudioBackend& audio() { return audio_; }

private:
    HeadlessRenderer renderer_;
    HeadlessAudioBackend audio_;
    std::unique_ptr<LogCapture> log_;
    uint64_t frames_ = 0;
    double elapsed_ = 0;
};

}  // namespace eng
