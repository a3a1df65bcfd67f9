/*
 * Maps names to textures and holds a reference to each, so a name asked for again gives the same
 * object while its entry remains. A miss goes from the registry's path, through the size in the
 * image header, to a new texture.
 */
#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/ImageHeader.h"
#include "engine/Log.h"
#include "engine/RefMapHelpers.h"
#include "engine/ResourceRegistry.h"
#include "engine/StandIns.h"
#include "engine/Texture2D.h"

namespace eng {

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log("TextureCache::addImage: empty file name");
        return nullptr;
    }
    // The name alone is the key, so a later change of the default pixel format leaves a cached
    // texture as it was.
    if (Texture2D* known = getTextureForKey(name)) return known;

    std::string path = ResourceRegistry::getInstance().requestFile(name);
    Size pixels;
    if (!path.empty() && !readImageSize(path, pixels)) {
        log("TextureCache::addImage: \"%s\" is not a readable PNG or JPEG; using a stand-in", name.c_str());
        path.clear();
    }
    if (path.empty()) pixels = StandIns::sizeFor(name);
    Texture2D* texture = Texture2D::create(name, path, pixels, Director::getInstance()->getDefaultPixelFormat());
    if (!texture) return nullptr;
    textures_[name] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() { eraseUnused(textures_); }

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace eng
