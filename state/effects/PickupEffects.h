#pragma once

#include <cstdint>
#include <string>

#include "state/effects/EffectStage.h"
#include "state/effects/PickupRules.h"

// What the player gains and what a unit says: the flight of a picked-up item, floating
// texts, the coin fountain, the reward popup and the voices of unit kinds. They change no
// player data; callers add the gold, gems or BP themselves.
class PickupEffects {
public:
    explicit PickupEffects(const EffectStage& stage) : stage_(stage) {}

    // Gold (kind 0) flies to the gold counter, food (1..9999) to the BP panel, which jumps
    // and heals; equipment, or anything the screen has no widget for, stays at pos.
    void viewItemGetEff_Pos(int32_t itemKind, eng::Vec2 pos);
    // The healing burst alone, silent.
    void viewHealCurBPEff_Pos2(eng::Vec2 pos);
    // The floating amount or name of a picked-up item (pickupText) above its position.
    void viewItemNameGetted(eng::Vec2 itemPosition, const FloatingText& text);
    // Floating white text at a point.
    void viewString(const std::string& text, eng::Vec2 pos);
    void runSoundEff_VoiceKind(int32_t voiceKind);
    // Coin (GameResType 2) or gem (3) fountain.
    void viewHarvestBoomEff(int32_t gameResType, eng::Vec2 pos);
    // Picture, caption and amount jump up, hold and fade; offset shifts the popup sideways.
    void viewGetReward(int32_t gameResType, int32_t amount, int xOffset);

private:
    void addFloatingText(const FloatingText& text, eng::Vec2 at);

    EffectStage stage_;
};
