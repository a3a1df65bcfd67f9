#pragma once

#include <string>

#include "engine/PlistValue.h"

namespace eng {

// Reads XML property lists: <plist> around one <dict>, <array>, <key>, <string>, <integer>,
// <real>, <true/>, <false/>, <data> (kept as its text) and <date> (as a string).
class PlistReader final {
public:
    // False with a reason in `error` for text that is not such a list.
    static bool parse(const std::string& xml, PlistValue& out, std::string& error);
    // Reads and parses a file given by its full path.
    static bool parseFile(const std::string& path, PlistValue& out, std::string& error);
};

}  // namespace eng
