/*
 * Assembles a kind's full record from the roster tables and derives level caps, prices and tiers
 * from it. makeClassData starts from the member defaults and default texts, copies the kind's rows
 * over them, adjusts for the battle mode and computes the levels last. rosterClassData keeps one
 * such record per language, mode and row, built on first request. Kinds without an entry are
 * logged and still get a usable record made of defaults.
 */
#include "content/roster/UnitRoster.h"

#include <cmath>
#include <limits>
#include <memory>

#include "content/roster/RosterRows.h"
#include "content/roster/SkillText.h"
#include "app/AppUtils.h"
#include "engine/Log.h"

namespace {

// Shared by every kind with a roster row; a record without one keeps " ", which means no shadow.
constexpr const char* kShadowFile = "m_shadow_pure.png";

// Additions to the base 30 per element, in the order HP, MP, ATT, DEF, LUCK.
constexpr int32_t kElementAdditions[5][kStatCount] = {
    {30, 20, 30, 20, 10},  // None
    {40, 20, 30, 10, 10},  // Undead
    {40, 10, 30, 30, 10},  // Muscular
    {20, 40, 20, 20, 20},  // Magical
    {30, 30, 20, 20, 20},  // Holy
};
// Tier factors in tenths: 1.0, 1.2, 1.5, 1.8, 2.0, 2.5.
constexpr int32_t kTierFactorTenths[6] = {10, 12, 15, 18, 20, 25};

// Each text falls back on its own, so a row may translate only some of them. The defaults must not
// be null, because a std::string cannot be assigned from a null pointer. The skill effect has no
// fallback here: a null one becomes an empty skill text in formatSkillText.
void writeTexts(UnitClassData& d, const TextRow& texts, const TextRow& defaults) {
    d.str_Saying = texts.saying ? texts.saying : defaults.saying;
    d.str_Desc = texts.desc ? texts.desc : defaults.desc;
    d.str_SkillName = texts.skillName ? texts.skillName : defaults.skillName;
}

// The row must be valid, as the tables are indexed without a check. Fields not written here, such
// as maxMP, def, fr_AvoidTot and co_SayingBG, keep their member defaults for every kind.
void writeRow(UnitClassData& d, int32_t row, LangType lang) {
    const IdentityRow& id = identityRow(row);
    d.str_Name = id.name;
    d.str_Folder = id.folder;
    d.unitTier = static_cast<UnitTier>(id.tier);
    d.eleType = static_cast<EleType>(id.element);
    d.priceType = static_cast<PriceType>(id.priceType);
    d.price = id.price;
    d.cost_BP = id.cost_BP;
    d.sec_CoolTime = id.sec_CoolTime;
    d.appearType = static_cast<AppearType>(id.appearType);
    d.voiceKind = static_cast<VoiceKind>(id.voiceKind);

    const BodyRow& body = bodyRow(row);
    d.maxHP = body.maxHP;
    d.att = body.att;
    d.range_Att = body.range_Att;
    d.spd_Walk = body.spd_Walk;
    d.per_Poise = body.per_Poise;
    d.halfWidth = body.halfWidth;
    d.bodyHeight = body.bodyHeight;
    d.spineScale = body.spineScale;
    d.shadowScale = body.shadowScale;
    d.isFixed = body.isFixed;
    d.isFlying = body.isFlying;
    d.isArtRight = body.isArtRight;
    d.isSkillOnly = body.isSkillOnly;

    const SkillRow& skill = skillRow(row);
    d.skType = static_cast<UnitSkType>(skill.skType);
    d.max_CtSkill = skill.max_CtSkill;
    d.per_Skill = skill.per_Skill;
    d.skillDelayTime = skill.skillDelayTime;
    d.isGuardOnSkill = skill.isGuardOnSkill;
    d.isShotSkill = skill.isShotSkill;
    d.isSkillMotion = skill.isSkillMotion;

    const FrameRow& frames = frameRow(row);
    d.fr_AttImp = frames.fr_AttImp;
    d.fr_AttTot = frames.fr_AttTot;
    d.fr_SkImp = frames.fr_SkImp;
    d.fr_SkTot = frames.fr_SkTot;
    d.fr_DamTot = frames.fr_DamTot;
    d.fr_DownTot = frames.fr_DownTot;

    // Looked up by kind and not by row, because this table lists only the kinds that have
    // exceptions.
    const SpecialRow& special = specialRowOf(id.kind);
    d.wisdom = special.wisdom;
    d.mul_AttGrowth = special.mul_AttGrowth;
    d.str_SkillAni = special.str_SkillAni;
    d.isTired = special.isTired;
    d.isTiredPerUse = special.isTired;
    d.sec_Tired = special.sec_Tired;
    d.isRigid = special.isRigid;
    d.isNoSaying = special.isNoSaying;
    d.per_SkillSaying = special.per_SkillSaying;
    d.co_SayingTxt = special.co_SayingTxt;
    d.shadowFile = kShadowFile;

    // The skill text is formatted now, before the mode's adjustments, so it always
    // states the lane-battle values.
    const TextRow& texts = textRow(lang, row);
    writeTexts(d, texts, defaultTexts(lang));
    d.str_SkillDesc = formatSkillText(lang, texts.skillEffect, skill.textValues, d.skillDelayTime,
                                      d.per_Skill, d.max_CtSkill, d.sec_Tired);
}

// Outside lane battles units attack at least a little, and skills come slower and rarer.
void adjustForMode(UnitClassData& d, BtType btType) {
    // The changes multiply what is already there, so this must run once on a fresh record. The
    // default values become attack 5, delay 50 and chance 80 outside lane battles; a Jail skill
    // with chance 100 drops to 50.
    if (btType != BtType::Lane) {
        if (d.att < 1) d.att = 5;
        d.skillDelayTime *= 2.0f;
        const float factor = d.skType == UnitSkType::Jail ? 0.5f : 0.8f;
        d.per_Skill = static_cast<int32_t>(static_cast<float>(d.per_Skill) * factor);
    }
    // A duel also gets the changes above; on top of them, a scale of 1.2 becomes 1.8.
    if (btType == BtType::Duel) d.spineScale *= 1.5f;
}

// The kind's roster row, or -1 with a log line for a kind without an entry (but "no kind").
int32_t rowOrLog(UnitKind kind) {
    const int32_t row = rosterRowOf(kind);
    if (row < 0 && kind != UnitKind::None) {
        eng::log("UnitSprite_InitClassData 중 범위 에러 발생 : kind - %d", toInt(kind));
    }
    return row;
}

}  // namespace

