#include "desktop/SdlTextCache.h"

#include <SDL_ttf.h>

#include "desktop/SdlFonts.h"

namespace {

int wrappedAlign(eng::TextHAlignment align) {
    switch (align) {
        case eng::TextHAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case eng::TextHAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case eng::TextHAlignment::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) destroy(entry);
}

void SdlTextCache::destroy(Entry& entry) {
    if (entry.fill) SDL_DestroyTexture(entry.fill);
    if (entry.outline) SDL_DestroyTexture(entry.outline);
    entry = Entry{};
}

const SdlTextCache::Entry* SdlTextCache::get(const std::string& text, int pixelSize, int wrapPixels,
                                             eng::TextHAlignment align, int outlinePixels) {
    if (text.empty() || !fonts_.hasFont()) return nullptr;
    const auto found = entries_.find(std::forward_as_tuple(text, pixelSize, wrapPixels, static_cast<int>(align), outlinePixels));
    if (found != entries_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    Entry entry;
    entry.fill = render(text, pixelSize, 0, wrapPixels, align, entry.width, entry.height);
    if (!entry.fill) return nullptr;
    if (outlinePixels > 0) {
        int w = 0, h = 0;
        entry.outline = render(text, pixelSize, outlinePixels, wrapPixels, align, w, h);
        entry.outlinePixels = entry.outline ? outlinePixels : 0;
    }
    entry.lastUsed = frame_;
    return &entries_.emplace(Key{text, pixelSize, wrapPixels, static_cast<int>(align), outlinePixels}, entry).first->second;
}

SDL_Texture* SdlTextCache::render(const std::string& text, int pixelSize, int outline, int wrapPixels,
                                  eng::TextHAlignment align, int& width, int& height) {
    TTF_Font* font = fonts_.get(pixelSize, outline);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapPixels));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    return texture;
}

void SdlTextCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            destroy(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
