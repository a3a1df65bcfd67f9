#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

// The system font: one face per outline width, set to the pixel size each caller asks for
// (a face holds the file's tables; a size is only a scale on it). Without a font file every
// request answers null.
class SdlFonts final {
public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;

    explicit SdlFonts(std::string fontPath) : path_(std::move(fontPath)) {}
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool hasFont() const { return !path_.empty(); }
    // The face at the size (clamped to kMinPixels..kMaxPixels), valid until the next call;
    // null (logged once) when the file fails.
    TTF_Font* get(int pixelSize, int outline = 0);

private:
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    std::string path_;
    std::map<int, Face> faces_;  // by outline width
};
