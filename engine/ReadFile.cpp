/*
 * Reads files as raw bytes and cuts names after their last slash.
 */
#include "engine/ReadFile.h"

#include <fstream>
#include <sstream>

namespace eng {

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is checked: an empty file marks text as failed, yet reads as empty.
    if (in.bad()) return false;
    out = text.str();
    return true;
}

std::string folderOf(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace eng
