/*
 * Holds the prologue script to a fixed list of what happens at which step. The tests read steps by
 * index through prologueStep and compare the preset, background, cut picture, lit side and the
 * three texts. Steps that are not listed are checked as well and must carry the neutral values, so
 * a change to the script usually needs a matching change in these lists. The last test also walks
 * the whole script to see that texts exist and colour tags balance.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/AppTypes.h"
#include "content/enums/UnitKind.h"
#include "content/prologue/PrologueScript.h"

namespace {

// Counts the places where part starts in text. The search resumes one character after each hit, so
// overlapping hits would count separately; the bracketed tags passed in here cannot overlap
// themselves.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The steps that change something, as the script table gives them.
TEST(PrologueScriptTest, StepActionsFollowTheScriptTable) {
    // One expected change. The kind is compared only when a side is given, so the 0 in the row of
    // step 0 is just a filler.
    struct Action {
        int step, preset, background;
        CutSide side;
        int kind;
    };
    // BGNone in step 2 is a background value of its own, while kNoBackground is what steps without
    // a background change carry. The same holds for presets: 0 and 1 are values, and kKeepPreset
    // marks no change.
    const Action actions[] = {
        {0, 1, kNoBackground, CutSide::None, 0},
        {1, 0, BGForest1, CutSide::Right, toInt(UnitKind::Farmer)},
        {2, 1, BGNone, CutSide::Right, -1},
        {4, 0, BGForest1, CutSide::Right, toInt(UnitKind::Farmer)},
        {10, kKeepPreset, kNoBackground, CutSide::Left, toInt(UnitKind::Gabriel)},
        {73, kKeepPreset, kNoBackground, CutSide::Left, toInt(UnitKind::Fox)},
        {76, kKeepPreset, kNoBackground, CutSide::Left, toInt(UnitKind::Gabriel)},
        {77, kKeepPreset, kNoBackground, CutSide::Left, toInt(UnitKind::Fox)},
    };
    // Collects the listed steps so that the loop below can demand neutral values from the rest. A
    // new action in the script therefore fails here until it gets a row above.
    std::set<int> changing;
    for (const Action& a : actions) {
        const PrologueStep& step = prologueStep(a.step);
        EXPECT_EQ(step.preset, a.preset) << a.step;
        EXPECT_EQ(step.background, a.background) << a.step;
        EXPECT_EQ(step.cut.side, a.side) << a.step;
        if (a.side != CutSide::None) EXPECT_EQ(step.cut.kind, a.kind) << a.step;
        changing.insert(a.step);
    }
    for (int i = 0; i < kPrologueStepCount; ++i) {
        if (changing.count(i)) continue;
        const PrologueStep& step = prologueStep(i);
        EXPECT_EQ(step.preset, kKeepPreset) << i;
        EXPECT_EQ(step.background, kNoBackground) << i;
        EXPECT_EQ(step.cut.side, CutSide::None) << i;
    }
}

TEST(PrologueScriptTest, LitSidesFollowTheSpeakers) {
    // Lighting is separate from the cut pictures: steps 73 and 77 put a new picture on the left
    // but appear in neither set, so no side is lit there.
    const std::set<int> left = {10, 12, 17, 19, 21, 24, 28, 31, 33, 36, 41, 44, 46, 48,
                                55, 57, 60, 62, 64, 66, 69, 71, 76};
    const std::set<int> right = {11, 16, 18, 20, 23, 27, 30, 32, 34, 40, 42, 45, 47,
                                 54, 56, 59, 61, 63, 65, 68, 70, 75, 78};
    for (int i = 0; i < kPrologueStepCount; ++i) {
        // The two sets share no step, so the order of the two lookups does not matter. A step in
        // neither set, such as 13, must light nobody.
        const CutSide expected = left.count(i) ? CutSide::Left : right.count(i) ? CutSide::Right : CutSide::None;
        EXPECT_EQ(prologueStep(i).lit, expected) << i;
    }
}

TEST(PrologueScriptTest, TellingStepsAndTextsInThreeLanguages) {
    // The English text is compared in each case and must not be null here; only the Korean and
    // Japanese ones may be left open.
    struct Case {
        int step;
        const char *english, *korean, *japanese;  // null: any text
    };
    const Case cases[] = {
        {0, "One day, I suddenly noticed something in the mirror.", "어느 날 거울을 보다가 문득 깨달았다.",
         "ある日、鏡を見て、ふと気づいた。"},
        {8, "[v]Knock knock-[/]", "[v]똑똑-[/]", "[v]ぽとぽと-[/]"},
        {10, "Congratulation! You have been selected by the God of War - [y]<Varnholt>[/]!",
         "축하합니다! 당신은 신들의 대전 - [y]<Varnholt>[/]에 초청되셨습니다!",
         "おめでとうございます! あなたは神たちの大田-[y]<Varnholt>[/]に招待されました!"},
        {72, "Welcome! Your friend [g]fox[/]!", nullptr, nullptr},
        {73, "..Am I with this guy?", nullptr, nullptr},
        {78, "(...)", "(...)", "(...)"},
    };
    for (const Case& c : cases) {
        const Text3& text = prologueStep(c.step).text;
        EXPECT_STREQ(text.english, c.english) << c.step;
        if (c.korean) EXPECT_STREQ(text.korean, c.korean) << c.step;
        if (c.japanese) EXPECT_STREQ(text.japanese, c.japanese) << c.step;
    }
    // Every step speaks in every language, and every colour tag is closed.
    for (int i = 0; i < kPrologueStepCount; ++i) {
        const Text3& text = prologueStep(i).text;
        for (const char* t : {text.korean, text.japanese, text.english}) {
            // Has to come before the string is built, since constructing a std::string from a null
            // pointer is undefined.
            ASSERT_NE(t, nullptr) << i;
            const std::string s = t;
            EXPECT_FALSE(s.empty()) << i;
            // The four colours share one closing tag, so their opening tags are summed first. The
            // English text of step 8 has one [v] and one [/], which gives 0 + 0 + 0 + 1 = 1.
            EXPECT_EQ(count(s, "[g]") + count(s, "[y]") + count(s, "[r]") + count(s, "[v]"), count(s, "[/]")) << i;
        }
    }
}

}  // namespace
