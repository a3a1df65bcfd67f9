/*
 * Compares the class data kept by rosterClassData with data freshly built by makeClassData. Each
 * combination of roster kind, mode and language must give equal fields, and a repeated read must
 * return the same object. Kinds without an entry and out-of-range modes or languages are tried
 * too, where the kept path must act like the built one, log lines included.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/roster/RosterKinds.h"
#include "content/roster/UnitRoster.h"
#include "engine/LogCapture.h"

namespace {

// The fields each part of the build writes: texts, rows, the mode's adjustments, levels.
void expectSameData(const UnitClassData& kept, const UnitClassData& built) {
    EXPECT_EQ(kept.kind, built.kind);
    EXPECT_EQ(kept.str_Name, built.str_Name);
    EXPECT_EQ(kept.str_Saying, built.str_Saying);
    EXPECT_EQ(kept.str_Desc, built.str_Desc);
    EXPECT_EQ(kept.str_SkillDesc, built.str_SkillDesc);
    EXPECT_EQ(kept.att, built.att);
    EXPECT_EQ(kept.maxHP, built.maxHP);
    EXPECT_EQ(kept.per_Skill, built.per_Skill);
    // Floats are compared with a tolerance of a few units in the last place, the other fields
    // exactly.
    EXPECT_FLOAT_EQ(kept.skillDelayTime, built.skillDelayTime);
    EXPECT_FLOAT_EQ(kept.spineScale, built.spineScale);
    EXPECT_EQ(kept.isArtRight, built.isArtRight);
    EXPECT_EQ(kept.levels, built.levels);
}

TEST(RosterKeptTest, KeptDataIsTheBuiltDataForEveryKindModeAndLanguage) {
    // Walks rows rather than kind numbers, because the kinds have a gap; rosterKindAt turns the
    // row into its kind. The mode and language limits are inclusive.
    for (int32_t row = 0; row < kRosterKindCount; ++row) {
        for (int32_t mode = 0; mode <= kBtTypeMax; ++mode) {
            for (int32_t lang = 0; lang <= kLangTypeMax; ++lang) {
                SCOPED_TRACE(std::to_string(row) + " " + std::to_string(mode) + " " + std::to_string(lang));
                const UnitKind kind = rosterKindAt(row);
                const auto m = static_cast<BtType>(mode);
                const auto l = static_cast<LangType>(lang);
                const UnitClassData& kept = rosterClassData(kind, m, l);
                expectSameData(kept, makeClassData(kind, m, l));
                // Comparing addresses shows that the second read returned the kept object and not
                // an equal copy.
                EXPECT_EQ(&rosterClassData(kind, m, l), &kept);  // built once
            }
        }
    }
}

TEST(RosterKeptTest, KindsWithoutEntryAndValuesOutOfRange) {
    eng::LogCapture log;
    // Reads the same missing kind twice, so that the count below can tell a log line for each read
    // from one written only the first time.
    for (int i = 0; i < 2; ++i) {
        const UnitClassData& none = rosterClassData(static_cast<UnitKind>(99), BtType::Lane, LangType::English);
        EXPECT_EQ(none.kind, UnitKind::None);
        EXPECT_EQ(none.maxHP, 80);
        EXPECT_EQ(none.str_Saying, "For the Victory!");
    }
    EXPECT_EQ(log.lines().size(), 2u);  // one line for each read, as when built
    // Mode 9 and language 7 are both out of range, and the kept data must still agree with a
    // direct build from the same values.
    expectSameData(rosterClassData(UnitKind::Soldier, static_cast<BtType>(9), static_cast<LangType>(7)),
                   makeClassData(UnitKind::Soldier, static_cast<BtType>(9), static_cast<LangType>(7)));
}

}  // namespace
