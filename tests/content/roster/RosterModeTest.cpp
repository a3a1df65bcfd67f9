/*
 * Shows how the battle mode changes the data of a kind. Lane battles give the values as listed,
 * while other modes change the skill chance and interval, raise a very low attack, and in a duel
 * enlarge the skeleton. The tests build the same kind in several modes and compare the results.
 * Skill texts are the exception: they must state the lane values whatever mode they were built
 * for.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/roster/UnitRoster.h"

namespace {

// Shortens the calls below. English is the default because most of these tests compare numbers,
// which do not depend on the language.
UnitClassData read(UnitKind kind, BtType mode, LangType lang = LangType::English) {
    return makeClassData(kind, mode, lang);
}

TEST(RosterModeTest, FarmerInLaneBattleAndOnScreens) {
    const UnitClassData lane = read(UnitKind::Farmer, BtType::Lane);
    EXPECT_EQ(lane.att, 0);
    EXPECT_FLOAT_EQ(lane.skillDelayTime, 3.0f);
    EXPECT_EQ(lane.per_Skill, 100);

    // Same kind, adjusted: attack 0 is raised to 5, the interval doubles from 3.0 to 6.0, and the
    // chance becomes 100 x 0.8 = 80.
    const UnitClassData shown = read(UnitKind::Farmer, BtType::DisplayOnly);
    EXPECT_EQ(shown.att, 5);
    EXPECT_FLOAT_EQ(shown.skillDelayTime, 6.0f);
    EXPECT_EQ(shown.per_Skill, 80);
    EXPECT_FLOAT_EQ(shown.spineScale, lane.spineScale);

    // Both texts state the lane values: interval 3.0, chance 100 %, 15 uses, tiring 6.0 s.
    for (LangType lang : {LangType::English, LangType::Korean, LangType::Japanese}) {
        // In DisplayOnly the fields hold 6.0 and 80, yet the text must still say 3.0 and 100%, so
        // the text cannot be filled from the adjusted fields.
        for (BtType mode : {BtType::Lane, BtType::DisplayOnly}) {
            const std::string text = read(UnitKind::Farmer, mode, lang).str_SkillDesc;
            SCOPED_TRACE(text);
            EXPECT_NE(text.find("[g]3.0[/]"), std::string::npos);
            EXPECT_NE(text.find("[o]100%[/]"), std::string::npos);
            EXPECT_NE(text.find("[r]15[/]"), std::string::npos);
            EXPECT_NE(text.find("[g]6.0[/]"), std::string::npos);
        }
    }
}

TEST(RosterModeTest, SpaceJailAcrossModes) {
    const UnitClassData duel = read(UnitKind::SpaceJail, BtType::Duel);
    // Against the lane values below, a duel halves the chance from 80 to 40, doubles the interval
    // from 6 to 12 and scales the skeleton by 1.5, from 0.6 to 0.9.
    EXPECT_EQ(duel.per_Skill, 40);
    EXPECT_FLOAT_EQ(duel.skillDelayTime, 12.0f);
    EXPECT_FLOAT_EQ(duel.spineScale, 0.9f);
    const UnitClassData lane = read(UnitKind::SpaceJail, BtType::Lane);
    EXPECT_EQ(lane.per_Skill, 80);
    EXPECT_FLOAT_EQ(lane.skillDelayTime, 6.0f);
    EXPECT_FLOAT_EQ(lane.spineScale, 0.6f);
    // The capacity is not subject to the mode adjustments.
    for (BtType mode : {BtType::DisplayOnly, BtType::Lane, BtType::Duel, BtType::Party}) {
        EXPECT_EQ(read(UnitKind::SpaceJail, mode).jailCapacity(), 3);
    }
}

// Outside lane battles the chance is scaled in 32-bit float and truncated toward zero.
TEST(RosterModeTest, ChanceScalingOutsideLaneBattles) {
    struct Case {
        UnitKind kind;
        int32_t lane, party;
    };
    // Truncation shows with Renzaki, where 30.4 becomes 30. Space Jail would get 64 from the 0.8
    // factor, so its 40 proves the separate rule for its skill type.
    const Case cases[] = {
        {UnitKind::ElfArcher, 100, 80},      // 100 x 0.8
        {UnitKind::SpartaSkeleton, 15, 12},  // 15 x 0.8 = 12
        {UnitKind::Renzaki, 38, 30},         // 38 x 0.8 = 30.4
        {UnitKind::Panda, 75, 60},
        {UnitKind::SpaceJail, 80, 40},       // skill type 45 halves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toInt(c.kind));
        EXPECT_EQ(read(c.kind, BtType::Lane).per_Skill, c.lane);
        // One expected number serves the three other modes, since the chance does not differ
        // between them.
        EXPECT_EQ(read(c.kind, BtType::Party).per_Skill, c.party);
        EXPECT_EQ(read(c.kind, BtType::DisplayOnly).per_Skill, c.party);
        EXPECT_EQ(read(c.kind, BtType::Duel).per_Skill, c.party);
    }
}

TEST(RosterModeTest, AttackFloorAndSkeletonScaleByMode) {
    struct Case {
        UnitKind kind;
        BtType mode;
        int32_t att;
        float spineScale;
    };
    // The floor turns an attack below 1 into 5 and leaves other values alone, so 4 stays 4 and is
    // not lifted to 5. Only the duel enlarges the skeleton, by 1.5: 0.75 becomes 1.125 and 0.55
    // becomes 0.825.
    const Case cases[] = {
        {UnitKind::Moai, BtType::Lane, 0, 0.75f},
        {UnitKind::Moai, BtType::DisplayOnly, 5, 0.75f},
        {UnitKind::Moai, BtType::Party, 5, 0.75f},
        {UnitKind::Moai, BtType::Duel, 5, 1.125f},
        {UnitKind::KungfuGirl, BtType::Duel, 4, 0.9f},    // 4 is not below 1
        {UnitKind::Ulgrath, BtType::Party, 100, 0.55f},   // the party keeps the scale
        {UnitKind::Ulgrath, BtType::Duel, 100, 0.825f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toInt(c.kind));
        const UnitClassData d = read(c.kind, c.mode);
        EXPECT_EQ(d.att, c.att);
        EXPECT_FLOAT_EQ(d.spineScale, c.spineScale);
    }
}

// An out-of-range mode is no lane battle and no duel: it adjusts like a screen unit.
TEST(RosterModeTest, UnknownModeAdjustsLikeDisplayOnly) {
    const UnitClassData odd = read(UnitKind::Soldier, static_cast<BtType>(9));
    const UnitClassData shown = read(UnitKind::Soldier, BtType::DisplayOnly);
    EXPECT_EQ(odd.per_Skill, shown.per_Skill);
    EXPECT_FLOAT_EQ(odd.skillDelayTime, shown.skillDelayTime);
    EXPECT_FLOAT_EQ(odd.spineScale, shown.spineScale);
}

// Every kind's skill text states the values its row lists, in every language and mode.
TEST(RosterModeTest, SkillTextsStateTheLaneValues) {
    auto has = [](const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    };
    for (int32_t k = 0; k <= 70; ++k) {
        // Kind 68 has no roster entry, so there is no row whose values a text could state.
        if (k == 68) continue;
        // The numbers come from the lane data but the text below is built for a duel, so a text
        // filled after the mode adjustment would not match.
        const UnitClassData laneData = read(static_cast<UnitKind>(k), BtType::Lane);
        char interval[32], chance[32], uses[32];
        // Builds the exact tagged pieces to look for. For the Farmer they are [g]3.0[/],
        // [o]100%[/] and [r]15[/]; the doubled percent sign prints one.
        std::snprintf(interval, sizeof interval, "[g]%.1f[/]", laneData.skillDelayTime);
        std::snprintf(chance, sizeof chance, "[o]%d%%[/]", laneData.per_Skill);
        std::snprintf(uses, sizeof uses, "[r]%d[/]", laneData.max_CtSkill);
        for (LangType lang : {LangType::English, LangType::Korean, LangType::Japanese}) {
            const std::string text = read(static_cast<UnitKind>(k), BtType::Duel, lang).str_SkillDesc;
            SCOPED_TRACE("kind " + std::to_string(k) + ": " + text);
            // These four kinds state neither interval nor chance. The checks below compare with a
            // bool, so a value that appears in a text where it is not expected fails as well.
            const bool none = k == 8 || k == 9 || k == 69 || k == 70;
            EXPECT_EQ(has(text, interval), !none && k != 45);
            EXPECT_EQ(has(text, chance), !none && k != 14);
            // Uses are stated only for a positive count; rows with 0 or -1 must not show one.
            EXPECT_EQ(has(text, uses), laneData.max_CtSkill > 0 && k != 8 && k != 14 && k != 45);
            EXPECT_EQ(text.empty(), k == 70);
        }
    }
}

}  // namespace
