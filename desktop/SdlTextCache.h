#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/Color4B.h"
#include "engine/TextAlignment.h"

class SdlFonts;

// Text drawn by the system font into pictures in its own colours, the outline beneath the
// fill in one picture, so drawing it is a single untinted copy: from the picture itself when
// the renderer lays it into its surface, else from a texture made of it the first time one is
// needed (the picture is then let go). An entry not drawn for kKeepFrames frames is freed,
// and beyond kKeepBytes of pictures the least recently drawn go first (words that grow, turn
// or fade make an entry a frame), though never those the last frame drew.
class SdlTextCache final {
public:
    static constexpr uint64_t kKeepFrames = 120;
    static constexpr std::size_t kKeepBytes = std::size_t{4} << 20;

    // How the text is laid out and coloured: the fill is opaque (the drawing applies its
    // opacity), the outline's alpha is its share of the fill's.
    struct Style {
        int pixelSize = 0;
        int wrapPixels = 0;  // 0: break only at "\n"
        eng::TextHAlignment align = eng::TextHAlignment::Left;
        int outlinePixels = 0;  // 0: no outline
        eng::Color4B color;
        eng::Color4B outlineColor;
    };

    struct Entry {
        SDL_Surface* picture = nullptr;  // ARGB8888, until a texture is made of it
        SDL_Texture* texture = nullptr;
        int width = 0;  // of the picture, in pixels
        int height = 0;
        int fillX = 0;  // where the fill lies in it (the outline reaches this far around it)
        int fillY = 0;
        int fillWidth = 0;  // the fill's own box, which the text is aligned by
        int fillHeight = 0;
        uint64_t lastUsed = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The text laid out in the style, lines aligned among themselves; null when there is no
    // font or nothing to draw.
    Entry* get(const std::string& text, const Style& style);
    // The entry's texture, made of its picture the first time; null (logged) when SDL cannot.
    SDL_Texture* texture(Entry& entry);
    // Ends a frame: frees what was not drawn lately, and the oldest beyond kKeepBytes.
    void endFrame();
    std::size_t size() const { return entries_.size(); }
    // The pixels the entries hold, four bytes each.
    std::size_t bytes() const { return bytes_; }

private:
    // Text, size, wrap, alignment, outline, fill colour, outline colour (both 0xRRGGBBAA).
    using Key = std::tuple<std::string, int, int, int, int, uint32_t, uint32_t>;
    SDL_Surface* render(const std::string& text, const Style& style, int outline, const eng::Color4B& color);
    void destroy(Entry& entry);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::map<Key, Entry, std::less<>> entries_;  // looked up without copying the text
    std::size_t bytes_ = 0;
    uint64_t frame_ = 0;
};
