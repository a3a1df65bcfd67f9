#pragma once

#include <initializer_list>

#include "state/save/SaveStore.h"
#include "tests/battle/lane/LaneFixture.h"

// A lane battle over a stored save whose formation holds cards of the given kinds (in that
// order of slots), started as the player sees it: after the ready banner.
class LaneCoreFixture : public LaneFixture {
protected:
    struct Save {
        std::initializer_list<UnitKind> formed = {};
        int32_t speedMode = 0;
    };
    static void storeSave(const Save& save) {
        PlayerState state;
        state.resetToFresh(false);
        for (CardData_MEM* card : state.myCardArray_MEM) card->is_Formed = 0;
        int32_t slot = 0;
        for (UnitKind kind : save.formed) {
            state.addToMyCardArray_SumIconDataByKind(static_cast<int32_t>(kind));
            CardData_MEM* card = state.myCardArray_MEM.back();
            card->is_Formed = 1;
            card->idxFormed = slot++;
        }
        state.btSpdMode = save.speedMode;
        SaveStore::saveGameData(state);
    }
    static PlayerState stored() {
        PlayerState state;
        state.resetToFresh(false);
        SaveStore::loadGameData(state);
        return state;
    }
    BattleLayer* startedLane(const Save& save, Lane lane = {}) {
        storeSave(save);
        BattleLayer* battle = openLane(lane);
        if (!battle) return nullptr;
        if (lane.vs) {
            battle->isReady_Both = true;  // as the ready handshake leaves it
            battle->startReadyEnd();
        } else {
            seconds(BattleBaseLayer::kReadySeconds + 0.1f);
        }
        return battle;
    }

    // A unit of a kind put on the field through the battle.
    static UnitSprite* placeUnit(BattleLayer* battle, UnitKind kind, bool mine, int32_t pX, int32_t pY) {
        return battle->addUnitCore(0, kind, pX, pY, 1, 0, 0, 0, 0, mine, false, false, !mine);
    }
    static eng::Vec2 tileAt(const BattleLayer* battle, int32_t pX, int32_t pY) {
        return battle->returnTileWith_pXpY(pX, pY)->getPosition();
    }
    // A point inside a summon icon's touch box (it stands on its bottom centre).
    static eng::Vec2 onIcon(const SummonIconSprite* icon) { return icon->getPosition() + eng::Vec2(0, 76); }

    void drag(eng::Vec2 from, eng::Vec2 over, eng::Vec2 to) {
        backend.touchDown(from);
        frames(1);
        backend.touchMove(over);
        frames(1);
        backend.touchUp(to);
        frames(1);
    }
};
