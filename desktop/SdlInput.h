#pragma once

#include <SDL.h>

#include <map>

#include "engine/Vec2.h"

class SdlWindow;

// Turns SDL's mouse, touch and key events into the engine's input: the left mouse
// button is touch 0, each finger a touch of its own (one by one, world coordinates,
// y up); Escape and the Android back key are the back key.
class SdlInput final {
public:
    explicit SdlInput(const SdlWindow& window) : window_(window) {}

    // Queues what the event means for the engine; false when it is not input.
    bool handle(const SDL_Event& event);
    // Cancels every touch in progress (the window went away).
    void cancelTouches();

private:
    static constexpr int kMouseTouch = 0;
    struct Finger {
        int id;
        eng::Vec2 at;  // where it was last seen, for a cancel
    };
    void fingerEvent(const SDL_TouchFingerEvent& finger, Uint32 type);

    const SdlWindow& window_;
    bool mouseDown_ = false;
    eng::Vec2 mouseAt_;
    std::map<SDL_FingerID, Finger> fingers_;
    int nextTouch_ = 1;
};
