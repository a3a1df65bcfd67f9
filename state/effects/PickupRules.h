#pragma once

#include <cstdint>
#include <string>

#include "engine/Color3B.h"
#include "state/effects/EffectPicture.h"

// Where a picked-up item's particle flies: gold to the gold counter, food to the BP
// panel, equipment (and anything when the screen lacks the widget) stays where it is.
enum class PickupFlight { ToGoldCounter, ToBpPanel, StayInPlace };

// Kinds 1 to 9999 are food worth BP: the BP panel jumps and heals when they are picked up.
bool isFoodItemKind(int32_t itemKind);
PickupFlight pickupFlightOf(int32_t itemKind, bool hasGoldCounter, bool hasBpPanel);

// A floating text and its colour.
struct FloatingText {
    std::string text;
    eng::Color3B colour;
    bool operator==(const FloatingText&) const = default;

    // The floating-text font: "Font/bf_fhd.fnt" at s on a wide screen, else "Font/bf_hd.fnt" at 2 s.
    static EffectPicture font(bool wide, float s);
    // Start height above the point: (10 u + 20) x s, four times that above a picked-up item.
    static float rise(float s, float u, bool aboveItem);
};

// The floating text of a picked-up item by its ItemEffType: gold "+%dG" (red "%dG" for
// a value below 1), BP "BP +%d" of base amount + bonus (red "BP %d" below 1), any other
// type its name in white.
FloatingText pickupText(int32_t itEffType, int32_t value, int32_t baseAmount, int32_t bonus,
                        const std::string& itemName);

// Sound file of a unit kind's VoiceKind; unknown kinds get the generic sound.
const char* voiceSoundFile(int32_t voiceKind);

// Particle picture of the coin (GameResType 2) or gem (3) fountain; any other type is
// logged and gets the coin picture.
const char* harvestBoomTexture(int32_t gameResType);
