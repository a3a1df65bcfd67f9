/*
 * Loads a picture on its first request and answers later ones from the map, whose textures the
 * destructor frees.
 */
#include "desktop/SdlTextureCache.h"

#include <SDL_image.h>

#include "engine/Log.h"

// The cache must go before its renderer, since destroying an SDL renderer frees its textures as
// well.
SdlTextureCache::~SdlTextureCache() {
    for (auto& [path, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* SdlTextureCache::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    SDL_Texture* texture = IMG_LoadTexture(renderer_, path.c_str());
    if (!texture) eng::log("SdlTextureCache: cannot decode %s: %s", path.c_str(), IMG_GetError());
    textures_.emplace(path, texture);
    return texture;
}
