#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

// The key-value settings store: integers, booleans, strings and data blobs under
// string keys, kept in one file of the player's data folder and written on flush().
class SettingsStore final {
public:
    static SettingsStore& instance();

    // Chooses the folder and loads its file. A damaged file is kept aside and the
    // store starts from the last good copy or empty (logged). False on failure.
    bool open(const std::string& folder);
    const std::string& folder() const { return folder_; }

    // Missing keys (or keys of another type) read as 0, false, empty.
    int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;
    std::vector<uint8_t> getDataForKey(const std::string& key) const;
    bool hasKey(const std::string& key) const;

    void setIntegerForKey(const std::string& key, int32_t value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);
    void setDataForKey(const std::string& key, const uint8_t* data, std::size_t size);
    void deleteValueForKey(const std::string& key);

    // Writes the whole store atomically and durably; false (logged) when it was not written.
    bool flush();

    // Forgets every value in memory (tests); the file is untouched until the next flush.
    void resetInMemory();

private:
    SettingsStore() = default;
    struct Value {
        char type = 'i';  // 'i' integer, 'b' boolean, 's' string, 'd' data
        int64_t number = 0;
        std::string bytes;
    };
    std::string folder_;
    std::map<std::string, Value> values_;
};

}  // namespace eng
