#pragma once

#include <string>
#include <vector>

namespace eng {

// Finds resource files: a relative name is looked up under the resource root in each
// search path in turn (the root itself first, then the paths the game adds, e.g. "res").
class FileUtils final {
public:
    static FileUtils& getInstance();

    // The folder resources are read from (--res); empty means the working directory.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return root_; }
    // Paths relative to the root, or absolute.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The path of the first match, or empty when the file is nowhere.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    // Back to no root and the root as the only search path.
    void reset();

private:
    FileUtils();
    std::string root_;
    std::vector<std::string> searchPaths_;
};

}  // namespace eng
