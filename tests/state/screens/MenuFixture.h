#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/DialogWindow.h"
#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "state/screens/MainMenu.h"
#include "state/save/SaveByteCode.h"
#include "state/save/SaveStore.h"
#include "state/screens/Title.h"
#include "state/screens/VerNotiLayer.h"
#include "tests/app/ScreenFixture.h"
#include "tests/engine/TempFolder.h"

// The scenes the menu leads to, recorded: each factory writes its call and returns an empty
// scene (or null while `missing` is set, as an unbuilt screen does).
struct RecordedScenes {
    static inline std::vector<std::string> calls;
    static inline eng::Scene* last = nullptr;
    static inline SaveLayer* shopOwner = nullptr;
    static inline bool missing = false;

    static eng::Scene* made(std::string call) {
        calls.push_back(std::move(call));
        last = missing ? nullptr : eng::Scene::create();
        return last;
    }
    static void install() {
        calls.clear();
        last = nullptr;
        shopOwner = nullptr;
        missing = false;
        SceneRegistry::set<SceneTarget::Prologue>([] { return made("EventLayer"); });
        SceneRegistry::set<SceneTarget::RegionMap>([] { return made("StageSelectLayer"); });
        SceneRegistry::set<SceneTarget::UnitBook>([] { return made("UnitBookLayer"); });
        SceneRegistry::set<SceneTarget::BattleReady>([](bool vs, bool infinite) {
            return made("BattleReadyLayer(" + std::to_string(vs) + "," + std::to_string(infinite) + ")");
        });
        SceneRegistry::set<SceneTarget::PartyGame>(
            [](int players) { return made("DogFoodLayer(" + std::to_string(players) + ")"); });
        SceneRegistry::set<SceneTarget::CashShop>([](SaveLayer* owner) {
            shopOwner = owner;
            return made("CashShopScene");
        });
    }
};

// A 1920 x 1080 stage with a settings store in a fresh folder, playable title music and
// button sound, a scripted host and the recorded target scenes.
class MenuFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        eng::SettingsStore::instance().resetInMemory();
        ASSERT_TRUE(eng::SettingsStore::instance().open(folder.path()));
        writeFile(Title::kMusic, "music");
        writeFile(MainMenu::kSound, "sound");
        RecordedScenes::install();
    }

    // Stores a fresh state changed by `change`.
    static void storeSave(const std::function<void(PlayerState&)>& change = {}) {
        PlayerState state;
        state.resetToFresh(false);
        if (change) change(state);
        SaveStore::saveGameData(state);
    }
    // A fresh save whose gems were changed after its check values were written.
    static void storeTamperedSave() {
        PlayerState state;
        state.resetToFresh(false);
        state.refreshMixData();
        state.rs_Gem = 99999;
        std::vector<uint8_t> blob;
        SaveByteCode::write(state, blob);
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setIntegerForKey(SaveStore::kLengthKey, static_cast<int32_t>(blob.size()));
        store.setDataForKey(SaveStore::kDataKey, blob.data(), blob.size());
    }
    static PlayerState stored() {
        PlayerState state;
        state.resetToFresh(false);
        SaveStore::loadGameData(state);
        return state;
    }

    // The screen layer of the running scene, once the scene is on stage.
    template <class Screen>
    Screen* running() {
        eng::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (eng::Node* child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
        }
        return nullptr;
    }
    void finishTransition() {
        for (int i = 0; i < 600 && director()->isInTransition(); ++i) frames(1);
    }
    MainMenu* openMenu() {
        finishTransition();
        director()->replaceScene(MainMenu::createScene());
        frames(1);
        return running<MainMenu>();
    }
    Title* openTitle() {
        finishTransition();
        director()->replaceScene(Title::createScene());
        frames(1);
        return running<Title>();
    }
    // A tap at the button's position, delivered in the next frame.
    void tap(const SpineButton* button) {
        backend.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        frames(1);
    }
    void tapAt(eng::Vec2 at) {
        backend.tap(at);
        frames(1);
    }
    void back() {
        backend.pressBack();
        frames(1);
    }
    unsigned hostCalls(const std::string& prefix) const {
        unsigned n = 0;
        for (const std::string& call : scripted.calls()) n += call.rfind(prefix, 0) == 0;
        return n;
    }
    unsigned musicStarts() { return backend.audio().playCount((root / Title::kMusic).string()); }
    unsigned buttonSounds() { return backend.audio().playCount((root / MainMenu::kSound).string()); }
    bool musicPlaying() { return backend.audio().isMusicPlaying(); }

    TempFolder folder;
};
