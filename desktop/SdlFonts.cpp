#include "desktop/SdlFonts.h"

#include <algorithm>

#include "engine/Log.h"

SdlFonts::~SdlFonts() {
    for (auto& [outline, face] : faces_) {
        if (face.font) TTF_CloseFont(face.font);
    }
}

TTF_Font* SdlFonts::get(int pixelSize, int outline) {
    if (path_.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    outline = std::clamp(outline, 0, pixelSize);
    auto found = faces_.find(outline);
    if (found == faces_.end()) {
        TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
        if (!font) {
            eng::log("SdlFonts: cannot open %s: %s; text is drawn as boxes", path_.c_str(), TTF_GetError());
            path_.clear();
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        found = faces_.emplace(outline, Face{font, pixelSize}).first;
    }
    Face& face = found->second;
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) {
            eng::log("SdlFonts: cannot set %d px: %s", pixelSize, TTF_GetError());
            return nullptr;
        }
        face.pixelSize = pixelSize;
    }
    return face.font;
}
