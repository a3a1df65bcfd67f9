#pragma once

#include <string>
#include <unordered_map>

#include "engine/RefPtr.h"

namespace eng {

class Texture2D;

// Loads each picture once, by name, in the Director's default pixel format at the time of
// its first load. A missing or unreadable picture of a non-empty name gives a stand-in
// texture of a nominal size (StandIns), so addImage returns null only for an empty name.
class TextureCache final {
public:
    static TextureCache& getInstance();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    Texture2D* addImage(const std::string& name);
    // The loaded texture of that name, or null.
    Texture2D* getTextureForKey(const std::string& name) const;
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace eng
