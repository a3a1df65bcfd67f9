#include "desktop/SdlFonts.h"

#include <algorithm>

#include "engine/Log.h"

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* SdlFonts::get(int pixelSize, int outline) {
    if (path_.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    outline = std::clamp(outline, 0, pixelSize);
    const auto key = std::make_pair(pixelSize, outline);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
    if (!font) {
        eng::log("SdlFonts: cannot open %s: %s; text is drawn as boxes", path_.c_str(), TTF_GetError());
        path_.clear();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);
    return font;
}
