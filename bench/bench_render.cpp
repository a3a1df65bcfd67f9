// Layer: desktop. Cost of one frame of 1,000 sprites and 200 labels: drawn by the SDL
// renderer (software renderer, offscreen driver) and by the headless renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/SdlLibraries.h"
#include "desktop/SdlRenderer.h"
#include "desktop/SdlTextMetrics.h"
#include "desktop/SdlWindow.h"
#include "desktop/SystemFont.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

using namespace eng;

const Size kScreen{1920, 1080};

// A 64x64 picture with a gradient and alpha, written once for the sprites to load.
std::string fixturePicture() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "varnholt2-bench-sprite.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            Uint8* p = pixels + y * surface->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 4);
            p[1] = static_cast<Uint8>(y * 4);
            p[2] = 160;
            p[3] = static_cast<Uint8>((x + y) < 16 ? 0 : 255);
        }
    }
    IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    return path.string();
}

// The screen: sprites spread and scaled over the screen, one in ten turned, some mirrored
// and some additive,
// and labels in rows.
void buildTree(Scene* scene, const std::string& picture, int sprites, int labels) {
    for (int i = 0; i < sprites; ++i) {
        Sprite* sprite = Sprite::create(picture);
        sprite->setPosition(static_cast<float>((i * 37) % 1920), static_cast<float>((i * 53) % 1080));
        if (i % 10 == 3) sprite->setRotation(static_cast<float>(i % 360));  // most pictures stand upright
        sprite->setFlippedX(i % 4 == 1);
        sprite->setScale(0.5f + (i % 5) * 0.25f);
        sprite->setOpacity(static_cast<uint8_t>(128 + i % 128));
        if (i % 10 == 0) sprite->setBlendFunc(BlendFunc::ADDITIVE);
        scene->addChild(sprite, i % 7);
    }
    for (int i = 0; i < labels; ++i) {
        Label* label = Label::createWithSystemFont("Stage " + std::to_string(i + 1) + " 스테이지", "Arial", 24.0f + i % 4 * 8);
        label->setPosition(static_cast<float>(120 + (i % 8) * 230), static_cast<float>(20 + (i / 8) * 42));
        if (i % 3 == 0) label->enableOutline(Color4B::BLACK, 2);
        label->setTextColor(Color4B{255, static_cast<uint8_t>(200 + i % 56), 120, 255});
        scene->addChild(label, 10);
    }
}

// Builds the tree of state.range(0) sprites and state.range(1) labels.
void build(benchmark::State& state, Scene* scene) {
    buildTree(scene, fixturePicture(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_DesktopFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlLibraries sdl;
    SdlWindow window;
    if (!sdl.ok() || !window.open("bench", kScreen)) {
        state.SkipWithError("no SDL window");
        return;
    }
    SdlRenderer renderer(window.renderer(), window.frameTexture(), SystemFont::path());
    SdlTextMetrics metrics(renderer.fonts());
    TextMetrics::install(&metrics);
    Director* director = Director::getInstance();
    director->reset();
    director->setVisibleSize(kScreen);
    director->setRenderer(&renderer);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    build(state, scene);
    director->mainLoop(1.0f / 60);  // textures and text decoded once
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        SDL_RenderFlush(window.renderer());
    }
    director->reset();
    director->setRenderer(nullptr);
    TextMetrics::install(nullptr);
}
// The whole screen, then its sprites alone and its labels alone.
BENCHMARK(BM_DesktopFrame)
    ->ArgNames({"sprites", "labels"})
    ->Args({1000, 200})
    ->Args({1000, 0})
    ->Args({0, 200})
    ->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    director->setVisibleSize(kScreen);
    HeadlessBackend backend;
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    build(state, scene);
    backend.advanceFrame();
    for (auto _ : state) backend.advanceFrame();
    director->reset();
}
BENCHMARK(BM_HeadlessFrame)->ArgNames({"sprites", "labels"})->Args({1000, 200})->Unit(benchmark::kMillisecond);

}  // namespace
