/*
 * Asks the activity object one boolean question through HostBridge; the look-up runs even without
 * an activity object, so its log line still appears.
 */
#include "host/ActivityQuery.h"

#include "host/HostBridge.h"

namespace host {

std::optional<bool> ActivityQuery::ask(HostMethodId method, const char* logName) {
    HostBridge& bridge = HostBridge::instance();
    const HostObject activity = bridge.activityObject();
    MethodInfo info;
    const bool found = bridge.findMethod(info, method, logName);
    if (!activity || !found) return std::nullopt;
    return bridge.callBooleanMethod(activity, info);
}

}  // namespace host
