#include "engine/skeleton/SkeletonDataCache.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonJsonReader.h"

namespace eng {

namespace {

// The file's text, or false after one log line per missing file.
bool readResource(const std::string& name, std::string& out) {
    static std::set<std::string> reported;
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        if (reported.insert(name).second) log("SkeletonNode: missing file \"%s\"", name.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

SkeletonDataCache& SkeletonDataCache::getInstance() {
    static SkeletonDataCache instance;
    return instance;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile, const std::string& atlasFile,
                                                            float scale) {
    const Key key{jsonFile, atlasFile, scale};
    if (auto shared = loaded_[key].lock()) return shared;
    std::string jsonText, atlasText;
    const bool haveJson = readResource(jsonFile, jsonText);
    const bool haveAtlas = readResource(atlasFile, atlasText);
    if (!haveJson || !haveAtlas) return nullptr;
    TextureAtlas atlas;
    if (!atlas.parse(atlasText, std::filesystem::path(atlasFile).parent_path().string())) {
        log("SkeletonNode: unreadable atlas \"%s\"", atlasFile.c_str());
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = SkeletonJsonReader::read(jsonText, std::move(atlas), scale, jsonFile);
    if (data) loaded_[key] = data;
    return data;
}

}  // namespace eng
