#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/TextAlignment.h"

class SdlFonts;

// Text drawn by the system font into white textures (the renderer tints them), kept
// while they are drawn: an entry not drawn for kKeepFrames frames is freed.
class SdlTextCache final {
public:
    static constexpr uint64_t kKeepFrames = 120;

    struct Entry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // the outline glyphs, drawn beneath; null without one
        int width = 0;                   // of the fill, in pixels
        int height = 0;
        int outlinePixels = 0;
        uint64_t lastUsed = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The text laid out at the pixel size, wrapped at wrapPixels (0: only at "\n"), lines
    // aligned among themselves; null when there is no font or nothing to draw.
    const Entry* get(const std::string& text, int pixelSize, int wrapPixels, eng::TextHAlignment align,
                     int outlinePixels);
    // Ends a frame: frees what was not drawn lately.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, int, int, int>;
    SDL_Texture* render(const std::string& text, int pixelSize, int outline, int wrapPixels, eng::TextHAlignment align,
                        int& width, int& height);
    static void destroy(Entry& entry);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::map<Key, Entry, std::less<>> entries_;  // looked up without copying the text
    uint64_t frame_ = 0;
};
