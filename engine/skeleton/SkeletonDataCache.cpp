/*
 * Shares parsed skeletons between callers, keyed by both file names and the scale. A hit on a live
 * weak reference returns at once; a miss reads both files, parses the atlas and moves it into the
 * JSON reader. The cache itself keeps nothing alive: once the last holder lets go, the next load
 * reads the files again.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/Log.h"
#include "engine/ReadFile.h"
#include "engine/ResourceRegistry.h"
#include "engine/skeleton/SkeletonJsonReader.h"

namespace eng {

namespace {

// The file's text; false when it is missing (the registry logs that once) or unreadable.
bool readResource(const std::string& name, std::string& out) {
    const std::string path = ResourceRegistry::getInstance().requestFile(name);
    if (path.empty()) return false;
    if (readWholeFile(path, out)) return true;
    log("SkeletonNode: unreadable file \"%s\"", name.c_str());
    return false;
}

}  // namespace

SkeletonDataCache& SkeletonDataCache::getInstance() {
    static SkeletonDataCache instance;
    return instance;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile, const std::string& atlasFile,
                                                            float scale) {
    const Key key{jsonFile, atlasFile, scale};
    // A new key gets an empty weak_ptr here, which locks to null just as an expired one does.
    if (auto shared = loaded_[key].lock()) return shared;
    std::string jsonText, atlasText;
    // Both files are requested before either result is tested, so one call reports both.
    const bool haveJson = readResource(jsonFile, jsonText);
    const bool haveAtlas = readResource(atlasFile, atlasText);
    if (!haveJson || !haveAtlas) return nullptr;
    TextureAtlas atlas;
    if (!atlas.parse(atlasText, folderOf(atlasFile))) {
        log("SkeletonNode: unreadable atlas \"%s\"", atlasFile.c_str());
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = SkeletonJsonReader::read(jsonText, std::move(atlas), scale, jsonFile);
    if (data) loaded_[key] = data;
    return data;
}

}  // namespace eng
