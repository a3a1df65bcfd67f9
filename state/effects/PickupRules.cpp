/*
 * Chooses how a pickup is presented without touching the screen: where its particle flies, what
 * text floats above it in which colour, and which sound or picture goes with it. Each function
 * works from its arguments and the constant tables alone, so no order of calls matters. A value
 * outside the known range gets a default rather than an error.
 */
#include "state/effects/PickupRules.h"

#include <cinttypes>
#include <cstdio>

#include "app/AppTypes.h"
#include "content/enums/GameResType.h"
#include "content/enums/ItemKind.h"
#include "engine/Log.h"

namespace {

constexpr int32_t kLastFoodItemKind = 9999;

constexpr eng::Color3B kGoldGain{255, 212, 64};
constexpr eng::Color3B kBpGain{202, 247, 137};
constexpr eng::Color3B kLoss{255, 10, 10};
constexpr eng::Color3B kWhite{255, 255, 255};

// Sounds by VoiceKind 1..9; 0 and every other value play the generic sound.
constexpr const char* kVoiceSounds[] = {
    "Sound/eff_monadd.mp3",       // 0 and any other
    "Sound/eff_set.mp3",          // 1
    "Sound/voice_zombie.mp3",     // 2
    "Sound/voice_zombieang.mp3",  // 3
    "Sound/voice_soldier.mp3",    // 4
    "Sound/voice_elf.mp3",        // 5
    "Sound/voice_moai.mp3",       // 6
    "Sound/voice_skell.mp3",      // 7
    "Sound/voice_west.mp3",       // 8
    "Sound/eff_dung1.mp3",        // 9
};
constexpr int32_t kVoiceKindCount = sizeof(kVoiceSounds) / sizeof(kVoiceSounds[0]);

// The format must hold exactly one PRId64 conversion, because n is always passed as 64 bits. Text
// beyond 31 characters would be cut off.
std::string formatted(const char* format, int64_t n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

}  // namespace

bool isFoodItemKind(int32_t itemKind) { return itemKind > toInt(ItemKind::Gold) && itemKind <= kLastFoodItemKind; }

// A kind flies only if the screen has its widget. Gold without a counter does not slip into the
// food case, since food starts above the gold kind; it stays in place.
PickupFlight pickupFlightOf(int32_t itemKind, bool hasGoldCounter, bool hasBpPanel) {
    if (itemKind == toInt(ItemKind::Gold) && hasGoldCounter) return PickupFlight::ToGoldCounter;
    if (isFoodItemKind(itemKind) && hasBpPanel) return PickupFlight::ToBpPanel;
    return PickupFlight::StayInPlace;
}

EffectPicture FloatingText::font(bool wide, float s) {
    return wide ? EffectPicture{"Font/bf_fhd.fnt", s} : EffectPicture{"Font/bf_hd.fnt", 2.0f * s};
}

float FloatingText::rise(float s, float u, bool aboveItem) {
    // With s = 1 and u = 1 this gives 30, or 120 above an item.
    return (10.0f * u + 20.0f) * s * (aboveItem ? 4.0f : 1.0f);
}

FloatingText pickupText(int32_t itEffType, int32_t value, int32_t baseAmount, int32_t bonus,
                        const std::string& itemName) {
    if (itEffType == EffGold) {
        if (value >= 1) return {formatted("+%" PRId64 "G", value), kGoldGain};
        // The minus sign comes from the number itself: -5 shows "-5G", and 0 shows a red "0G".
        return {formatted("%" PRId64 "G", value), kLoss};
    }
    if (itEffType == EffBP) {
        // Widened before adding, so a large amount plus its bonus cannot overflow 32 bits.
        const int64_t bp = int64_t{baseAmount} + bonus;
        if (bp >= 1) return {formatted("BP +%" PRId64, bp), kBpGain};
        return {formatted("BP %" PRId64, bp), kLoss};
    }
    return {itemName, kWhite};
}

const char* voiceSoundFile(int32_t voiceKind) {
    // Both ends are checked before indexing, so -1 and 10 both get entry 0.
    return voiceKind > 0 && voiceKind < kVoiceKindCount ? kVoiceSounds[voiceKind] : kVoiceSounds[0];
}

const char* harvestBoomTexture(int32_t gameResType) {
    if (gameResType == toInt(GameResType::Gems)) return "Effect/Particle/cost_gem-hd.png";
    if (gameResType != toInt(GameResType::Gold)) eng::log("BattleLayer_viewHarvestBoomEff: 내 type 범위에러 발생");
    return "Effect/Particle/cost_gold-hd.png";
}
