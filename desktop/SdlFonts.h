#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

// The system font opened at the pixel sizes and outline widths the renderer asks for.
// Without a font file every request answers null.
class SdlFonts final {
public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;

    explicit SdlFonts(std::string fontPath) : path_(std::move(fontPath)) {}
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool hasFont() const { return !path_.empty(); }
    // Sizes are clamped to kMinPixels..kMaxPixels; null (logged once) when the file fails.
    TTF_Font* get(int pixelSize, int outline = 0);

private:
    std::string path_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};
