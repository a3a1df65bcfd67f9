// Temporary stand-in so this branch links until the settings store lands; delete on merge.
#include "engine/SettingsStore.h"

namespace eng {

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

// Only the folder name is kept, which folder() then returns; no file is looked for, so no folder
// makes this call fail.
bool SettingsStore::open(const std::string& folder) {
    folder_ = folder;
    return true;
}

// The key is ignored in all these getters, so each reads as if its key were missing:
// getIntegerForKey("x", 5) gives 5 even after a set call for "x".
int32_t SettingsStore::getIntegerForKey(const std::string&, int32_t defaultValue) const { return defaultValue; }
bool SettingsStore::getBoolForKey(const std::string&, bool defaultValue) const { return defaultValue; }
std::string SettingsStore::getStringForKey(const std::string&, const std::string& defaultValue) const { return defaultValue; }
// There is no default to hand back for data, so the answer is an empty vector.
std::vector<uint8_t> SettingsStore::getDataForKey(const std::string&) const { return {}; }
bool SettingsStore::hasKey(const std::string&) const { return false; }
void SettingsStore::setIntegerForKey(const std::string&, int32_t) {}
void SettingsStore::setBoolForKey(const std::string&, bool) {}
void SettingsStore::setStringForKey(const std::string&, const std::string&) {}
void SettingsStore::setDataForKey(const std::string&, const uint8_t*, std::size_t) {}
void SettingsStore::deleteValueForKey(const std::string&) {}
bool SettingsStore::flush() { return true; }
void SettingsStore::resetInMemory() { values_.clear(); }

}  // namespace eng
