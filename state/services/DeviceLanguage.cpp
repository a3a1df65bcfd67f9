/*
 * Answers with the code that was set, if there is one, and otherwise reads the environment on each
 * call.
 */
#include "state/services/DeviceLanguage.h"

#include <cstdlib>

#include "engine/ProcessReset.h"

namespace {

std::string& setCodeStore() {
    static std::string code;
    return code;
}

const bool resetRegistered = eng::ProcessReset::add([] { setCodeStore().clear(); });

}  // namespace

std::string DeviceLanguage::code() {
    if (!setCodeStore().empty()) return setCodeStore();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that exists but is empty counts as unset, so the next name is tried.
        if (value && *value) return value;
    }
    return {};
}

void DeviceLanguage::setCode(const std::string& code) { setCodeStore() = code; }
