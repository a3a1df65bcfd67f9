/*
 * Checks that isOKfromCheat notices a state whose numbers and stored check values disagree. Each
 * test starts from a consistent state, changes one side and asks again. refreshMixData brings the
 * check values back in line, after which only the cap on wins can still fail.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/state/StateTestUtil.h"

namespace {

TEST(SaveCheckTest, EachCheckValueOffOrNotANumberFails) {
    PoolDrain drain;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double SavedPlayerState::*value :
         {&SavedPlayerState::mixData_A, &SavedPlayerState::mixData_B, &SavedPlayerState::mixData_C}) {
        for (double change : {1.0, -1.0, 0.5}) {
            PlayerState s;
            fillRichState(s);
            ASSERT_TRUE(s.isOKfromCheat());
            s.*value += change;
            EXPECT_FALSE(s.isOKfromCheat()) << change;
        }
        // Comparisons with NaN are false, so a check that only asks whether the difference is too
        // large would let it pass.
        for (double replacement : {nan, inf, -inf}) {
            PlayerState s;
            fillRichState(s);
            s.*value = replacement;
            EXPECT_FALSE(s.isOKfromCheat()) << replacement;
        }
    }
}

TEST(SaveCheckTest, EditedNumbersFailUntilTheCheckValuesAreRecomputed) {
    PoolDrain drain;
    for (int32_t SavedPlayerState::*number :
         {&SavedPlayerState::rs_Gold, &SavedPlayerState::rs_Gem, &SavedPlayerState::amt_Match_Mine_Win}) {
        PlayerState s;
        fillRichState(s);
        s.*number += 1;
        EXPECT_FALSE(s.isOKfromCheat());
        s.refreshMixData();
        EXPECT_TRUE(s.isOKfromCheat());
    }
}

TEST(SaveCheckTest, WinCapFailsEvenWithMatchingCheckValues) {
    PoolDrain drain;
    PlayerState s;
    s.resetToFresh(false);
    // The highest number of wins that passes. One more fails although the check values were just
    // recomputed.
    s.amt_Match_Mine_Win = 999999998;
    s.refreshMixData();
    EXPECT_TRUE(s.isOKfromCheat());
    s.amt_Match_Mine_Win = 999999999;
    s.refreshMixData();
    EXPECT_FALSE(s.isOKfromCheat());
}

TEST(SaveCheckTest, LargestValuesStillPassAfterAWriteAndRead) {
    PoolDrain drain;
    PlayerState s;
    s.resetToFresh(false);
    s.rs_Gold = 999999999;
    s.rs_Gem = 999999999;
    s.amt_Match_Mine_Win = 999999998;
    std::vector<uint8_t> blob;
    // Nothing here calls refreshMixData after the edits, so the load passes the check only because
    // getByteCodeOfSave brings the check values up to date.
    ASSERT_TRUE(SaveByteCode::getByteCodeOfSave(s, blob));
    PlayerState read;
    ASSERT_TRUE(SaveByteCode::restoreStrToSave(read, blob.data(), blob.size()));
    EXPECT_TRUE(read.isOKfromCheat());
}

}  // namespace
