#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "actors/ActorsServices.h"
#include "app/DialogWindow.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/EventLayer.h"
#include "campaign/StageConfirmLayer.h"
#include "campaign/StageSelectLayer.h"
#include "campaign/StageSprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/services/DeviceLanguage.h"
#include "tests/state/screens/MenuFixture.h"

// The menu fixture with the campaign's own screens and the actors' face units registered
// (the battle-ready screen stays recorded), an English device, playable sounds and music of
// the campaign, and region maps whose stage slots can be written.
class CampaignFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        DeviceLanguage::setCode("en_US.UTF-8");
        registerActorsServices();
        registerCampaignScenes();
        for (const char* sound : {StageSelectLayer::kTapSound, StageSelectLayer::kBackSound,
                                  StageSelectLayer::kReviewSound, StageSelectLayer::kBannerSound,
                                  StageSprite::kChosenSound, EventLayer::kMusic, "Sound/bgm_desert.mp3",
                                  "Sound/bgm_city.mp3", "Sound/bgm_dungeon.mp3", "Sound/bgm_factory.mp3"}) {
            writeFile(sound, "sound");
        }
    }
    void TearDown() override {
        DeviceLanguage::setCode("");
        MenuFixture::TearDown();
    }

    // A map skeleton of the region whose slot "no_%02d" of stage n sits on a bone at slots[n].
    void writeRegionMap(int region, const std::vector<eng::Vec2>& slots) {
        std::string bones = R"({"name": "root"})";
        std::string slotList;
        std::string skin;
        for (std::size_t n = 0; n < slots.size(); ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "no_%02zu", n);
            bones += ", {\"name\": \"" + std::string(name) + "\", \"parent\": \"root\", \"x\": " +
                     std::to_string(slots[n].x) + ", \"y\": " + std::to_string(slots[n].y) + "}";
            if (n) {
                slotList += ", ";
                skin += ", ";
            }
            slotList += "{\"name\": \"" + std::string(name) + "\", \"bone\": \"" + name + "\", \"attachment\": \"dot\"}";
            skin += "\"" + std::string(name) + "\": {\"dot\": {\"width\": 8, \"height\": 8}}";
        }
        const std::string json = "{\"skeleton\": {\"width\": 1920, \"height\": 1080}, \"bones\": [" + bones +
                                 "], \"slots\": [" + slotList + "], \"skins\": {\"default\": {" + skin +
                                 "}}, \"animations\": {}}";
        const std::string atlas = "\nmap.png\nsize: 16,16\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
                                  "dot\n  rotate: false\n  xy: 0, 0\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n"
                                  "  index: -1\n";
        char stem[48];
        std::snprintf(stem, sizeof stem, "ObbImg2/Map/spn_reg_%02d", region);
        writeFile(std::string(stem) + ".json", json);
        writeFile(std::string(stem) + ".atlas", atlas);
    }
    // Ten slots in two rows, 300 points apart, around the map's origin.
    static std::vector<eng::Vec2> twoRows() {
        std::vector<eng::Vec2> slots;
        for (int n = 0; n < 10; ++n) slots.push_back({-600.0f + 300.0f * (n % 5), n < 5 ? 150.0f : -150.0f});
        return slots;
    }

    // A new scene of the screen, made as the main menu makes it, on stage.
    template <class Screen>
    Screen* open() {
        finishTransition();
        director()->replaceScene(Screen::createScene());
        frames(1);
        return running<Screen>();
    }
    StageSelectLayer* openMap() { return open<StageSelectLayer>(); }
    EventLayer* openPrologue() { return open<EventLayer>(); }
    // The screen point of a card.
    static eng::Vec2 cardAt(const StageSelectLayer* map, int stageNo) {
        const StageSprite* card = map->getStageSprArr().at(static_cast<std::size_t>(stageNo));
        return card->getPosition() + map->getMapSpn()->getPosition();
    }
    unsigned plays(const std::string& file) { return backend.audio().playCount((root / file).string()); }
    std::string musicFile() {
        const std::string& path = backend.audio().musicPath();
        const std::string prefix = root.string() + "/";
        return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    }
};
