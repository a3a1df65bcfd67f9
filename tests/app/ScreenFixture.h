#pragma once

#include <string>
#include <vector>

#include "app/BaseLayer.h"
#include "app/standins/StandInTables.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"
#include "tests/engine/MediaFixture.h"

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
    void setLanguage(LangType lang) { setLanguageType(lang); }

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

// A media fixture (fresh Director, headless backend, empty caches, log captured) with a
// scripted host installed, the game's stand-in tables, and a chosen visible size.
class ScreenFixture : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        StandInTables::install();
        start({1920, 1080});
    }
    void TearDown() override {
        eng::StandIns::uninstall();
        MediaFixture::TearDown();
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

    // A probe screen on stage.
    ProbeScreen* addScreen() {
        ProbeScreen* screen = ProbeScreen::create();
        scene->addChild(screen);
        return screen;
    }
    void seconds(float s) { backend.advanceFrames(static_cast<unsigned>(s * 60.0f + 0.5f)); }

    host::ScriptedHost scripted;
};
