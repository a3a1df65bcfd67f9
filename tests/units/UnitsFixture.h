#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actors/summon/SummonIconSprite.h"
#include "app/SpineButton.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "tests/campaign/CampaignFixture.h"
#include "units/UnitsRegistration.h"
#include "units/screens/BattleReadyLayer.h"
#include "units/screens/BattleScene.h"
#include "units/widgets/CardSprite.h"

// The battles a battle-ready screen starts, recorded: each call's arguments, and a bare progress
// screen standing in for the battle layer (null while `missing` is set, as an unbuilt battle).
struct RecordedBattles {
    struct Call {
        std::string slot;
        BattleReadyLayer* owner;
        bool isVS, isDummyVS, isInfinite;
    };
    static inline std::vector<Call> calls;
    static inline bool missing = false;

    static SaveLayer* made(std::string slot, BattleReadyLayer* owner, bool vs, bool dummy, bool infinite) {
        calls.push_back({std::move(slot), owner, vs, dummy, infinite});
        return missing ? nullptr : SaveLayer::create();
    }
    static void install() {
        calls.clear();
        missing = false;
        SceneRegistry::set<SceneTarget::StageBattle>([](BattleReadyLayer* o, bool vs, bool d, bool inf) {
            return made("BattleLayer", o, vs, d, inf);
        });
        SceneRegistry::set<SceneTarget::Duel>(
            [](BattleReadyLayer* o, bool vs, bool d, bool inf) { return made("DuelLayer", o, vs, d, inf); });
    }
};

// The campaign fixture with the real battle-ready screen, recorded battles and the other
// targets still recorded (RecordedScenes), and helpers that touch the screen as a finger does.
class UnitsFixture : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        registerUnitsScenes();
        RecordedBattles::install();
        for (const char* sound : {MenuLayer::kTabSound, MenuLayer::kPageSound, MenuLayer::kBannerSound,
                                  BattleReadyLayer::kMusic, BattleReadyLayer::kVersusMusic,
                                  BattleReadyLayer::kBattleInSound}) {
            writeFile(sound, "sound");
        }
    }

    // A save of a fresh game changed by `change`, the screen made from it and on stage.
    BattleReadyLayer* openReady(bool isVS, bool isInfinite, const std::function<void(PlayerState&)>& change = {}) {
        eng::SettingsStore::instance().resetInMemory();
        storeSave([&](PlayerState& s) {
            s.curBtType = 1;
            if (change) change(s);
        });
        finishTransition();
        director()->replaceScene(BattleReadyLayer::createScene(isVS, isInfinite));
        frames(1);
        return running<BattleReadyLayer>();
    }
    // Appends `count` more cards of kinds cycling through the first ten collectable kinds.
    static void addCards(PlayerState& s, int count) {
        for (int i = 0; i < count; ++i) s.addToMyCardArray_SumIconDataByKind(i % 10);
    }
    // Forms the cards at these collection indices, in slot order.
    static void form(PlayerState& s, std::initializer_list<int> indices) {
        int slot = 0;
        for (int i : indices) {
            CardData_MEM* card = s.myCardArray_MEM.at(static_cast<std::size_t>(i));
            card->is_Formed = 1;
            card->idxFormed = slot++;
        }
    }

    // A finger pressed at `from`, moved to `to` in `steps` events (one a frame) and lifted there.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 4) {
        backend.touchDown(from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            backend.touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            frames(1);
        }
        backend.touchUp(to);
        frames(1);
    }
    // A point well inside an icon (it stands on its bottom centre).
    static eng::Vec2 onIcon(const SummonIconSprite* icon) { return icon->getPosition() + eng::Vec2(0, 60); }
    static eng::Vec2 slotPoint(const BattleReadyLayer* screen, int slot) {
        return screen->sel_SumIcon_Pos + eng::Vec2(0, -152.0f * static_cast<float>(slot) + 60);
    }
    // Page icon i of the screen.
    static SummonIconSprite* pageIcon(const BattleReadyLayer* screen, std::size_t i) {
        return screen->curPage_SumIcon_Arr.at(i);
    }
    // The slots of the formed cards by collection index (-1: not formed).
    static std::vector<int> slotsOf(const PlayerState& s) {
        std::vector<int> slots;
        for (const CardData_MEM* card : s.myCardArray_MEM) slots.push_back(card->is_Formed ? card->idxFormed : -1);
        return slots;
    }
    // Taps a skeleton button and waits out its re-arm delay.
    void press(const SpineButton* button) {
        tap(button);
        seconds(1.6f);
    }
};
