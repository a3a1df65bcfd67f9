#pragma once

#include <cstddef>
#include <cstdint>

#include "app/AppTypes.h"
#include "content/roster/RosterKinds.h"
#include "content/roster/UnitClassData.h"

// Rows of the roster tables, one per kind in the order 0..67, 69, 70 (see rosterRowOf).
// Numbers are kept as the tables print them; the fill converts them to the field types.

// Identity, shop and summon.
struct IdentityRow {
    int32_t kind;
    const char* name;
    const char* folder;
    int32_t tier, element, priceType, price, cost_BP, sec_CoolTime, appearType, voiceKind;
};

// Body and combat.
struct BodyRow {
    int32_t kind;
    int32_t maxHP, att, range_Att;
    float spd_Walk;
    int32_t per_Poise, halfWidth, bodyHeight;
    float spineScale, shadowScale;
    bool isFixed, isFlying, isArtRight, isSkillOnly;
};

// Which values a skill text states, in the order of the English text:
// I interval, C chance, U use limit, T tiring seconds; NoText means no skill text at all.
enum class SkVals { None, NoText, I, C, IC, CI, ICU, ICUT };

// Skill.
struct SkillRow {
    int32_t kind;
    int32_t skType, max_CtSkill, per_Skill;
    float skillDelayTime;
    bool isGuardOnSkill, isShotSkill, isSkillMotion;
    SkVals textValues;
};

// Motion frames at 30 frames a second.
struct FrameRow {
    int32_t kind;
    int32_t fr_AttImp, fr_AttTot, fr_SkImp, fr_SkTot, fr_DamTot, fr_DownTot;
};

// Fields that keep one value for nearly every kind; a row lists one kind's exceptions.
struct SpecialRow {
    int32_t kind;
    int32_t wisdom = 20;
    float mul_AttGrowth = 2.0f;
    const char* str_SkillAni = "skill_1";
    bool isTired = false;  // also sets isTiredPerUse: the two always go together
    float sec_Tired = 5.0f;
    bool isRigid = false;
    bool isNoSaying = false;
    int32_t per_SkillSaying = 50;
    eng::Color3B co_SayingTxt{69, 53, 38};
};

// The four texts of a kind in one language; null keeps the language's default text.
// skillEffect is the skill text before the values, which are filled in from the kind's row.
struct TextRow {
    int32_t kind;
    const char* saying;
    const char* desc;
    const char* skillName;
    const char* skillEffect;
};

// Every table holds one row per roster kind, in roster order (checked at compile time).
template <typename Row, std::size_t N>
constexpr bool inRosterOrder(const Row (&rows)[N]) {
    if (N != static_cast<std::size_t>(kRosterKindCount)) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (rosterRowOf(static_cast<UnitKind>(rows[i].kind)) != static_cast<int32_t>(i)) return false;
    }
    return true;
}

// Table access by roster row (0..kRosterKindCount-1); callers check the row first.
const IdentityRow& identityRow(int32_t row);
const BodyRow& bodyRow(int32_t row);
const SkillRow& skillRow(int32_t row);
const FrameRow& frameRow(int32_t row);
// The exceptions of a kind, or the common values when it has none.
const SpecialRow& specialRowOf(int32_t kind);
// Texts of a roster row in a language (any language value but Korean and Japanese is English).
const TextRow& textRow(LangType lang, int32_t row);
// The texts every kind starts from.
const TextRow& defaultTexts(LangType lang);
