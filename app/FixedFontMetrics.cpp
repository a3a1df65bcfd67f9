/*
 * Computes label sizes by arithmetic alone: width grows with the character count and height stays
 * one line, so three characters at size 72 measure 129.6 by 86.4.
 */
#include "app/FixedFontMetrics.h"

#include "app/Utf8.h"

eng::Size FixedFontMetrics::sizeAt(std::string_view text, float size) {
    int characters = 0;
    for (Utf8Cursor cursor(text); !cursor.atEnd(); cursor.advance()) ++characters;
    return {static_cast<float>(characters) * kAdvance * size, kLineHeight * size};
}

eng::Size FixedFontMetrics::systemLabelSize(std::string_view text, float fontSize) const {
    return sizeAt(text, fontSize);
}

eng::Size FixedFontMetrics::bitmapLabelSize(std::string_view text, const std::string& fontFile) const {
    // Any path other than this exact one gets the half size.
    return sizeAt(text, fontFile == "Font/bf_fhd.fnt" ? fullSizeBitmap_ : halfSizeBitmap_);
}
