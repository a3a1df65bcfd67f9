#pragma once

#include <SDL_ttf.h>

#include <string>

// The system font: one face, set to the pixel size and outline each caller asks for (a face
// holds the file's tables, several megabytes for a font of all three scripts; a size and an
// outline are only settings on it). Without a font file every request answers null.
class SdlFonts final {
public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;

    explicit SdlFonts(std::string fontPath) : path_(std::move(fontPath)) {}
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool hasFont() const { return !path_.empty(); }
    // The face at the size (clamped to kMinPixels..kMaxPixels) and outline, valid until the
    // next call; null (logged once) when the file fails.
    TTF_Font* get(int pixelSize, int outline = 0);

private:
    std::string path_;
    TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
    int outline_ = 0;
};
