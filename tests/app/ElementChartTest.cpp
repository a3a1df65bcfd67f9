/*
 * Checks the damage multiplier between an attacking and a target element, and the coloured texts
 * that name elements and give tips. The full table is derived from one cycle of five elements, so
 * a multiplier depends only on how many steps the target lies after the attacker. The percentages
 * expected in the hint texts agree with that table, so changing a multiplier means changing both
 * groups of tests.
 */
#include <gtest/gtest.h>

#include "app/ElementChart.h"
#include "app/ElementTexts.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"

namespace {

constexpr int ele(EleType e) { return static_cast<int>(e); }

// Takes raw numbers so that a test can also pass values outside the table, such as -1 or 1000.
float chart(int attacker, int target) {
    return ElementChart::calc_DamageMul_Att_Def(static_cast<EleType>(attacker), static_cast<EleType>(target));
}

TEST(ElementChart, WholeTableFollowsTheCycle) {
    // Cycle Holy -> Undead -> Muscular -> None -> Magical -> Holy.
    const int cycle[5] = {ele(EleType::Holy), ele(EleType::Undead), ele(EleType::Muscular), ele(EleType::None),
                          ele(EleType::Magical)};
    // Indexed by the steps from attacker to target along the cycle. Holy against Undead is one
    // step, so 2.0; None (index 3) against Undead (index 1) is (1 - 3 + 5) % 5 = 3 steps, so 0.75.
    const float byStep[5] = {1.0f, 2.0f, 1.5f, 0.75f, 0.5f};
    for (int a = 0; a < 5; ++a) {
        for (int t = 0; t < 5; ++t) {
            // The + 5 keeps the index in 0..4, since the remainder of a negative number is
            // negative in C++.
            EXPECT_FLOAT_EQ(chart(cycle[a], cycle[t]), byStep[(t - a + 5) % 5]) << cycle[a] << " vs " << cycle[t];
        }
    }
    // The loop goes through the enum names and would still pass if their values were renumbered;
    // these two lines pin the raw numbers.
    EXPECT_FLOAT_EQ(chart(4, 1), 2.0f);
    EXPECT_FLOAT_EQ(chart(1, 4), 0.5f);
}

TEST(ElementChart, ProjectileElementsBorrowRows) {
    for (int t = 0; t < 5; ++t) {
        EXPECT_FLOAT_EQ(chart(6, t), chart(ele(EleType::Magical), t));
        EXPECT_FLOAT_EQ(chart(9, t), chart(ele(EleType::Magical), t));
        EXPECT_FLOAT_EQ(chart(7, t), chart(ele(EleType::None), t));
        EXPECT_FLOAT_EQ(chart(8, t), chart(ele(EleType::None), t));
    }
    // Comparing rows alone would pass if both were wrong in the same way, so one borrowed value is
    // pinned as well.
    EXPECT_FLOAT_EQ(chart(7, 3), 2.0f);
}

TEST(ElementChart, OutOfRangeLogsAndGivesOne) {
    eng::LogCapture log;
    // 5 falls in the gap between the elements 0..4 and the projectile elements 6..9.
    const int badAttackers[] = {5, 10, -1};
    for (int a : badAttackers) EXPECT_FLOAT_EQ(chart(a, 0), 1.0f);
    const int badTargets[] = {5, -1, 1000};
    for (int t : badTargets) EXPECT_FLOAT_EQ(chart(0, t), 1.0f);
    // One log line for each of the three bad attackers and three bad targets.
    EXPECT_EQ(log.lines().size(), 6u);
}

TEST(ElementTexts, NamesInThreeLanguages) {
    EXPECT_EQ(ElementTexts::getStringByEleType(LangType::English, EleType::Undead), "[b]Undead[/]");
    EXPECT_EQ(ElementTexts::getStringByEleType(LangType::Korean, EleType::Magical), "[v]마법계[/]");
    EXPECT_EQ(ElementTexts::getStringByEleType(LangType::Japanese, EleType::Holy), "[y]神聖系[/]");
    // A language value outside the three tested ones falls back to English.
    EXPECT_EQ(ElementTexts::getStringByEleType(static_cast<LangType>(3), EleType::None), "[y]None[/]");
    // 7 has a row as an attacker in the chart but no name of its own here.
    EXPECT_EQ(ElementTexts::getStringByEleType(LangType::English, static_cast<EleType>(7)), "[r]Unknown[/]");
    EXPECT_EQ(ElementTexts::getStringByEleType(LangType::Korean, static_cast<EleType>(-1)), "[r]불명[/]");
}

TEST(ElementTexts, HintWordsByPercentage) {
    EXPECT_EQ(ElementTexts::elementHint(LangType::English, EleType::Holy, EleType::Undead),
              "When [y]Holy[/] element attack to [b]Undead[/] , damage will [o]increase[/] to [g]200 [/]%.");
    // Equal elements give 100 %, which takes a third verb and colour beside those for a rise and a
    // fall.
    EXPECT_EQ(ElementTexts::elementHint(LangType::English, EleType::Undead, EleType::Undead),
              "When [b]Undead[/] element attack to [b]Undead[/] , damage will [y]maintain[/] to [g]100 [/]%.");
    EXPECT_EQ(ElementTexts::elementHint(LangType::Korean, EleType::None, EleType::Undead),
              "[y]무속성[/] 속성은 [b]언데드[/] 속성을 공격할 때 공격력이 [g]75%[/] 로 [r]감소[/] 합니다.");
    EXPECT_EQ(ElementTexts::elementHint(LangType::Japanese, EleType::None, EleType::Holy),
              "[y]無属性[/]属性は[y]神聖系[/]属性を攻撃するとき、攻撃力が[g]150%[/]に[o]増加[/]します。");
}

TEST(ElementTexts, TipChoiceWithoutRandomness) {
    // With the third argument true the number does not matter, even when negative. Searching
    // backwards from position 0 can match only there, so this is a prefix test.
    for (int n : {0, 5, 12, -1, 99}) {
        EXPECT_EQ(ElementTexts::getStringTip(LangType::English, false, true, n).rfind("When ", 0), 0u) << n;
    }
    EXPECT_EQ(ElementTexts::getStringTip(LangType::English, false, false, 12), "Welcome to the world of [y]Varnholt[/]!");
    EXPECT_EQ(ElementTexts::getStringTip(LangType::English, false, false, -1), "Welcome to the world of [y]Varnholt[/]!");
    EXPECT_EQ(ElementTexts::getStringTip(LangType::English, false, false, 2),
              "Shop list will be changed every [g]10 minutes[/].");
    EXPECT_EQ(ElementTexts::getStringTip(LangType::Japanese, false, false, 11),
              "[g]フュージョン[/]を使用すると、新しいユニットを得ることができます！");
    EXPECT_EQ(ElementTexts::getStringTip(LangType::Korean, false, false, 0),
              "유닛간 [g]상성[/]을 고려하면 효과적인 전투를 할 수 있습니다.");
}

TEST(ElementTexts, RandomTipsMixHintsAndTips) {
    eng::Random::instance().seed(7);
    int hints = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        if (ElementTexts::getStringTip(LangType::English, true, false, 0).rfind("When ", 0) == 0) ++hints;
    }
    // About 60 % hints.
    EXPECT_GT(hints, kDraws * 50 / 100);
    // With 2000 draws the count must lie strictly between 1000 and 1400, around an expected 1200.
    // The fixed seed makes the count repeatable.
    EXPECT_LT(hints, kDraws * 70 / 100);
}

}  // namespace
