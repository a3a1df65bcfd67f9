/*
 * Finds character boundaries from lead bytes alone, without checking the bytes that follow; the
 * cursor steps by the length found.
 */
#include "app/Utf8.h"

int Utf8::UTF8CharSize(const char* p, std::size_t bytesLeft) {
    if (p == nullptr || bytesLeft == 0 || *p == '\0') return 0;
    const auto lead = static_cast<unsigned char>(*p);
    // A stray continuation byte such as 0x80 keeps this 1, so the walk still moves on.
    std::size_t size = 1;
    if (lead >= 0xF0) size = 4;
    else if ((lead & 0xF0) == 0xE0) size = 3;
    else if ((lead & 0xE0) == 0xC0) size = 2;
    return static_cast<int>(size < bytesLeft ? size : bytesLeft);
}

std::string_view Utf8::untilNul(std::string_view text) {
    const std::size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

std::string_view Utf8Cursor::current() const {
    if (atEnd()) return {};
    const int size = Utf8::UTF8CharSize(text_.data() + pos_, text_.size() - pos_);
    return text_.substr(pos_, static_cast<std::size_t>(size));
}
