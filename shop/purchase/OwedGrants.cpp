/*
 * Keeps the names of owed unit products as one comma-separated string in the settings store. add
 * reads the list through load, appends a name and writes it all back through store, so entries
 * that load drops also vanish from the stored string at the next add. A product owed twice stands
 * in the list twice.
 */
#include "shop/purchase/OwedGrants.h"

#include <sstream>

#include "content/shop/CashtemTable.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace owed_grants {

namespace {

bool isUnitProduct(const std::string& name) {
    const cashtem::Row* row = cashtem::findProduct(name);
    return row && row->reward == cashtem::Reward::Units;
}

}  // namespace

std::vector<std::string> load() {
    std::string text = eng::SettingsStore::instance().getStringForKey(kKey);
    if (text.size() > kLongestStored) {
        eng::log("owed_grants: the stored list is %zu bytes; only the first %zu are read", text.size(), kLongestStored);
        text.resize(kLongestStored);
    }
    std::vector<std::string> names;
    std::stringstream list(text);
    for (std::string name; std::getline(list, name, ',');) {
        if (name.empty()) continue;
        // A name that the length cut above left incomplete normally matches no product and is
        // dropped here; so are entries after the sixteenth accepted one.
        if (!isUnitProduct(name) || names.size() >= kMost) {
            eng::log("owed_grants: a stored entry is not an owed unit product; dropped");
            continue;
        }
        names.push_back(name);
    }
    return names;
}

bool store(const std::vector<std::string>& names) {
    eng::SettingsStore& settings = eng::SettingsStore::instance();
    if (names.empty()) {
        settings.deleteValueForKey(kKey);
    } else {
        std::string text;
        // The comma goes before each name but the first: A and B become "A,B". A name must hold no
        // comma itself, or load would split it.
        for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
        if (!settings.setStringForKey(kKey, text)) {
            eng::log("owed_grants: the owed products could not be stored");
            return false;
        }
    }
    // Setting the value is not enough to report success: the flush must work too, also after the
    // key was removed.
    if (!settings.flush()) {
        eng::log("owed_grants: the settings store was not written");
        return false;
    }
    return true;
}

bool add(const std::string& productName) {
    if (!isUnitProduct(productName)) {
        eng::log("owed_grants: \"%s\" gives no units; nothing to keep", productName.c_str());
        return false;
    }
    std::vector<std::string> names = load();
    if (names.size() >= kMost) {
        eng::log("owed_grants: %zu products are owed already; \"%s\" is not kept", names.size(), productName.c_str());
        return false;
    }
    names.push_back(productName);
    return store(names);
}

}  // namespace owed_grants
