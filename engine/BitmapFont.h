#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Rect.h"

namespace eng {

// A bitmap font read from a text ".fnt" file: line height, page pictures (names relative to
// the resource root) and the glyphs' regions, offsets and advances, with kerning pairs.
struct BitmapFont {
    struct Glyph {
        Rect rect;  // in the page's pixels, origin top-left
        float xOffset = 0;
        float yOffset = 0;  // from the top of the line down to the glyph's top
        float xAdvance = 0;
        int page = 0;
    };

    float lineHeight = 0;
    std::vector<std::string> pages;
    std::unordered_map<uint32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kerning;  // (first << 32 | second) -> amount

    const Glyph* glyph(uint32_t code) const;
    float kerningBetween(uint32_t first, uint32_t second) const;

    // Parses a ".fnt" text; page names are prefixed with `folder`. False when it has no
    // usable line height or no page.
    static bool parse(const std::string& text, const std::string& folder, BitmapFont& out);
    // Loads each file once (a missing or unreadable one is remembered too); null then.
    static const BitmapFont* load(const std::string& name);
    static void clearCache();
};

}  // namespace eng
