/*
 * Checks the texts that makeClassData puts into a kind's data for each of three languages. Plain
 * numbers go through read(), which casts them and asks for the display-only data, so a loop can
 * run over kind numbers. One test fixes the kinds that keep shared or empty texts, and another
 * goes through the remaining ones and demands texts that differ from the defaults. The two lists
 * of exceptions have to agree, so moving a kind from one group to the other means changing both
 * tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/roster/UnitRoster.h"

namespace {

UnitClassData read(int32_t kind, LangType lang) {
    return makeClassData(static_cast<UnitKind>(kind), BtType::DisplayOnly, lang);
}

// A language value outside the three known ones, such as 3 or -1, has to fall back to English
// instead of reading past a table.
TEST(RosterTextsTest, TextsFollowTheLanguage) {
    struct Case {
        LangType lang;
        const char* saying;
        const char* skillName;
    };
    const Case cases[] = {
        {LangType::English, "No starving!", "Making Bread"},
        {LangType::Korean, "굶주림은 없다!", "빵 만들기"},
        {LangType::Japanese, "飢えはさせない！", "パン作り"},
        {static_cast<LangType>(3), "No starving!", "Making Bread"},
        {static_cast<LangType>(-1), "No starving!", "Making Bread"},
    };
    for (const Case& c : cases) {
        const UnitClassData d = read(0, c.lang);
        EXPECT_EQ(d.str_Saying, c.saying);
        EXPECT_EQ(d.str_SkillName, c.skillName);
        EXPECT_EQ(d.str_Name, "Farmer");  // the name is English in every language
    }
}

TEST(RosterTextsTest, KindsThatKeepDefaultOrEmptyTexts) {
    const char* defaultSaying[] = {"For the Victory!", "승리를 위하여!", "勝利のために！"};
    const char* defaultDesc[] = {"Common Unit Explain.", "공통된 더미 유닛 설명.", "共通されたダミーユニット説明。"};
    const char* defaultSkill[] = {"Common Skill Name", "공통된 스킬명", "共通スキル名"};
    const char* noneName[] = {"None", "없음", "なし"};
    const char* noneText[] = {"It has no special skill.", "특별한 스킬은 없다.", "特別なスキルはない。"};
    const char* wallDesc[] = {"The structure for protection", "방어용 성벽.", "防御用城壁。"};
    // The language number doubles as the index into the arrays above, so their order must be
    // English, Korean, Japanese.
    for (int l = 0; l < 3; ++l) {
        const LangType lang = static_cast<LangType>(l);
        for (int32_t k : {9, 69, 70}) EXPECT_EQ(read(k, lang).str_Saying, defaultSaying[l]);
        // These two kinds have an empty saying, which is not the same as keeping the default one.
        for (int32_t k : {54, 55}) EXPECT_EQ(read(k, lang).str_Saying, "");
        for (int32_t k : {9, 69}) {
            EXPECT_EQ(read(k, lang).str_SkillName, noneName[l]);
            EXPECT_EQ(read(k, lang).str_SkillDesc, noneText[l]);
        }
        EXPECT_EQ(read(69, lang).str_Desc, wallDesc[l]);
        // Kind 70 keeps the default description and skill name, but its skill description is
        // empty.
        const UnitClassData port = read(70, lang);
        EXPECT_EQ(port.str_Desc, defaultDesc[l]);
        EXPECT_EQ(port.str_SkillName, defaultSkill[l]);
        EXPECT_EQ(port.str_SkillDesc, "");
    }
}

// Every other kind has texts of its own in all three languages, none left at a default.
TEST(RosterTextsTest, EveryKindHasItsOwnTexts) {
    for (int l = 0; l < 3; ++l) {
        const LangType lang = static_cast<LangType>(l);
        // UnitKind::None supplies the default texts in the same language, so the comparisons below
        // notice a text that was never replaced.
        const UnitClassData fallback = makeClassData(UnitKind::None, BtType::Lane, lang);
        for (int32_t k = 0; k <= 69; ++k) {
            if (k == 68) continue;
            SCOPED_TRACE("kind " + std::to_string(k) + " language " + std::to_string(l));
            const UnitClassData d = read(k, lang);
            EXPECT_NE(d.str_Desc, fallback.str_Desc);
            EXPECT_NE(d.str_SkillName, fallback.str_SkillName);
            EXPECT_FALSE(d.str_SkillDesc.empty());
            // Kinds 9 and 69 keep the default saying and 54 and 55 have an empty one, so both
            // saying checks would fail for them. Their other texts are still checked above.
            if (k != 9 && k != 54 && k != 55 && k != 69) {
                EXPECT_NE(d.str_Saying, fallback.str_Saying);
                EXPECT_FALSE(d.str_Saying.empty());
            }
        }
    }
}

// The spellings are compared exactly as they stand, so correcting one in the roster makes this
// test fail.
TEST(RosterTextsTest, EnglishQuotesAndSkillNamesAsTheRosterGivesThem) {
    struct Case {
        int32_t kind;
        const char* saying;
        const char* skillName;
    };
    const Case cases[] = {
        {17, "Foward~!", "Cannon Shoot"}, {19, "Krrrrrr~!", "Blade Teech"},
        {21, "Army- Be assault!", "Sonic Slash"}, {36, "Do your best", "Drawing a sword"},
        {51, "Occupation!", "Destruction beam"}, {67, "Burns!", "Acid bomb"},
    };
    for (const Case& c : cases) {
        const UnitClassData d = read(c.kind, LangType::English);
        EXPECT_EQ(d.str_Saying, c.saying);
        EXPECT_EQ(d.str_SkillName, c.skillName);
    }
}

}  // namespace
