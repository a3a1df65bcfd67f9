#pragma once

#include "battle/duel/DuelLayer.h"
#include "tests/battle/BattleFixture.h"

// A duel on stage over a recorded battle-ready screen, as the duel's battle-ready screen makes it,
// with touches on its own buttons.
class DuelFixture : public BattleFixture {
protected:
    DuelLayer* openDuel() {
        DuelLayer* duel = DuelLayer::create(&link, false, false, true);
        if (!duel) return nullptr;
        scene->addChild(duel);
        frames(1);
        return duel;
    }
    // The duel once its ready banner is over.
    DuelLayer* startedDuel() {
        DuelLayer* duel = openDuel();
        if (duel) seconds(BattleBaseLayer::kReadySeconds + 0.1f);
        return duel;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    FakeReadyScreen link;
};
