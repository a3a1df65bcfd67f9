/*
 * Checks the arithmetic and wording behind versus records without building a layer: match counts
 * in the player state, rank titles by wins, clamped counts with losses and win rate, the six text
 * rows and the panel geometry. The data runs in that order, since wins select the title, clamped
 * counts feed the rows, and the layout places the rows. Many inputs are negative, at the cap or at
 * the ends of int32_t, because loaded states and values from a peer must not break the sums.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "state/records/PlayerState.h"
#include "state/effects/VsRank.h"
#include "state/effects/VsRecordPanel.h"

namespace {

// The highest value a count may reach. Two counts at this cap add up to 1999999998, which still
// fits in int32_t.
constexpr int32_t kCap = 999999999;

TEST(AddScoreAmtTest, CountsCorrectsAndCaps) {
    struct Case {
        int32_t matches, wins, draws, result;
        int32_t wantMatches, wantWins, wantDraws;
        // Whether the call had to raise matches to wins plus draws, which it reports in the log.
        bool corrected;
    };
    // Result 1 adds a win, 2 adds a draw, and other values add the match alone. The rule is
    // matches >= wins + draws: with 2 matches, 5 wins and 1 draw, a loss makes 3 matches, which is
    // below 6, so matches becomes 6.
    const Case cases[] = {
        {0, 0, 0, 3, 1, 0, 0, false},  // lose: the match only
        {0, 0, 0, 0, 1, 0, 0, false},  // decided by score: the match only
        {0, 0, 0, 1, 1, 1, 0, false},
        {4, 1, 1, 2, 5, 1, 2, false},
        {0, 0, 0, 9, 1, 0, 0, false},  // unknown result: the match only
        {2, 5, 1, 3, 6, 5, 1, true},   // a loaded state below wins + draws is corrected now
        {2, 5, 1, 1, 7, 6, 1, true},
        {kCap, kCap, 0, 1, kCap, kCap, 0, false},
        {kCap - 1, kCap - 1, 0, 1, kCap, kCap, 0, false},
        {kCap, 0, kCap, 2, kCap, 0, kCap, false},
        {kCap, kCap, kCap, 2, kCap, kCap, kCap, true},  // the invariant cannot hold at the caps
        {INT32_MAX, INT32_MAX, INT32_MAX, 1, kCap, kCap, kCap, true},  // no overflow on altered values
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a correction logged by one cannot be taken for the next
        // one's.
        eng::LogCapture log;
        PlayerState s;
        s.amt_Match_Mine = c.matches;
        s.amt_Match_Mine_Win = c.wins;
        s.amt_Match_Mine_Draw = c.draws;
        s.addScoreAmt(c.result);
        EXPECT_EQ(s.amt_Match_Mine, c.wantMatches) << c.matches << "/" << c.wins << "/" << c.draws << " r" << c.result;
        EXPECT_EQ(s.amt_Match_Mine_Win, c.wantWins);
        EXPECT_EQ(s.amt_Match_Mine_Draw, c.wantDraws);
        EXPECT_EQ(log.contains("스코어 보정 발생"), c.corrected);
    }
}

struct RankRow {
    // The highest number of wins that still has this title.
    int32_t upTo;
    const char* korean;
    const char* english;
    const char* japanese;
};

// Each title at its bound and the next title one win above it.
TEST(VsRankTest, EighteenTitlesInThreeLanguages) {
    const RankRow ladder[] = {
        {5, "이병", "PRIVATE", "二兵"},
        {15, "일병", "PRIVATE FIRST CLASS", "一兵"},
        {30, "상병", "CORPORAL", "上兵"},
        {48, "병장", "SERGEANT", "兵長"},
        {68, "하사", "STAFF SERGEANT", "下士"},
        {98, "중사", "SERGEANT FIRST CLASS", "中士"},
        {138, "상사", "MASTER SERGEANT", "上士"},
        {188, "소위", "SECOND LIEUTENANT", "少尉"},
        {248, "중위", "FIRST LIEUTENANT", "中尉"},
        {318, "대위", "CAPTAIN", "大尉"},
        {398, "소령", "MAJOR", "少領"},
        {488, "중령", "LIEUTENANT COLONEL", "中領"},
        {588, "대령", "COLONEL", "大領"},
        {788, "준장", "BRIGADIER GENERAL", "准將"},
        {1088, "소장", "MAJOR GENERAL", "少將"},
        {1488, "중장", "LIEUTENANT GENERAL", "中將"},
        {1988, "대장", "GENERAL", "大將"},
        {INT32_MAX, "원수", "GENERAL OF THE ARMY", "元帥"},
    };
    // Stops the test on a mismatch, because the loop below indexes the table up to kRankCount.
    ASSERT_EQ(std::size(ladder), static_cast<std::size_t>(vs_rank::kRankCount));
    // The first title has no lower limit, so negative win counts belong to it.
    int32_t lowest = INT32_MIN;
    for (int i = 0; i < vs_rank::kRankCount; ++i) {
        const RankRow& r = ladder[i];
        // Tries both ends of a title's range: INT32_MIN and 5 for the first, 6 and 15 for the
        // second.
        for (int32_t wins : {lowest, r.upTo}) {
            EXPECT_EQ(vs_rank::indexOf(wins), i) << wins;
            EXPECT_STREQ(vs_rank::titleOf(wins, 1), r.korean);
            EXPECT_STREQ(vs_rank::titleOf(wins, 2), r.japanese);
            EXPECT_STREQ(vs_rank::titleOf(wins, 0), r.english);
            EXPECT_STREQ(vs_rank::titleOf(wins, 7), r.english);   // any other language reads English
            EXPECT_STREQ(vs_rank::titleOf(wins, -1), r.english);
        }
        // The last bound is INT32_MAX, and adding one to it would overflow.
        if (r.upTo < INT32_MAX) lowest = r.upTo + 1;
    }
}

TEST(VsRankTest, CurrentRankOfThePlayerState) {
    PlayerState s;
    // Six wins is one above the first title's bound of 5, and 1989 below is one above 1988, where
    // the top title starts. Language and wins are read anew at each call.
    s.amt_Match_Mine_Win = 6;
    s.languageType = 0;
    EXPECT_EQ(s.getStringCurVSRank(), "PRIVATE FIRST CLASS");
    s.languageType = 1;
    s.amt_Match_Mine_Win = 1989;
    EXPECT_EQ(s.getStringCurVSRank(), "원수");
    s.languageType = 2;
    s.amt_Match_Mine_Win = -40;
    EXPECT_EQ(s.getStringCurVSRank(), "二兵");
}

TEST(VsRecordCountsTest, ClampedCountsLossesAndRate) {
    struct Case {
        int32_t total, wins, draws;
        int32_t wantTotal, wantWins, wantDraws, losses, rate;
    };
    // Losses are total minus wins minus draws, 10 - 3 - 2 = 5, and the rate is wins * 100 / total,
    // 30 here. A total of 0 gives a rate of 0 and so avoids a division by zero. At the cap, wins *
    // 100 no longer fits in 32 bits, yet the rate must still come out as 100.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},
        {10, 3, 2, 10, 3, 2, 5, 30},
        {3, 2, 0, 3, 2, 0, 1, 66},  // whole part, not rounded
        {7, 7, 0, 7, 7, 0, 0, 100},
        // What a peer may send: negatives become 0, more wins than matches stay at 100 %,
        // losses never go negative, every count is held at the cap.
        {-5, 7, 2, 0, 7, 2, 0, 0},
        {5, 9, 0, 5, 9, 0, 0, 100},
        {4, -3, -8, 4, 0, 0, 4, 0},
        {INT32_MAX, INT32_MAX, INT32_MIN, kCap, kCap, 0, 0, 100},
        {INT32_MIN, INT32_MIN, INT32_MIN, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const VsRecordCounts r = VsRecordCounts::of(c.total, c.wins, c.draws);
        EXPECT_EQ(r.total, c.wantTotal) << c.total << "/" << c.wins << "/" << c.draws;
        EXPECT_EQ(r.wins, c.wantWins);
        EXPECT_EQ(r.draws, c.wantDraws);
        EXPECT_EQ(r.losses, c.losses);
        EXPECT_EQ(r.winRate, c.rate);
    }
}

TEST(VsRecordRowsTest, SixRowsInEachLanguage) {
    // Six wins give the second title, 60 % of 10 matches, and 10 - 6 - 1 = 3 losses. The rows run
    // title, rate, matches, wins, draws, losses, and their padding and marks are part of the
    // compared text.
    const VsRecordCounts c = VsRecordCounts::of(10, 6, 1);
    using Rows = std::array<std::string, 6>;
    EXPECT_EQ(vsRecordRows(c, 1), (Rows{"  일병  ", "[y]  승 률: 60%  [/]", "  10 전  ", "[y]   6 승[/]   ",
                                        "[g]    1 무[/]    ", "[r]     3 패[/]     "}));
    EXPECT_EQ(vsRecordRows(c, 2), (Rows{"  一兵  ", "[y]  勝 率: 60%  [/]", "  10 戰  ", "[y]   6 勝[/]   ",
                                        "[g]    1 無[/]    ", "[r]     3 敗[/]     "}));
    EXPECT_EQ(vsRecordRows(c, 0),
              (Rows{"  PRIVATE FIRST CLASS  ", "[y]  Winning Rate: 60%  [/]", "  10 Round  ", "[y]   6 Win[/]   ",
                    "[g]    1 Draw[/]    ", "[r]     3 Lose[/]     "}));
    // Language 5 is unknown and reads English; an empty record still fills its rows with zeros.
    const Rows empty = vsRecordRows(VsRecordCounts::of(0, 0, 0), 5);
    EXPECT_EQ(empty[1], "[y]  Winning Rate: 0%  [/]");
    EXPECT_EQ(empty[5], "[r]     0 Lose[/]     ");
}

TEST(VsRecordPanelLayoutTest, SidesSlideInTheCentreStands) {
    // Half scale on a 960 by 540 screen. The left panel starts at -0.2 * 960 = -192, its unit
    // stands at 0.05 * 960 = 48, and its rows go down from 0.9 * 540 = 486 in steps of 50, so row
    // 5 is at 486 - 250 = 236.
    const float s = 0.5f, w = 960.f, h = 540.f;
    const VsRecordPanelLayout left = VsRecordPanelLayout::of(VsDataViewType::Left, s, w, h);
    EXPECT_EQ(left.preset, 15);
    EXPECT_EQ(left.z, 1720);
    EXPECT_FLOAT_EQ(left.startX, -192.f);
    EXPECT_FLOAT_EQ(left.endX, 0.f);
    EXPECT_TRUE(left.hasFace);
    EXPECT_FLOAT_EQ(left.faceX, 48.f);
    EXPECT_FLOAT_EQ(left.rowOriginX, 0.f);
    EXPECT_FLOAT_EQ(left.rowOriginY(0), 486.f);
    EXPECT_FLOAT_EQ(left.rowOriginY(5), 236.f);

    const VsRecordPanelLayout right = VsRecordPanelLayout::of(VsDataViewType::Right, s, w, h);
    EXPECT_EQ(right.preset, 16);
    EXPECT_EQ(right.z, 1720);
    // The right side mirrors the left: it starts at 1.2 * 960 = 1152, stops at the right edge, and
    // its unit is offset inwards by -48.
    EXPECT_FLOAT_EQ(right.startX, 1152.f);
    EXPECT_FLOAT_EQ(right.endX, 960.f);
    EXPECT_FLOAT_EQ(right.faceX, -48.f);

    // A scale of 0.333 makes 100 s come to 33.3, which shows that the step is cut to a whole
    // number while the row origin keeps its fraction.
    const VsRecordPanelLayout centre = VsRecordPanelLayout::of(VsDataViewType::Centre, 0.333f, w, h);
    EXPECT_EQ(centre.preset, 15);
    EXPECT_EQ(centre.z, 1708);
    EXPECT_FLOAT_EQ(centre.startX, 0.f);
    EXPECT_FLOAT_EQ(centre.endX, 0.f);
    EXPECT_FALSE(centre.hasFace);
    EXPECT_FLOAT_EQ(centre.rowStep, 33.f);  // whole part of 100 s
    EXPECT_FLOAT_EQ(centre.rowOriginX, 290.f * 0.333f);
    EXPECT_FLOAT_EQ(centre.rowOriginY(1), 270.f + 240.f * 0.333f - 33.f);
}

TEST(VsRecordPanelTest, ExactlyOneSidePanelMirrorsAKind) {
    for (bool facing : {false, true}) {
        // The right panel follows the flag and the left one inverts it, so the two units never get
        // the same mirroring for a kind.
        EXPECT_NE(vsFaceMirrored(VsDataViewType::Left, facing), vsFaceMirrored(VsDataViewType::Right, facing));
        EXPECT_EQ(vsFaceMirrored(VsDataViewType::Right, facing), facing);
        EXPECT_FALSE(vsFaceMirrored(VsDataViewType::Centre, facing));
    }
}

TEST(VsRecordPanelTest, FaceKindFromThePeerIsRangeChecked) {
    eng::LogCapture log;
    EXPECT_EQ(vsFaceKindOrNone(0), 0);
    EXPECT_EQ(vsFaceKindOrNone(67), 67);
    // Kinds 0 and 67 are the ends of the valid range and pass silently; this is read before the
    // bad kinds below start logging.
    EXPECT_TRUE(log.lines().empty());
    for (int32_t bad : {-1, 68, 69, 70, INT32_MAX, INT32_MIN}) EXPECT_EQ(vsFaceKindOrNone(bad), -1) << bad;
    EXPECT_TRUE(log.contains("face kind 70 is not a unit kind"));
}

}  // namespace
