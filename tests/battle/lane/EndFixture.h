#pragma once

#include <string>

#include "campaign/StageSprite.h"
#include "state/save/SaveStore.h"
#include "tests/battle/lane/LaneFixture.h"

// A lane battle with its stage and its grid, the way the battle's end finds it, and the
// scenes its end can lead to recorded.
class EndFixture : public LaneFixture {
protected:
    void SetUp() override {
        LaneFixture::SetUp();
        SceneRegistry::set<SceneTarget::RegionMap>([] {
            madeScenes.push_back("StageSelectLayer");
            return eng::Scene::create();
        });
        SceneRegistry::set<SceneTarget::GameOver>([](bool infinite) {
            madeScenes.push_back("GameOverScene(" + std::to_string(infinite) + ")");
            return eng::Scene::create();
        });
    }

    // The battle on stage with its stage definition and its 45 tiles, sound effects on.
    BattleLayer* fieldLane(Lane lane = {}) {
        BattleLayer* battle = openLane(lane);
        if (!battle) return nullptr;
        battle->isEffOn = 1;
        battle->curBtType = static_cast<int32_t>(BtType::Lane);
        if (!battle->curStageSpr) battle->settingStageSprite(battle->isInfinite, false);
        if (battle->tileArray.empty()) battle->drawBGTile(true);
        return battle;
    }
    // A unit of a side standing on a tile, able to be hit.
    UnitSprite* unitOn(BattleLayer* battle, bool isParty, int32_t pX, int32_t pY, UnitKind kind = UnitKind::Soldier) {
        UnitSprite* unit =
            UnitSprite::create(false, nullptr, 1, LangType::English, BtType::Lane, battle, 0, kind, 0, 0, isParty, false, false);
        battle->engageUnit(unit, pX, pY, true);
        unit->creatingComplete();
        return unit;
    }
    // The next button is not there just before `t` seconds from now, and is just after.
    void expectNextButtonAfter(const BattleLayer* battle, float t) {
        seconds(t - 0.05f);
        EXPECT_EQ(battle->menuGoNext, nullptr);
        seconds(0.1f);
        EXPECT_NE(battle->menuGoNext, nullptr);
    }
    // The stored state, as the next screen reads it.
    static PlayerState stored() {
        PlayerState state;
        state.resetToFresh(false);
        SaveStore::loadGameData(state);
        return state;
    }
    bool hostWasCalled(const std::string& call) const {
        for (const std::string& c : scripted.calls()) {
            if (c == call) return true;
        }
        return false;
    }
};
