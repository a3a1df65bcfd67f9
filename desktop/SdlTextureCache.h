#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

// The decoded pictures of the desktop renderer, one SDL texture per file path, read with
// SDL2_image the first time a path is drawn. A file that cannot be read is remembered
// (logged once) so it is not decoded again every frame.
class SdlTextureCache final {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when the file cannot be decoded.
    SDL_Texture* get(const std::string& path);
    std::size_t size() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
};
