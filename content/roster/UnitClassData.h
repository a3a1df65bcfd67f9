#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/AppTypes.h"
#include "content/enums/AppearType.h"
#include "content/enums/PriceType.h"
#include "content/enums/StatType.h"
#include "content/enums/UnitKind.h"
#include "content/enums/UnitSkType.h"
#include "content/enums/VoiceKind.h"
#include "engine/Color3B.h"
#include "engine/Color4B.h"

// One stat's level cap and level, named and ordered as the card's maxLvX and lvX pairs.
struct StatLevel {
    int32_t maxLv = 0;
    int32_t lv = 0;
    bool operator==(const StatLevel&) const = default;
};

// The roster values a unit keeps as its own fields (the unit derives from this record,
// so the code has one name per field). The member defaults are the values every kind
// starts from.
struct UnitRosterValues {
    std::string str_Name = " ";  // English in every language
    UnitTier unitTier = UnitTier::Normal;
    EleType eleType = EleType::None;
    int32_t halfWidth = 60;    // at a 1920-wide screen and skeleton scale 1
    int32_t bodyHeight = 156;  // whole body height, scaled like halfWidth
    float spineScale = 1.2f;
    bool isFixed = true;
    bool isFlying = false;
    AppearType appearType = AppearType::FromBack;
    bool isRigid = false;
    VoiceKind voiceKind = VoiceKind::Generic;
    PriceType priceType = PriceType::Gold;
    int32_t price = 1000;
    bool isArtRight = true;
    float mul_AttGrowth = 2.0f;
    bool isGuardOnSkill = false;
    bool isShotSkill = false;
    bool isSkillMotion = true;
    UnitSkType skType = UnitSkType::None;
    int32_t max_CtSkill = -1;  // -1 unlimited, 0 none
    int32_t per_Skill = 100;
    float skillDelayTime = 25.0f;
    bool isTired = false;
    bool isTiredPerUse = false;
    float sec_Tired = 5.0f;
    bool isNoSaying = false;
    int32_t per_SkillSaying = 50;
    eng::Color3B co_SayingTxt{69, 53, 38};
    eng::Color4B co_SayingBG{164, 155, 125, 30};
    std::string str_Saying;     // texts in the requested language
    std::string str_Desc;
    std::string str_SkillName;
    std::string str_SkillDesc;  // mark-up of the text window, lane-battle values
    bool isSkillOnly = true;
    std::string str_Folder = " ";  // skeleton folder; " " means no skeleton
    float shadowScale = 0.6f;
    std::string str_SkillAni = "skill_1";
    int32_t fr_AttImp = 25;
    int32_t fr_AttTot = 60;
    int32_t fr_SkImp = 27;
    int32_t fr_SkTot = 60;
    int32_t fr_AvoidTot = 16;
    int32_t fr_DamTot = 30;
    int32_t fr_DownTot = 65;

    // Picture under the unit ("ObbImg/Character/" + this); " " means no shadow.
    std::string shadowFile = " ";

    // Room of the Space Jail's jail list (0 for every other skill).
    int32_t jailCapacity() const {
        return skType == UnitSkType::Jail && max_CtSkill > 0 ? max_CtSkill : 0;
    }
};

// The roster entry of one unit kind in one mode and language: the unit's own values and
// what its card part takes (stats, levels and the card-declared values). The roster
// writes each kind's own values over the defaults.
struct UnitClassData : UnitRosterValues {
    UnitKind kind = UnitKind::None;

    // Card stats written by the roster (luck and current HP/MP stay the card's).
    int32_t maxHP = 80;
    int32_t maxMP = 50;
    int32_t att = 0;
    int32_t def = 0;
    std::array<StatLevel, kStatCount> levels{};  // indexed by StatType

    // Values declared with the card part.
    float spd_Walk = 1.0f;
    int32_t wisdom = 20;
    int32_t range_Att = 0;
    int32_t cost_BP = 5;
    int32_t per_Poise = 50;
    int32_t sec_CoolTime = 8;

    const StatLevel& level(StatType s) const { return levels[static_cast<int>(s)]; }
};