UnitClassData makeClassData(UnitKind kind, BtType btType, LangType langType) {
    UnitClassData d;
    d.kind = kind;
    // Gives a kind without a row its texts; writeRow overwrites them for the others.
    writeTexts(d, defaultTexts(langType), defaultTexts(langType));
    const int32_t row = rowOrLog(kind);
    if (row >= 0) writeRow(d, row, langType);
    adjustForMode(d, btType);
    // Must follow writeRow, since the caps depend on the element and tier it sets.
    d.levels = freshLevels(d.eleType, d.unitTier);
    return d;
}

// The returned reference stays valid because a filled slot is never replaced. All kinds without an
// entry share one record per mode and language, and its kind is None, whereas makeClassData keeps
// the kind it was asked for.
const UnitClassData& rosterClassData(UnitKind kind, BtType btType, LangType langType) {
    constexpr int32_t kModes = kBtTypeMax + 1;
    constexpr int32_t kLanguages = kLangTypeMax + 1;
    constexpr int32_t kSlots = kRosterKindCount + 1;  // slot 0: the defaults
    static std::array<std::unique_ptr<const UnitClassData>, kLanguages * kModes * kSlots> kept;
    const int32_t rawMode = static_cast<int32_t>(btType);
    const int32_t rawLanguage = static_cast<int32_t>(langType);
    // An unknown mode or language uses the slot of value 0, which keeps the index inside the
    // array.
    const int32_t mode = rawMode >= 0 && rawMode < kModes ? rawMode : 0;
    const int32_t language = rawLanguage >= 0 && rawLanguage < kLanguages ? rawLanguage : 0;
    const int32_t row = rowOrLog(kind);
    // Row -1 lands on slot 0 of its block. With 71 slots a block, language 0, mode 1 and row 5
    // give 71 + 6 = 77.
    const auto slot = static_cast<std::size_t>((language * kModes + mode) * kSlots + row + 1);
    std::unique_ptr<const UnitClassData>& entry = kept[slot];
    if (!entry) {
        entry = std::make_unique<const UnitClassData>(
            makeClassData(row >= 0 ? kind : UnitKind::None, static_cast<BtType>(mode), static_cast<LangType>(language)));
    }
    return *entry;
}

