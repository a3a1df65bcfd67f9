#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BaseLayer.h"
#include "engine/BitmapFont.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LogCapture.h"
#include "engine/ResourceRegistry.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/headless/HeadlessBackend.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"

// The children of a node at one z.
inline std::vector<eng::Node*> childrenAtZ(const eng::Node* parent, int z) {
    std::vector<eng::Node*> found;
    for (eng::Node* child : parent->getChildren()) {
        if (child->getLocalZOrder() == z) found.push_back(child);
    }
    return found;
}

// A screen on the screen base that records the popup's answers and closes it as screens do.
class ProbeScreen final : public BaseLayer {
public:
    static ProbeScreen* create() { return eng::createAutoreleased<ProbeScreen>(); }
    void clickPopupYes(eng::Ref* sender) override { answer("yes", sender); }
    void clickPopupNo(eng::Ref* sender) override { answer("no", sender); }
    void setLanguage(LangType lang) { languageType = lang; }

    std::vector<std::string> answers;  // "yes 3", "no 1"
    eng::Ref* lastSender = nullptr;

private:
    void answer(const char* which, eng::Ref* sender) {
        answers.push_back(std::string(which) + " " + std::to_string(curPopUpType));
        lastSender = sender;
        closePopup();
    }
};

// A base screen that keeps the base's own popup answers.
class PlainScreen final : public BaseLayer {
public:
    static PlainScreen* create() { return eng::createAutoreleased<PlainScreen>(); }
};

// A fresh Director at a visible size with a headless backend, clean media caches, a scripted
// host and the log captured.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override { start({1920, 1080}); }
    void TearDown() override {
        director()->reset();
        clearMedia();
        host::Platform::uninstall();
    }

    // Restarts at another visible size with an empty running scene.
    void start(eng::Size size) {
        director()->reset();
        clearMedia();
        director()->setVisibleSize(size);
        host::Platform::install(&scripted, &scripted, &scripted.ads, &scripted.rating);
        scene = eng::Scene::create();
        director()->runWithScene(scene);
        backend.advanceFrame();
        log->clear();
    }
    static void clearMedia() {
        eng::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::BitmapFont::clearCache();
        eng::ResourceRegistry::getInstance().reset();
        eng::AudioEngine::getInstance()->reset();
        eng::FileUtils::getInstance().reset();
        eng::Director::getInstance()->setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }

    // A probe screen on stage.
    ProbeScreen* addScreen() {
        ProbeScreen* screen = ProbeScreen::create();
        scene->addChild(screen);
        return screen;
    }
    void seconds(float s) { backend.advanceFrames(static_cast<unsigned>(s * 60.0f + 0.5f)); }
    std::size_t logLines(const std::string& fragment) const {
        std::size_t n = 0;
        for (const std::string& line : log->lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    eng::HeadlessBackend backend;
    eng::LogCapture* log = &backend.captureLog();
    host::ScriptedHost scripted;
    eng::Scene* scene = nullptr;
};
