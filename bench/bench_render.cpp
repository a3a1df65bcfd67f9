// Layer: desktop. Cost of one frame drawn by the SDL renderer (software renderer, offscreen
// driver) into a window of 1280x720 or 1920x1080 over a 1920x1080 world: a scene of 1,000
// sprites and 200 labels, and the main menu; the scene also through the headless renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/standins/StandInTables.h"
#include "desktop/GameRegistration.h"
#include "desktop/SdlLibraries.h"
#include "desktop/SdlRenderer.h"
#include "desktop/SdlTextMetrics.h"
#include "desktop/SdlWindow.h"
#include "desktop/SystemFont.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessBackend.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"
#include "state/screens/MainMenu.h"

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
// and some additive, and labels in rows.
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

// Runs `scene()` in an offscreen window of the given width (16:9) over the 1920x1080 world,
// lets it settle for `settleFrames`, then times one frame an iteration, shown in the window.
void timeFrames(benchmark::State& state, int windowWidth, int settleFrames, const std::function<Scene*()>& scene) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlLibraries sdl;
    SdlWindow window;
    if (!sdl.ok() || !window.open("bench", kScreen, Size(windowWidth, windowWidth * 9 / 16))) {
        state.SkipWithError("no SDL window");
        return;
    }
    SdlRenderer renderer(window.renderer(), SystemFont::path());
    SdlTextMetrics metrics(renderer.fonts());
    TextMetrics::install(&metrics);
    Director* director = Director::getInstance();
    director->reset();
    director->setVisibleSize(kScreen);
    director->setRenderer(&renderer);
    director->runWithScene(scene());
    for (int i = 0; i < settleFrames; ++i) {  // pictures and text decoded once
        director->mainLoop(1.0f / 60);
        window.present();
    }
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        window.present();
    }
    director->reset();
    director->setRenderer(nullptr);
    TextMetrics::install(nullptr);
}

void BM_DesktopFrame(benchmark::State& state) {
    const std::string picture = fixturePicture();
    timeFrames(state, static_cast<int>(state.range(2)), 1, [&] {
        Scene* scene = Scene::create();
        buildTree(scene, picture, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        return scene;
    });
}
// The whole screen, then its sprites alone and its labels alone.
BENCHMARK(BM_DesktopFrame)
    ->ArgNames({"sprites", "labels", "window"})
    ->ArgsProduct({{1000}, {200}, {1280, 1920}})
    ->ArgsProduct({{1000}, {0}, {1280, 1920}})
    ->ArgsProduct({{0}, {200}, {1280, 1920}})
    ->Unit(benchmark::kMillisecond);

// The main menu of a fresh game (the party set) through the game's stand-ins, once its
// entrance has played.
void BM_DesktopMainMenu(benchmark::State& state) {
    SettingsStore::instance().resetInMemory();
    host::ScriptedHost host;
    host::Platform::install(&host, &host, &host.ads, &host.rating);
    registerGame();
    StandInTables::install();
    timeFrames(state, static_cast<int>(state.range(0)), 180, [] { return MainMenu::createScene(); });
    host::Platform::uninstall();
    StandIns::uninstall();
    SettingsStore::instance().resetInMemory();
}
BENCHMARK(BM_DesktopMainMenu)->ArgNames({"window"})->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    director->setVisibleSize(kScreen);
    HeadlessBackend backend;
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    buildTree(scene, fixturePicture(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    backend.advanceFrame();
    for (auto _ : state) backend.advanceFrame();
    director->reset();
}
BENCHMARK(BM_HeadlessFrame)->ArgNames({"sprites", "labels"})->Args({1000, 200})->Unit(benchmark::kMillisecond);

}  // namespace
