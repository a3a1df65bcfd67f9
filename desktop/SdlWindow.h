#pragma once

#include <SDL.h>

#include <string>

#include "engine/Size.h"
#include "engine/Vec2.h"

// The game window: a resizable SDL window whose renderer draws each engine frame straight
// into the window at the window's own pixel size, the world letterboxed to fit (see
// SdlRenderer::beginFrame), and shows it once per display refresh.
class SdlWindow final {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window and its renderer (accelerated with vsync when there is a display,
    // the software renderer otherwise); false (logged) when SDL cannot. Without a window
    // size it fits most of the display, or is the logical size when there is none.
    bool open(const std::string& title, const eng::Size& logicalSize, const eng::Size& windowSize = {});
    void setTitle(const std::string& title);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // A real display (not SDL's offscreen or dummy driver).
    bool hasDisplay() const { return display_; }
    bool isMinimized() const;

    // Shows the frame drawn since the last present.
    void present();
    // Window coordinates (points, y down) to the engine's world (y up).
    eng::Vec2 windowToWorld(int x, int y) const;
    // A touch position, normalised 0..1 over the window, to the world.
    eng::Vec2 normalizedToWorld(float x, float y) const;
    // Writes the frame drawn since the last present (its letterboxed area) as a PNG; false
    // (logged) on failure.
    bool savePng(const std::string& path) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    eng::Size logical_;
    bool display_ = false;
    bool vsync_ = false;
};
