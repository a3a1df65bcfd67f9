#pragma once

#include <string>

namespace eng {

// Keeps other games out of a data folder while it lives: an advisory lock (flock) on
// the folder's lock file, released when the process ends however it ends. Two games
// writing one folder would tear each other's saves.
class DataFolderLock final {
public:
    static constexpr const char* kFileName = "varnholt2.lock";
    // ReadOnly: the lock file cannot be made because the folder takes no change; nothing
    // can be written there, so nothing can tear, and the game may run.
    enum class Result { Locked, InUse, ReadOnly, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Locks the folder, which must exist; the lock file holds the locker's process id.
    Result lock(const std::string& folder);
    // One sentence for the player when lock() did not lock.
    const std::string& problemText() const { return problemText_; }

private:
    Result fail(Result result, std::string text);

    int fd_ = -1;
    std::string problemText_;
};

}  // namespace eng
