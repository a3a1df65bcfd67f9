#pragma once

#include <string>
#include <vector>

namespace eng {

// A picture file of an atlas.
struct AtlasPage {
    std::string file;  // resolved against the atlas's folder
    int width = 0;
    int height = 0;
};

// A packed picture on a page. x, y, width and height are in page pixels from the top-left,
// width and height as the picture stands (a rotated region covers height x width on the
// page). Packing may strip blank borders: the original size and the offset of the kept part
// from the original's bottom-left corner restore the picture's place.
struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int originalWidth = 0;
    int originalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    int degrees = 0;  // 0, or 90 when packed turned clockwise
};

// The text atlas that goes with a skeleton: pages, each followed by its regions.
class TextureAtlas final {
public:
    // Reads atlas text; page file names get `folder` (with its trailing '/') put in front.
    // False on malformed text.
    bool parse(const std::string& text, const std::string& folder);
    const AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

}  // namespace eng
