/*
 * Opens the window with a renderer and converts window and touch positions into the engine's
 * world. open() has to succeed before frames are presented, positions converted or screenshots
 * taken, as these use the handles it creates. The logical size stored there sets the scale of the
 * conversions, and touch positions pass through window coordinates first. When open() fails
 * halfway, the destructor still frees what was made.
 */
#include "desktop/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "desktop/Letterbox.h"
#include "desktop/SdlLibraries.h"
#include "engine/Log.h"

namespace {

// The window's first size: the logical size, shrunk to fit most of a real display.
void initialWindowSize(const eng::Size& logical, bool display, int& width, int& height) {
    width = static_cast<int>(logical.width);
    height = static_cast<int>(logical.height);
    SDL_Rect usable;
    if (!display) return;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The 1.0 keeps the window from growing beyond the logical size. A logical 1000x2000 on a
    // usable 1920x1000 gives min(1, 1.728, 0.45), so the window is 450x900.
    const float scale = std::min({1.0f, 0.9f * usable.w / logical.width, 0.9f * usable.h / logical.height});
    width = std::max(1, static_cast<int>(std::lround(logical.width * scale)));
    height = std::max(1, static_cast<int>(std::lround(logical.height * scale)));
}

}  // namespace

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it is destroyed first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const std::string& title, const eng::Size& logicalSize, const eng::Size& windowSize) {
    logical_ = logicalSize;
    display_ = SdlLibraries::videoHasDisplay();  // else nothing to sync with: drawn in memory
    int width = static_cast<int>(windowSize.width), height = static_cast<int>(windowSize.height);
    // One missing dimension discards the other too: a width given without a height is ignored.
    if (width <= 0 || height <= 0) initialWindowSize(logicalSize, display_, width, height);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        eng::log("SdlWindow: no window: %s", SDL_GetError());
        return false;
    }
    if (display_) {
        // Failure here is not final: renderer_ stays null, vsync_ stays false and the software
        // renderer is tried next.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        vsync_ = renderer_ != nullptr;
    }
    if (!renderer_) {
        // Software all the way: the window's framebuffer then needs no GL driver either.
        if (!display_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        eng::log("SdlWindow: no renderer: %s", SDL_GetError());
        return false;
    }
    // Pictures are smoothed when scaled, except by the software renderer, for which smoothing
    // costs several times the copy.
    SDL_RendererInfo info;
    // A failed query counts as software, which also keeps the unfilled info.name out of the log
    // line below.
    const bool software = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
    // SDL applies this hint to textures as they are created, so it must be set before the first
    // picture is loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, software ? "nearest" : "linear");
    eng::log("SdlWindow: %dx%d window, renderer %s%s", width, height, software ? "software" : info.name,
             vsync_ ? " with vsync" : "");
    // Start from black so a window that shows before the first frame is not garbage.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
}

void SdlWindow::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlWindow::isMinimized() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED); }

void SdlWindow::present() { SDL_RenderPresent(renderer_); }

eng::Vec2 SdlWindow::windowToWorld(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const SDL_FRect area = letterbox(static_cast<float>(w), static_cast<float>(h), logical_);
    const float scale = area.w / logical_.width;
    // One scale serves both axes, and y is flipped. With a logical 400x300 shown as 800x600 at
    // (100, 0), the scale is 2 and the window point (300, 200) becomes (100, 200). Points on the
    // bars give positions outside the world.
    return {(x - area.x) / scale, logical_.height - (y - area.y) / scale};
}

eng::Vec2 SdlWindow::normalizedToWorld(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Rounds to whole window coordinates: 0.5 across a window 801 wide is 400.5, taken as 401.
    return windowToWorld(static_cast<int>(std::lround(x * w)), static_cast<int>(std::lround(y * h)));
}

bool SdlWindow::savePng(const std::string& path) const {
    SDL_Rect area;  // the renderer's viewport: where the world was drawn
    SDL_RenderGetViewport(renderer_, &area);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        eng::log("SdlWindow: no surface for the screenshot: %s", SDL_GetError());
        return false;
    }
    // Format and pitch are the surface's own, so the rows land where the PNG writer expects them.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (ok) ok = IMG_SavePNG(surface, path.c_str()) == 0;
    // SDL_image reports through SDL's error text, so this one call covers a failed read and a
    // failed write.
    if (!ok) eng::log("SdlWindow: cannot write the screenshot %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}
