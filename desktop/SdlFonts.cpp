/*
 * Opens the font file on the first request and then adjusts that one face, calling SDL2_ttf only
 * when the size or outline differs from the last one applied. A caller must finish with the face
 * before asking for another.
 */
#include "desktop/SdlFonts.h"

#include <algorithm>

#include "engine/Log.h"

SdlFonts::~SdlFonts() {
    if (font_) TTF_CloseFont(font_);
}

TTF_Font* SdlFonts::get(int pixelSize, int outline) {
    if (path_.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    outline = std::clamp(outline, 0, pixelSize);
    if (!font_) {
        font_ = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
        if (!font_) {
            eng::log("SdlFonts: cannot open %s: %s; text is drawn as boxes", path_.c_str(), TTF_GetError());
            // With the path cleared, later calls return at once and hasFont() turns false.
            path_.clear();
            return nullptr;
        }
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        pixelSize_ = pixelSize;
    }
    if (pixelSize_ != pixelSize) {
        if (TTF_SetFontSize(font_, pixelSize) != 0) {
            eng::log("SdlFonts: cannot set %d px: %s", pixelSize, TTF_GetError());
            return nullptr;
        }
        pixelSize_ = pixelSize;
    }
    if (outline_ != outline) {
        TTF_SetFontOutline(font_, outline);
        outline_ = outline;
    }
    return font_;
}
