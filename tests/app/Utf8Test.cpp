/*
 * Checks how UTF-8 text is cut into characters and what the one-letter markup codes mean. The size
 * function gives the length of one character from its lead byte and the bytes left, and the cursor
 * tests walk whole strings to show that broken input neither overruns nor stalls. The code table
 * is checked on its own, without any layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DialogWindow.h"
#include "app/TextMarkup.h"
#include "app/Utf8.h"

namespace {

// Copies each piece into a string of its own, so results can be compared after the walk. The loop
// ends only because advance moves on even over invalid bytes.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (Utf8Cursor c(text); !c.atEnd(); c.advance()) out.emplace_back(c.current());
    return out;
}

TEST(Utf8, CharSizeByLeadByte) {
    EXPECT_EQ(Utf8::UTF8CharSize(nullptr, 4), 0);
    // The one byte available is the terminating NUL, which has size 0 like a null pointer.
    EXPECT_EQ(Utf8::UTF8CharSize("", 1), 0);
    EXPECT_EQ(Utf8::UTF8CharSize("A", 1), 1);
    EXPECT_EQ(Utf8::UTF8CharSize("\xC3\xA9", 2), 2);
    EXPECT_EQ(Utf8::UTF8CharSize("\xED\x95\x9C", 3), 3);
    EXPECT_EQ(Utf8::UTF8CharSize("\xF0\x9F\x98\x80", 4), 4);
    EXPECT_EQ(Utf8::UTF8CharSize("\xFF\xFF\xFF\xFF", 4), 4);  // invalid lead bytes count as 4
    EXPECT_EQ(Utf8::UTF8CharSize("\x80", 1), 1);              // a stray continuation byte is one
}

TEST(Utf8, CharSizeClampsToBytesLeft) {
    // The lead byte announces four bytes, but the second argument, the bytes left, caps the result
    // at 2.
    EXPECT_EQ(Utf8::UTF8CharSize("\xF0\x9F", 2), 2);
    EXPECT_EQ(Utf8::UTF8CharSize("\xED", 1), 1);
    EXPECT_EQ(Utf8::UTF8CharSize("A", 0), 0);
    // The text window's name for it, bounded the same way.
    EXPECT_EQ(DialogWindow::UTF8CharSize("\xF0\x9F", 2), 2);
    EXPECT_EQ(DialogWindow::UTF8CharSize("\xED\x95\x9C", 3), 3);
    EXPECT_EQ(DialogWindow::UTF8CharSize(nullptr, 3), 0);
}

TEST(Utf8, WalkNeverPassesTheEnd) {
    // A truncated three-byte character at the end becomes a short last character.
    EXPECT_EQ(characters("A\xE3\x81"), (std::vector<std::string>{"A", "\xE3\x81"}));
    // An invalid lead byte would count as 4; with one byte left it becomes a single one-byte
    // piece.
    EXPECT_EQ(characters("\xFF"), (std::vector<std::string>{"\xFF"}));
    // A NUL byte ends the text, also in the middle of a character.
    EXPECT_EQ(characters(std::string_view("AB\0CD", 5)), (std::vector<std::string>{"A", "B"}));
    // The lead byte asks for three bytes, but the NUL cuts the character to one, and the byte
    // after the NUL is never reached.
    EXPECT_EQ(characters(std::string_view("A\xE3\0\x81", 4)), (std::vector<std::string>{"A", "\xE3"}));
    // Nine bytes give six characters of one, two and three bytes.
    EXPECT_EQ(characters("caf\xC3\xA9 \xED\x95\x9C"),
              (std::vector<std::string>{"c", "a", "f", "\xC3\xA9", " ", "\xED\x95\x9C"}));
    EXPECT_TRUE(characters("").empty());
}

TEST(TextMarkup, Codes) {
    struct Case {
        char c;
        TextMarkup::CodeKind kind;
        eng::Color3B colour;
    };
    using K = TextMarkup::CodeKind;
    // Upper and lower case are mixed on purpose of coverage, and n stands in both: each has to
    // break the line.
    const Case cases[] = {
        {'r', K::Colour, {255, 71, 71}},  {'G', K::Colour, {0, 255, 0}},     {'b', K::Colour, {55, 159, 255}},
        {'k', K::Colour, {0, 0, 0}},      {'W', K::Colour, {255, 255, 255}}, {'o', K::Colour, {255, 127, 0}},
        {'y', K::Colour, {255, 213, 18}}, {'v', K::Colour, {222, 101, 252}}, {'n', K::LineBreak, {}},
        {'N', K::LineBreak, {}},          {'/', K::ResetColour, {}},         {'q', K::None, {}},
        {' ', K::None, {}},
    };
    for (const Case& c : cases) {
        const TextMarkup::Code code = TextMarkup::codeOf(c.c);
        EXPECT_EQ(code.kind, c.kind) << c.c;
        // Rows of the other kinds hold only a default colour, so it isn't compared.
        if (c.kind == K::Colour) {
            EXPECT_EQ(code.colour, c.colour) << c.c;
        }
    }
}

}  // namespace
