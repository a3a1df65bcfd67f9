#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "app/DialogWindow.h"
#include "battle/party/DogFoodLayer.h"
#include "engine/LabelBase.h"
#include "state/save/SaveStore.h"
#include "tests/battle/BattleFixture.h"

// A party game over a stored save on the 1920 x 1080 screen (screen scale 1), played by real
// touches. The enemies stand still until a test moves them, so steals and dashes happen only
// where a test puts them.
class PartyFixture : public BattleFixture {
protected:
    static void storeSave(const std::function<void(PlayerState&)>& change = {}) {
        PlayerState state;
        state.resetToFresh(false);
        if (change) change(state);
        SaveStore::saveGameData(state);
    }
    static PlayerState stored() {
        PlayerState state;
        state.resetToFresh(false);
        SaveStore::loadGameData(state);
        return state;
    }

    DogFoodLayer* open(int32_t players, int32_t bestRecord = 5) {
        storeSave([&](PlayerState& s) { s.bestRecord_Party = bestRecord; });
        DogFoodLayer* game = DogFoodLayer::create(players);
        if (!game) return nullptr;
        scene->addChild(game);
        frames(1);
        holdEnemies(game);
        return game;
    }
    // Enemies that stand where they are and no dash roll for a long while.
    static void holdEnemies(DogFoodLayer* game) {
        game->sec_DashTimer = -1000;
        for (UnitSprite* enemy : game->enemyUnitArray) enemy->curActState = UnitActState::Stone;
    }
    // Every enemy held far off in the top-right corner, out of the carrying path (a run that a
    // delivery started is stopped).
    static void parkEnemies(DogFoodLayer* game) {
        holdEnemies(game);
        for (UnitSprite* enemy : game->enemyUnitArray) enemy->setPosition(1900, 1000);
    }

    static eng::Vec2 item(const DogFoodLayer* game) { return game->carryItemArr.at(0)->getPosition(); }
    static eng::Vec2 moai(const DogFoodLayer* game) { return game->moaiUnit->getPosition(); }

    // A drag by one finger in steps of at most 40 points (slow enough for no steal), ending with
    // the release at `to`.
    void carry(eng::Vec2 from, eng::Vec2 to, int id = 0) {
        backend.touchDown(from, id);
        frames(1);
        const eng::Vec2 d = to - from;
        const int steps = std::max(1, static_cast<int>(d.length() / 40.0f) + 1);
        for (int i = 1; i <= steps; ++i) {
            backend.touchMove(from + d * (static_cast<float>(i) / static_cast<float>(steps)), id);
            frames(7);  // past the 0.1 s speed sample
        }
        backend.touchUp(to, id);
        frames(1);
    }
    // The turn item carried to the Moai and released on it.
    void deliver(DogFoodLayer* game) {
        parkEnemies(game);
        carry(item(game), moai(game));
    }
    // The turn item dropped in an empty place: a failed release.
    void failRelease(DogFoodLayer* game) { failReleaseAt(game, eng::Vec2(0, 250)); }
    // The same, dropped `by` away from where it was lifted.
    void failReleaseAt(DogFoodLayer* game, eng::Vec2 by) {
        parkEnemies(game);
        const eng::Vec2 from = item(game);
        carry(from, from + by);
    }

    // Whether a text window or label under the node shows a text holding the fragment.
    static bool shows(const eng::Node* node, const std::string& fragment) {
        if (const auto* w = dynamic_cast<const DialogWindow*>(node)) {
            if (w->getText().find(fragment) != std::string::npos) return true;
        }
        if (const auto* l = dynamic_cast<const eng::LabelBase*>(node)) {
            if (l->getString().find(fragment) != std::string::npos) return true;
        }
        for (const eng::Node* child : node->getChildren()) {
            if (shows(child, fragment)) return true;
        }
        return false;
    }
    bool called(const std::string& fragment) const {
        for (const std::string& c : scripted.calls()) {
            if (c.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
};
