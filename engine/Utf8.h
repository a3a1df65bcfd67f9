#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Number of characters (code points) in UTF-8 text.
std::size_t utf8Length(std::string_view text);

// Decodes the code point at `i` and moves `i` past it; a malformed byte reads as itself.
uint32_t nextCodePoint(const std::string& text, std::size_t& i);

}  // namespace eng