UnitTier rosterTierOf(UnitKind kind) {
    const int32_t row = rowOrLog(kind);
    return row >= 0 ? static_cast<UnitTier>(identityRow(row).tier) : UnitClassData{}.unitTier;
}

// The choice is made in AppUtils; this only supplies the tier look-up, in which a kind without an
// entry counts as the default tier.
int32_t fusedKindOf(int32_t kindA, int32_t kindB) {
    return AppUtils::getUnitKindinMelting_ByTier(kindA, kindB,
                                                 [](int32_t kind) { return rosterTierOf(static_cast<UnitKind>(kind)); });
}

int32_t freshLevelCap(EleType ele, UnitTier tier, StatType stat) {
    const int32_t e = static_cast<int32_t>(ele);
    const int32_t t = static_cast<int32_t>(tier);
    const int32_t s = static_cast<int32_t>(stat);
    const int32_t addition = (e >= 0 && e < 5 && s >= 0 && s < kStatCount) ? kElementAdditions[e][s] : 0;
    const int32_t factor = (t >= 0 && t < 6) ? kTierFactorTenths[t] : 10;
    // Integer division drops the tenths and then rounds down to a multiple of ten: 30 + 10 at
    // factor 12 gives 48, so the cap is 40. With element and tier both out of range the result is
    // 30.
    return (30 + addition) * factor / 10 / 10 * 10;
}

std::array<StatLevel, kStatCount> freshLevels(EleType ele, UnitTier tier) {
    std::array<StatLevel, kStatCount> levels{};
    for (int s = 0; s < kStatCount; ++s) {
        levels[s] = {freshLevelCap(ele, tier, static_cast<StatType>(s)), 1};
    }
    return levels;
}

ShopPrice shopPriceOf(const UnitClassData& data) {
    // Fractions are cut off in the conversion: a price of 1000 costs 7500 gold, while 19 in gems
    // gives 0.95 and so 0.
    const double price = data.price;
    switch (data.priceType) {
        case PriceType::Gold: return {true, PriceType::Gold, static_cast<int32_t>(price * 7.5)};
        case PriceType::Gems: return {true, PriceType::Gems, static_cast<int32_t>(price * 0.05)};
        default: return {false, data.priceType, 0};
    }
}

int32_t sellPriceOf(int32_t price, UnitTier tier, const std::array<StatLevel, kStatCount>& levels) {
    // Summed in 64 bits so that five extreme levels cannot overflow. Price 1000, tier value 0 and
    // five levels of 1 give (7500 + 150) * 0.2 = 1530 gold.
    int64_t levelSum = 0;
    for (const StatLevel& l : levels) levelSum += l.lv;
    const double tierValue = static_cast<int32_t>(tier);
    const double gold =
        (price * 7.5 + static_cast<double>(levelSum) * (1.0 + 0.3 * tierValue) * 30.0) * 0.2;
    // Levels come from stored cards; a corrupted one must not overflow the conversion.
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    if (!(gold < kMax)) return std::numeric_limits<int32_t>::max();
    if (!(gold > kMin)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(gold);
}
