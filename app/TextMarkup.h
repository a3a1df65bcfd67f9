#pragma once

#include "engine/Color3B.h"

// The colour mark-up of text windows: between "[" and "]" every character is a
// code on its own (case-insensitive); r g b k w o y v switch the colour, n breaks
// the line, "/" returns to the text colour, anything else is ignored.
class TextMarkup final {
public:
    TextMarkup() = delete;

    enum class CodeKind { None, Colour, LineBreak, ResetColour };
    struct Code {
        CodeKind kind = CodeKind::None;
        eng::Color3B colour;  // for CodeKind::Colour
    };

    static constexpr char kOpen = '[';
    static constexpr char kClose = ']';

    static Code codeOf(char c);
};
