/*
 * Resolves resource names against an ordered list of folders; the first regular file found wins,
 * so the order of searchPaths_ decides which of two files with one name is used.
 */
#include "engine/FileUtils.h"

#include <filesystem>
#include <system_error>

namespace eng {

namespace {
bool isRegularFile(const std::filesystem::path& p) {
    // With an error code, a missing or unreadable path yields false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}
}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    root_.clear();
    // The empty entry joins to the root itself.
    searchPaths_ = {""};
}

void FileUtils::setResourceRoot(const std::string& root) { root_ = root; }

void FileUtils::addSearchPath(const std::string& path) {
    for (const std::string& p : searchPaths_) {
        if (p == path) return;
    }
    searchPaths_.push_back(path);
}

// Replaces the whole list, so the root is no longer searched unless paths has an entry for it.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    const std::filesystem::path file(name);
    if (file.is_absolute()) return isRegularFile(file) ? name : std::string();
    const std::filesystem::path root = root_.empty() ? std::filesystem::path(".") : std::filesystem::path(root_);
    for (const std::string& searchPath : searchPaths_) {
        const std::filesystem::path dir(searchPath);
        const std::filesystem::path candidate = (dir.is_absolute() ? dir : root / dir) / file;
        if (isRegularFile(candidate)) return candidate.lexically_normal().string();
    }
    return {};
}

}  // namespace eng
