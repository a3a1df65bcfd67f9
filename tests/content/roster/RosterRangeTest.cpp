/*
 * Covers the edges of the kind numbers and of the other enumerations. Kinds without an entry must
 * give default data plus a log line, the None kind gives the defaults without one, and rosterRowOf
 * must answer -1 for both. The last test passes plain integers to the conversion functions and
 * checks the value each falls back to, along with the number of lines logged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "content/roster/RosterKinds.h"
#include "content/roster/UnitRoster.h"
#include "engine/LogCapture.h"

namespace {

TEST(RosterRangeTest, KindsWithoutEntryGetDefaultsAndALogLine) {
    // 68 is the gap between 67 and 69, 71 is one past the last kind, and the two extremes catch a
    // lookup that would index or negate the number unchecked.
    for (int32_t raw : {68, 71, 99, -2, -68, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(raw);
        // Created inside the loop, so the message found must have come from this number.
        eng::LogCapture log;
        const UnitClassData d = makeClassData(static_cast<UnitKind>(raw), BtType::Lane, LangType::English);
        EXPECT_TRUE(log.contains("UnitSprite_InitClassData 중 범위 에러 발생 : kind - " + std::to_string(raw)));
        EXPECT_EQ(d.maxHP, 80);
        EXPECT_EQ(d.att, 0);
        // The unset name, folder and shadow file are a single space, while the unset skill text
        // further down is empty; a test for "not set" has to use the right one.
        EXPECT_EQ(d.str_Name, " ");
        EXPECT_EQ(d.str_Folder, " ");
        EXPECT_EQ(d.shadowFile, " ");
        EXPECT_EQ(d.str_Saying, "For the Victory!");
        EXPECT_EQ(d.str_Desc, "Common Unit Explain.");
        EXPECT_EQ(d.str_SkillName, "Common Skill Name");
        EXPECT_EQ(d.str_SkillDesc, "");
        EXPECT_FLOAT_EQ(d.skillDelayTime, 25.0f);
        EXPECT_EQ(d.jailCapacity(), 0);
    }
}

TEST(RosterRangeTest, NoKindKeepsTheDefaultsSilently) {
    eng::LogCapture log;
    const UnitClassData d = makeClassData(UnitKind::None, BtType::Lane, LangType::Korean);
    // None is a legal kind, so it gets the same defaults with no report. Its saying still follows
    // the language.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(d.maxHP, 80);
    EXPECT_EQ(d.str_Saying, "승리를 위하여!");
    EXPECT_EQ(d.shadowFile, " ");
}

TEST(RosterRangeTest, RosterRowsOfKinds) {
    // Rows are dense although kinds are not: up to 67 row and kind are equal, and after the
    // missing 68 each row is one lower, so Wall moves from 69 to 68 and the port from 70 to 69.
    EXPECT_EQ(rosterRowOf(UnitKind::Farmer), 0);
    EXPECT_EQ(rosterRowOf(UnitKind::AcidMan), 67);
    EXPECT_EQ(rosterRowOf(UnitKind::Wall), 68);
    EXPECT_EQ(rosterRowOf(UnitKind::MagicPort), 69);
    for (int32_t raw : {-1, -2, 68, 71, INT32_MIN}) EXPECT_EQ(rosterRowOf(static_cast<UnitKind>(raw)), -1);
}

// Stored or received numbers become enumerations only through range-checked conversions.
TEST(RosterRangeTest, ConversionsFallBackToSafeDefaults) {
    eng::LogCapture log;
    EXPECT_EQ(toUnitKind(70), UnitKind::MagicPort);
    EXPECT_EQ(toUnitKind(-1), UnitKind::None);
    EXPECT_EQ(toUnitKind(71), UnitKind::None);
    EXPECT_EQ(toUnitKind(-7), UnitKind::None);
    EXPECT_EQ(toUnitTier(5), UnitTier::Cosmic);
    EXPECT_EQ(toUnitTier(6), UnitTier::Normal);
    EXPECT_EQ(toEleType(-1), EleType::None);
    EXPECT_EQ(toEleType(4), EleType::Holy);
    EXPECT_EQ(toBtType(4), BtType::DisplayOnly);
    EXPECT_EQ(toLangType(3), LangType::English);
    EXPECT_EQ(toLangType(2), LangType::Japanese);
    EXPECT_EQ(toPriceType(4), PriceType::None);
    EXPECT_EQ(toAppearType(5), AppearType::Random);
    EXPECT_EQ(toVoiceKind(10), VoiceKind::Generic);
    EXPECT_EQ(toUnitSkType(46), UnitSkType::None);
    EXPECT_EQ(toUnitSkType(45), UnitSkType::Jail);
    EXPECT_TRUE(log.contains("UnitKind 범위 에러 발생 : 71"));
    EXPECT_TRUE(log.contains("UnitSkType 범위 에러 발생 : 46"));
    // The capture spans all the conversions above, so the total also fails if an accepted value
    // such as 70 or 45 logs a line or a refused one stays silent.
    EXPECT_EQ(log.lines().size(), 10u);
}

}  // namespace
