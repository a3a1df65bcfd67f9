#pragma once

#include <functional>

#include "engine/Sprite.h"
#include "tests/units/UnitsFixture.h"
#include "units/screens/FusionLayer.h"
#include "units/widgets/FusionSlotSprite.h"

// The units fixture with the real fusion screen opened from a save in which fusion is open, and
// the points a finger uses on it.
class FusionFixture : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        for (const char* sound : {FusionLayer::kMusic, "Sound/melting.mp3", "Sound/eff_expup.mp3"}) {
            writeFile(sound, "sound");
        }
    }

    // A save of a fresh game with fusion open, changed by `change`; the screen made from it.
    FusionLayer* openFusion(const std::function<void(PlayerState&)>& change = {}) {
        eng::SettingsStore::instance().resetInMemory();
        storeSave([&](PlayerState& s) {
            s.curBtType = 1;
            s.isOpenFusionMenu = 1;
            if (change) change(s);
        });
        finishTransition();
        director()->replaceScene(FusionLayer::createScene());
        frames(1);
        return running<FusionLayer>();
    }
    static SummonIconSprite* pageIconAt(const FusionLayer* screen, std::size_t i) {
        return screen->curPage_SumIcon_Arr.at(i);
    }
    // Inside the tray's drop area, clear of the ready icons' own hit areas' edges.
    static eng::Vec2 trayPoint(const FusionLayer* screen) {
        return screen->fusionSlot->getPosition() + eng::Vec2(240, 90) * screen->getScreenScale();
    }
    static eng::Vec2 fusionButtonPoint(const FusionLayer* screen) {
        const FusionSlotSprite* tray = screen->fusionSlot;
        return tray->getPosition() + tray->fusionBtn->getPosition() + eng::Vec2(116, 76) * screen->getScreenScale();
    }
    // Ready icon i of the tray, as a point in the screen.
    static eng::Vec2 readyIconPoint(const FusionLayer* screen, std::size_t i) {
        const FusionSlotSprite* tray = screen->fusionSlot;
        return tray->getPosition() + tray->readyArr.at(i)->getPosition() + eng::Vec2(0, 60) * screen->getScreenScale();
    }
    // Page icon i carried into the tray.
    void dropIntoTray(const FusionLayer* screen, std::size_t i) {
        drag(onIcon(pageIconAt(screen, i)), trayPoint(screen), 8);
    }
    // The cards of the tray's ready icons in order.
    static std::vector<const CardData_MEM*> readyCards(const FusionLayer* screen) {
        std::vector<const CardData_MEM*> cards;
        for (const SummonIconSprite* icon : screen->fusionSlot->readyArr) cards.push_back(icon->cardMEM.get());
        return cards;
    }
    // The page icons showing the ready-for-fusion cover, by page index.
    static std::vector<std::size_t> coveredIcons(const FusionLayer* screen) {
        std::vector<std::size_t> covered;
        for (std::size_t i = 0; i < screen->curPage_SumIcon_Arr.size(); ++i) {
            if (screen->curPage_SumIcon_Arr.at(i)->spr_FusionMark->isVisible()) covered.push_back(i);
        }
        return covered;
    }
};
