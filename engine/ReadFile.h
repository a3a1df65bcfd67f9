#pragma once

#include <string>

namespace eng {

// Reads a whole file given by its full path; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& out);

// The folder part of a resource name with its trailing '/', or empty ("Font/bf_hd.fnt" -> "Font/").
std::string folderOf(const std::string& name);

}  // namespace eng
