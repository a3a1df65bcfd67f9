#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

// The key-value settings store: integers, booleans, strings and data blobs under
// string keys, kept in one text file of a folder and written on flush().
class SettingsStore final {
public:
    // The game's store (kGameFileName in the player's data folder).
    static SettingsStore& instance();
    static constexpr const char* kGameFileName = "settings.txt";
    // A store of its own file name (the host keeps its services in one).
    explicit SettingsStore(std::string fileName);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, of the name the application
    // installed; empty when neither is known or no name is installed.
    static std::string defaultFolder();
    static void setFolderName(std::string name);

    // Bounds on what is stored and on what is read back from the file.
    static constexpr std::size_t kMaxKeyBytes = 256;
    static constexpr std::size_t kMaxValueBytes = 8u << 20;
    static constexpr std::size_t kMaxEntries = 100000;
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    // How the last open() or inspect() found the file.
    enum class LoadState { NotOpen, Fresh, Loaded, FromBackup, DamagedStartedEmpty };
    // Why the store cannot keep what it is given, in the few kinds the player is told.
    enum class Problem { None, ReadOnly, DiskFull, Other };

    // Creates the folder when needed and loads its file. A damaged file is kept aside
    // and the store starts from the last good copy or empty (logged). When the medium
    // takes no change, so a damaged file cannot be kept aside, the store opens read-only
    // from the last good copy (or empty) instead. False (logged, problemText() says why) when the
    // folder or file cannot be used; the store is then not open.
    bool open(const std::string& folder);
    // Loads the folder's file, or its last good copy when the file is damaged, and
    // changes nothing: no folder is made, nothing is moved, and flush() refuses.
    bool inspect(const std::string& folder);
    LoadState loadState() const { return loadState_; }
    bool isReadOnly() const { return readOnly_; }
    const std::string& folder() const { return folder_; }
    std::string filePath() const;
    std::string backupPath() const;
    // Why the last open or flush failed (ReadOnly for a read-only store); None once a flush succeeds.
    Problem problem() const { return problem_; }
    // One sentence on why the last open or flush failed or why the store is read-only.
    const std::string& problemText() const { return problemText_; }

    // Missing keys (or keys of another type) read as the default: 0, false, empty.
    int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;
    std::vector<uint8_t> getDataForKey(const std::string& key) const;
    bool hasKey(const std::string& key) const;
    // Every key that starts with the prefix, in sorted order.
    std::vector<std::string> keysWithPrefix(const std::string& prefix) const;

    // False (logged, nothing stored) when the key is empty or too long or the value too large.
    bool setIntegerForKey(const std::string& key, int32_t value);
    bool setBoolForKey(const std::string& key, bool value);
    bool setStringForKey(const std::string& key, const std::string& value);
    bool setDataForKey(const std::string& key, const uint8_t* data, std::size_t size);
    void deleteValueForKey(const std::string& key);

    // Writes the whole store atomically and durably, keeping the previous file as the
    // backup; false (logged, problem() says why) when it was not written.
    bool flush();

    // Forgets every value in memory (tests); the file is untouched until the next flush.
    void resetInMemory() { values_.clear(); }

    struct Value {
        char type = 'i';  // 'i' integer, 'b' boolean, 's' string, 'd' data
        int32_t number = 0;
        std::string bytes;
    };
    using Values = std::map<std::string, Value>;

    // The file format (documented in the README); decode() refuses damaged or out-of-bound content.
    static std::string encode(const Values& values);
    static bool decode(const std::string& text, Values& out);

private:
    friend class GameSlot;  // a second game's own store in the same process (tests)
    static inline SettingsStore* switchedIn_ = nullptr;  // set while a GameSlot is switched in
    bool load(const std::string& folder, bool changeNothing);
    // Keeps a damaged file aside unless nothing may change; a medium that takes no change
    // makes the store read-only. False when the file can be neither kept nor left.
    bool setDamagedAside(const std::string& path, bool changeNothing);
    bool fail(Problem problem, std::string text);
    bool store(const std::string& key, Value value);
    static bool decodeInto(const std::string& text, Values& out);

    std::string fileName_;
    std::string folder_;
    LoadState loadState_ = LoadState::NotOpen;
    bool readOnly_ = false;
    Problem problem_ = Problem::None;
    std::string problemText_;
    Values values_;
};

}  // namespace eng
