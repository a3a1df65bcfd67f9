#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Whole-file reads with a size bound and crash-safe replacement of a file
// (new file, fsync, rename over the old, fsync of the folder).
class AtomicFile final {
public:
    enum class ReadResult { Ok, Missing, TooLarge, NotRegular, Failed };
    // Damaged copies kept of one file; the oldest goes when another comes.
    static constexpr int kMaxDamagedCopies = 5;

    // Reads the whole file into `out` unless it holds more than `maxBytes`. A FIFO,
    // device or folder is refused without waiting on it.
    static ReadResult read(const std::string& path, std::size_t maxBytes, std::string& out);

    // Replaces `path` with `bytes` so that a crash leaves either the old or the new
    // content. When `backupPath` is given, the file being replaced is first renamed
    // there. False (logged) when the new content is not safely in place.
    static bool write(const std::string& path, const std::string& bytes, const std::string& backupPath = {});

    // Creates the folder and its missing parents (mode 0700), syncing the parent of each
    // one it creates; true when it exists as a folder.
    static bool makeFolder(const std::string& path);
    static bool isFolder(const std::string& path);

    // Moves a damaged file aside as "<path>.damaged.N", N one above the highest kept,
    // removes the copies beyond the newest kMaxDamagedCopies and syncs the folder.
    // `keptAs` gets the new name; false (logged) when the file could not be moved.
    static bool keepDamaged(const std::string& path, std::string& keptAs);

    // The errno of the last change that failed (0 after one that succeeded).
    static int lastError();

    // Tests: every change to the file system (creating, writing, renaming) fails with
    // `error` as on a read-only (EROFS) or full (ENOSPC) medium, which a test running
    // as root cannot otherwise be kept from writing; 0 ends it.
    static void failChangesWith(int error);
    // Tests: the next `writes` whole writes go through, then every change fails with `error`,
    // as if the game were killed after them; failChangesWith(0) ends it.
    static void failChangesAfter(int writes, int error);
};

}  // namespace eng
