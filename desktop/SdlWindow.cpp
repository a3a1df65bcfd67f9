#include "desktop/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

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
    const float scale = std::min({1.0f, 0.9f * usable.w / logical.width, 0.9f * usable.h / logical.height});
    width = std::max(1, static_cast<int>(std::lround(logical.width * scale)));
    height = std::max(1, static_cast<int>(std::lround(logical.height * scale)));
}

}  // namespace

SdlWindow::~SdlWindow() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const std::string& title, const eng::Size& logicalSize, const eng::Size& windowSize) {
    logical_ = logicalSize;
    display_ = SdlLibraries::videoHasDisplay();  // else nothing to sync with: drawn in memory
    int width = static_cast<int>(windowSize.width), height = static_cast<int>(windowSize.height);
    if (width <= 0 || height <= 0) initialWindowSize(logicalSize, display_, width, height);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        eng::log("SdlWindow: no window: %s", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (display_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                        SDL_RENDERER_TARGETTEXTURE);
        vsync_ = renderer_ != nullptr;
    }
    if (!renderer_) {
        // Software all the way: the window's framebuffer then needs no GL driver either.
        if (!display_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        eng::log("SdlWindow: no renderer: %s", SDL_GetError());
        return false;
    }
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               static_cast<int>(logicalSize.width), static_cast<int>(logicalSize.height));
    if (!frame_) {
        eng::log("SdlWindow: no frame texture: %s", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        eng::log("SdlWindow: %dx%d window, renderer %s%s", width, height, info.name, vsync_ ? " with vsync" : "");
    }
    // Start from black so a window that shows before the first frame is not garbage.
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

void SdlWindow::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlWindow::isMinimized() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED); }

SDL_FRect SdlWindow::fitRect(float areaWidth, float areaHeight) const {
    const float scale = std::min(areaWidth / logical_.width, areaHeight / logical_.height);
    const float w = logical_.width * scale;
    const float h = logical_.height * scale;
    return {(areaWidth - w) / 2, (areaHeight - h) / 2, w, h};
}

void SdlWindow::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_FRect dest = fitRect(static_cast<float>(w), static_cast<float>(h));
    SDL_RenderCopyF(renderer_, frame_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
}

eng::Vec2 SdlWindow::windowToWorld(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const SDL_FRect area = fitRect(static_cast<float>(w), static_cast<float>(h));
    const float scale = area.w / logical_.width;
    return {(x - area.x) / scale, logical_.height - (y - area.y) / scale};
}

eng::Vec2 SdlWindow::normalizedToWorld(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return windowToWorld(static_cast<int>(std::lround(x * w)), static_cast<int>(std::lround(y * h)));
}

bool SdlWindow::savePng(const std::string& path) const {
    const int w = static_cast<int>(logical_.width);
    const int h = static_cast<int>(logical_.height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        eng::log("SdlWindow: no surface for the screenshot: %s", SDL_GetError());
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    if (ok) ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) eng::log("SdlWindow: cannot write the screenshot %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}
