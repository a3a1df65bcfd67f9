// Temporary in-memory settings store so the state layer links and tests run; the
// file-backed store replaces it. Values live only in memory; flush() reports failure
// when no writable folder was opened, as the real store does when it cannot write.
#include <sys/stat.h>
#include <unistd.h>

#include "engine/SettingsStore.h"

namespace eng {

namespace {

bool isWritableFolder(const std::string& folder) {
    struct stat info {};
    return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

bool SettingsStore::open(const std::string& folder) {
    folder_ = folder;
    ::mkdir(folder.c_str(), 0700);
    return isWritableFolder(folder_);
}

int32_t SettingsStore::getIntegerForKey(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == 'i' ? static_cast<int32_t>(it->second.number) : defaultValue;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == 'b' ? it->second.number != 0 : defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == 's' ? it->second.bytes : defaultValue;
}

std::vector<uint8_t> SettingsStore::getDataForKey(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type != 'd') return {};
    return std::vector<uint8_t>(it->second.bytes.begin(), it->second.bytes.end());
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::setIntegerForKey(const std::string& key, int32_t value) { values_[key] = Value{'i', value, {}}; }

void SettingsStore::setBoolForKey(const std::string& key, bool value) { values_[key] = Value{'b', value ? 1 : 0, {}}; }

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    values_[key] = Value{'s', 0, value};
}

void SettingsStore::setDataForKey(const std::string& key, const uint8_t* data, std::size_t size) {
    values_[key] = Value{'d', 0, size ? std::string(reinterpret_cast<const char*>(data), size) : std::string()};
}

void SettingsStore::deleteValueForKey(const std::string& key) { values_.erase(key); }

bool SettingsStore::flush() { return isWritableFolder(folder_); }

void SettingsStore::resetInMemory() { values_.clear(); }

}  // namespace eng
