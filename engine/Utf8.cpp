/*
 * Counts and decodes UTF-8 by the top bits of its bytes.
 */
#include "engine/Utf8.h"

namespace eng {

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;  // continuation bytes do not start a character
    }
    return count;
}

// The caller keeps i below text.size(), as the first byte is read without a check.
uint32_t nextCodePoint(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    uint32_t code = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    for (; extra > 0 && i < text.size(); --extra) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The byte that breaks the sequence is not consumed, so the next call starts on it.
        if ((c & 0xC0) != 0x80) break;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (c & 0x3F);
        ++i;
    }
    return code;
}

}  // namespace eng
