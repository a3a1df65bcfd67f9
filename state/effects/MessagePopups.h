#pragma once

#include "state/effects/EffectStage.h"
#include "state/effects/MessagePopup.h"

// The short messages shown when a request cannot go on, and the interstitial ad chance
// of the player state's counters.
class MessagePopups {
public:
    explicit MessagePopups(const EffectStage& stage) : stage_(stage) {}

    void viewMsg_UpdateToNewestVersion();
    void view_WifiConnection_Off();
    void view_HaveToLoginGPGS();
    void view_NeedMoreGems();
    // A save that was not written: why, in the player's language, for 3 s, below the
    // loading picture that a change of screen shows. Returns the message node (null when
    // it could not be made).
    eng::Node* view_SaveFailed(eng::SettingsStore::Problem problem);
    // One ad chance: counts and saves, or shows the "gameover" ad when it is due and ready
    // (then caches the next, restarts the counter and saves). A missing ad service or an
    // unready placement changes nothing.
    void displayAd();

private:
    // At the centre of the screen, raised by `rise` (scaled to the screen; below when negative).
    eng::Node* showTimed(const TimedMessage& message, float rise = 0);

    EffectStage stage_;
};
