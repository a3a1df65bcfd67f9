/*
 * Checks the level caps that a fresh card gets from its element and tier. The table of expected
 * caps is compared with freshLevels for each pair, then out-of-range elements and tiers are tried,
 * and finally three kinds are built through makeClassData to show that the roster hands its own
 * element and tier to the same rule.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/roster/UnitRoster.h"

namespace {

using Caps = std::array<int32_t, kStatCount>;  // HP, MP, ATT, DEF, LUCK

// Caps of a fresh card by element (rows) and tier (columns).
const Caps kCaps[5][6] = {
    {{60, 50, 60, 50, 40}, {70, 60, 70, 60, 40}, {90, 70, 90, 70, 60},
     {100, 90, 100, 90, 70}, {120, 100, 120, 100, 80}, {150, 120, 150, 120, 100}},
    {{70, 50, 60, 40, 40}, {80, 60, 70, 40, 40}, {100, 70, 90, 60, 60},
     {120, 90, 100, 70, 70}, {140, 100, 120, 80, 80}, {170, 120, 150, 100, 100}},
    {{70, 40, 60, 60, 40}, {80, 40, 70, 70, 40}, {100, 60, 90, 90, 60},
     {120, 70, 100, 100, 70}, {140, 80, 120, 120, 80}, {170, 100, 150, 150, 100}},
    {{50, 70, 50, 50, 50}, {60, 80, 60, 60, 60}, {70, 100, 70, 70, 70},
     {90, 120, 90, 90, 90}, {100, 140, 100, 100, 100}, {120, 170, 120, 120, 120}},
    {{60, 60, 50, 50, 50}, {70, 70, 60, 60, 60}, {90, 90, 70, 70, 70},
     {100, 100, 90, 90, 90}, {120, 120, 100, 100, 100}, {150, 150, 120, 120, 120}},
};

// Strips the current levels so that caps can be compared as one array against a table cell.
Caps capsOf(const std::array<StatLevel, kStatCount>& levels) {
    Caps caps{};
    for (int s = 0; s < kStatCount; ++s) caps[s] = levels[s].maxLv;
    return caps;
}

TEST(LevelCapsTest, EveryCapOfTheTable) {
    // The loop numbers are cast straight to the enumerations, so the rows and columns of kCaps
    // must stay in the numeric order of EleType and UnitTier.
    for (int e = 0; e < 5; ++e) {
        for (int t = 0; t < 6; ++t) {
            SCOPED_TRACE("element " + std::to_string(e) + " tier " + std::to_string(t));
            const auto levels = freshLevels(static_cast<EleType>(e), static_cast<UnitTier>(t));
            EXPECT_EQ(capsOf(levels), kCaps[e][t]);
            for (const StatLevel& l : levels) EXPECT_EQ(l.lv, 1);
        }
    }
}

TEST(LevelCapsTest, OutOfRangeElementAndTierAddNothing) {
    // Without a valid element only the tier's equal share remains: 30 for Normal and 50 for
    // Unique. An invalid tier with a valid element instead gives the first column, so Holy gets
    // 60, 60, 50, 50, 50.
    EXPECT_EQ(capsOf(freshLevels(static_cast<EleType>(7), UnitTier::Normal)), (Caps{30, 30, 30, 30, 30}));
    EXPECT_EQ(capsOf(freshLevels(static_cast<EleType>(-1), UnitTier::Unique)), (Caps{50, 50, 50, 50, 50}));
    EXPECT_EQ(capsOf(freshLevels(EleType::Holy, static_cast<UnitTier>(6))), kCaps[4][0]);
    EXPECT_EQ(capsOf(freshLevels(EleType::Holy, static_cast<UnitTier>(-3))), kCaps[4][0]);
}

TEST(LevelCapsTest, RosterKindsGetTheirCaps) {
    const UnitClassData barbarian = makeClassData(UnitKind::OldBarbarian, BtType::Lane, LangType::English);
    // These are the caps in kCaps[2][3], for element 2 and tier 3. The port below matches
    // kCaps[2][0], and the None kind ends at kCaps[0][0].
    EXPECT_EQ(capsOf(barbarian.levels), (Caps{120, 70, 100, 100, 70}));
    const UnitClassData port = makeClassData(UnitKind::MagicPort, BtType::DisplayOnly, LangType::English);
    EXPECT_EQ(capsOf(port.levels), (Caps{70, 40, 60, 60, 40}));
    const UnitClassData nobody = makeClassData(UnitKind::None, BtType::Lane, LangType::English);
    EXPECT_EQ(capsOf(nobody.levels), kCaps[0][0]);
}

}  // namespace
