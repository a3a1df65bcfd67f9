#pragma once

#include <string>
#include <unordered_map>

#include "engine/RefPtr.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, filled from ".plist" sheets (formats 0 to 3). Looking up a name
// that no sheet gave yields a stand-in frame (a stand-in texture of a nominal size, logged
// once), so a missing sheet never leaves a sprite without a size.
class SpriteFrameCache final {
public:
    static SpriteFrameCache& getInstance();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;
    ~SpriteFrameCache();

    // The sheet's picture is its "textureFileName" (beside the sheet), else the sheet's name
    // with ".png". False when the sheet is missing or unreadable (logged); frames of the same
    // name are replaced.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    // Null only for an empty name.
    SpriteFrame* getSpriteFrameByName(const std::string& name);

    // Drops the frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeAllSpriteFrames();
    std::size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool addFrames(const std::string& plist, const std::string& textureFile);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace eng
