#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/skeleton/SkeletonData.h"

namespace eng {

// Loads skeleton data from a JSON file and its atlas, sharing one copy per files and scale
// among the nodes alive at a time (every unit of a kind shows the same skeleton).
class SkeletonDataCache final {
public:
    static SkeletonDataCache& getInstance();

    // Null when a file is missing (logged once by the resource registry) or unreadable.
    std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    SkeletonDataCache() = default;
    using Key = std::tuple<std::string, std::string, float>;
    std::map<Key, std::weak_ptr<const SkeletonData>> loaded_;
};

}  // namespace eng
