#pragma once

#include <cstdint>
#include <string>

// The decimal text a digit atlas (a character-map label whose first character is "0")
// can draw: only digits, so a negative value shows as "0" rather than a cell before the atlas.
std::string digitAtlasText(int64_t value);
