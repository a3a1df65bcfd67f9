/*
 * Picks a damage number's atlas by side and width class, and its timing by battle type. The style
 * points at the strings below instead of copying them, so they need static lifetime.
 */
#include "state/effects/DamageNumberRules.h"

#include "content/enums/BtType.h"

namespace {

const std::string kWidePartyAtlas = "UI/ImgFont/damageFont_b-ipadhd.png";
const std::string kWideAtlas = "UI/ImgFont/damageFont-ipadhd.png";
const std::string kPartyAtlas = "UI/ImgFont/damageFont_b-hd.png";
const std::string kAtlas = "UI/ImgFont/damageFont-hd.png";

}  // namespace

DamageNumberStyle DamageNumberStyle::of(bool isParty, bool wide, float s, int32_t curBtType) {
    DamageNumberStyle style;
    if (wide) {
        style.atlas = isParty ? &kWidePartyAtlas : &kWideAtlas;
        style.cellWidth = 64;
        style.cellHeight = 80;
        style.scale = s;
    } else {
        style.atlas = isParty ? &kPartyAtlas : &kAtlas;
        style.cellWidth = 32;
        style.cellHeight = 40;
        // Half-size cells at double scale keep the drawn size: 32 x 2s equals 64 x s.
        style.scale = 2.0f * s;
    }
    const bool duel = curBtType == toInt(BtType::Duel);
    style.jumpTime = duel ? 0.4f : 0.2f;
    style.fadeTime = duel ? 1.6f : 0.4f;
    return style;
}

// With s 1, u 0 gives 64 and u 0.5 gives 64 x 1.75 = 112.
float DamageNumberStyle::jumpHeight(float s, float u) { return 64.0f * s * (1.0f + 1.5f * u); }
