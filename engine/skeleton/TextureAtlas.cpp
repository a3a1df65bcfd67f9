/*
 * Reads atlas text line by line into pages and regions. A line without a colon names a page at the
 * start or after a blank line, otherwise a region of the latest page; a line with a colon sets a
 * field of whichever was named last. Once all lines are read, regions without an original size
 * take their packed one.
 */
#include "engine/skeleton/TextureAtlas.h"

#include <cstdlib>
#include <sstream>

#include "engine/Log.h"

namespace eng {

namespace {

// Dropping the carriage return lets text with CRLF line ends parse alike, its blank lines still
// counting as empty.
std::string trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// "12, 34" or "1,2,3,4": up to four integers; false when a field is not a number.
bool parseInts(const std::string& text, int* out, int count) {
    std::stringstream in(text);
    std::string field;
    int n = 0;
    while (n < count && std::getline(in, field, ',')) {
        const std::string t = trim(field);
        char* end = nullptr;
        const long v = std::strtol(t.c_str(), &end, 10);
        // The range check also turns away numbers too long for strtol, which come back as the
        // extreme long values, and keeps the cast to int exact.
        if (t.empty() || *end != '\0' || v < -1000000 || v > 1000000) return false;
        out[n++] = static_cast<int>(v);
    }
    return n == count;
}

bool applyRegionField(AtlasRegion& r, const std::string& key, const std::string& value) {
    // Numbers land here first, so a field that fails halfway leaves the region unchanged.
    int v[4] = {};
    if (key == "rotate") {
        if (value == "true") r.degrees = 90;
        else if (value == "false") r.degrees = 0;
        else if (parseInts(value, v, 1)) r.degrees = v[0];
        else return false;
    } else if (key == "xy") {
        if (!parseInts(value, v, 2)) return false;
        r.x = v[0];
        r.y = v[1];
    } else if (key == "size") {
        if (!parseInts(value, v, 2)) return false;
        r.width = v[0];
        r.height = v[1];
    } else if (key == "bounds") {
        if (!parseInts(value, v, 4)) return false;
        r.x = v[0];
        r.y = v[1];
        r.width = v[2];
        r.height = v[3];
    } else if (key == "orig") {
        if (!parseInts(value, v, 2)) return false;
        r.originalWidth = v[0];
        r.originalHeight = v[1];
    } else if (key == "offset") {
        if (!parseInts(value, v, 2)) return false;
        r.offsetX = v[0];
        r.offsetY = v[1];
    } else if (key == "offsets") {
        // The offset comes first, then the original size: "2,3,64,48" means offset 2,3 within a 64
        // by 48 picture.
        if (!parseInts(value, v, 4)) return false;
        r.offsetX = v[0];
        r.offsetY = v[1];
        r.originalWidth = v[2];
        r.originalHeight = v[3];
    }
    return true;  // other keys (index, split, pad) do not matter here
}

}  // namespace

bool TextureAtlas::parse(const std::string& text, const std::string& folder) {
    pages_.clear();
    regions_.clear();
    std::istringstream in(text);
    std::string raw;
    bool expectPage = true;  // a blank line ends a page's regions
    bool inRegion = false;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = trim(raw);
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            if (expectPage) {
                pages_.push_back({folder + line, 0, 0});
                expectPage = false;
                inRegion = false;
            } else {
                AtlasRegion region;
                region.name = line;
                // A page exists by now: the first name becomes one, and a field ahead of it fails
                // the parse.
                region.page = static_cast<int>(pages_.size()) - 1;
                regions_.push_back(region);
                inRegion = true;
            }
            continue;
        }
        if (pages_.empty()) {
            log("TextureAtlas: line %d holds a field before any page", lineNo);
            return false;
        }
        expectPage = false;
        const std::string key = trim(line.substr(0, colon));
        const std::string value = trim(line.substr(colon + 1));
        // Of a page's own fields only a readable size is kept; the rest are skipped without
        // failing, and the size stays 0 by 0 if none is given.
        if (!inRegion) {
            int v[2] = {};
            if (key == "size" && parseInts(value, v, 2)) {
                pages_.back().width = v[0];
                pages_.back().height = v[1];
            }
            continue;
        }
        if (!applyRegionField(regions_.back(), key, value)) {
            log("TextureAtlas: line %d has a bad value for \"%s\"", lineNo, key.c_str());
            return false;
        }
    }
    // This waits until the end because a region's fields may come in any order.
    for (AtlasRegion& r : regions_) {
        if (r.originalWidth == 0 && r.originalHeight == 0) {
            r.originalWidth = r.width;
            r.originalHeight = r.height;
        }
    }
    return !pages_.empty();
}

// The first of several regions with the same name wins. The pointer goes into regions_, so another
// parse invalidates it.
const AtlasRegion* TextureAtlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& r : regions_) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace eng
