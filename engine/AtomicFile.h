#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Whole-file reads with a size bound and crash-safe replacement of a file
// (new file, fsync, rename over the old, fsync of the folder).
class AtomicFile final {
public:
    enum class ReadResult { Ok, Missing, TooLarge, Failed };

    // Reads the whole file into `out` unless it holds more than `maxBytes`.
    static ReadResult read(const std::string& path, std::size_t maxBytes, std::string& out);

    // Replaces `path` with `bytes` so that a crash leaves either the old or the new
    // content. When `backupPath` is given, the file being replaced is first renamed
    // there. False (logged) when the new content is not safely in place.
    static bool write(const std::string& path, const std::string& bytes, const std::string& backupPath = {});

    // Creates the folder and its missing parents (mode 0700); true when it exists as a folder.
    static bool makeFolder(const std::string& path);

    // Renames a file; false (logged) on failure.
    static bool moveAside(const std::string& from, const std::string& to);
};

}  // namespace eng
