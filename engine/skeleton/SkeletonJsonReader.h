#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace eng {

// Reads skeleton JSON (bones, slots, skins of region and mesh attachments, events and
// animations) into shared skeleton data, with lengths and positions multiplied by `scale`.
class SkeletonJsonReader final {
public:
    // Null, after a log line naming `source`, when the text is not a usable skeleton.
    static std::shared_ptr<SkeletonData> read(const std::string& jsonText, TextureAtlas atlas, float scale,
                                              const std::string& source);
};

}  // namespace eng
