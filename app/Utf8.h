#pragma once

#include <cstddef>
#include <string_view>

// Character-by-character walk over UTF-8 text that never reads past its end.
class Utf8 final {
public:
    Utf8() = delete;

    // Byte length of the character starting at p, from its lead byte (4, 3, 2 or 1),
    // clamped to the bytes left; 0 for a null pointer, no bytes left or a NUL byte.
    static int UTF8CharSize(const char* p, std::size_t bytesLeft);

    // The text up to its first NUL byte: the walks end there.
    static std::string_view untilNul(std::string_view text);
};

// Steps through the characters of a text; a truncated or malformed character
// ends at the text's end (or at a NUL byte inside it).
class Utf8Cursor final {
public:
    explicit Utf8Cursor(std::string_view text) : text_(Utf8::untilNul(text)) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    // The current character (empty at the end).
    std::string_view current() const;
    void advance() { pos_ += current().size(); }
    std::size_t position() const { return pos_; }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};
