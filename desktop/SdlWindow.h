#pragma once

#include <SDL.h>

#include <string>

#include "engine/Size.h"
#include "engine/Vec2.h"

// The game window: a resizable SDL window whose renderer draws each engine frame into a
// frame texture of the logical (visible) size, and shows that texture scaled to fit the
// window, letterboxed, once per display refresh.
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
    SDL_Texture* frameTexture() const { return frame_; }
    // A real display (not SDL's offscreen or dummy driver).
    bool hasDisplay() const { return display_; }
    bool isVsynced() const { return vsync_; }
    bool isMinimized() const;

    // Shows the last frame drawn, scaled to the window.
    void present();
    // Window coordinates (points, y down) to the engine's world (y up).
    eng::Vec2 windowToWorld(int x, int y) const;
    // A touch position, normalised 0..1 over the window, to the world.
    eng::Vec2 normalizedToWorld(float x, float y) const;
    // Writes the last frame drawn as a PNG; false (logged) on failure.
    bool savePng(const std::string& path) const;

private:
    // Where the frame lands in an area of the given size (same units).
    SDL_FRect fitRect(float areaWidth, float areaHeight) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    eng::Size logical_;
    bool display_ = false;
    bool vsync_ = false;
};
