#pragma once

#include "battle/lane/BattleLayer.h"
#include "tests/battle/BattleFixture.h"

// A lane battle on stage over a recorded battle-ready screen: a campaign stage, an infinite
// run or a versus battle, as the battle-ready screen creates them.
class LaneFixture : public BattleFixture {
protected:
    struct Lane {
        bool vs = false;
        bool dummy = false;
        bool infinite = false;
    };
    BattleLayer* openLane() { return openLane(Lane{}); }
    BattleLayer* openLane(Lane lane) {
        BattleLayer* battle = BattleLayer::create(&link, lane.vs, lane.dummy, lane.infinite);
        if (!battle) return nullptr;
        scene->addChild(battle);
        frames(1);
        return battle;
    }
    // Runs the frames of that many seconds of the manual clock.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    FakeReadyScreen link;
};
