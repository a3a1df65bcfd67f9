#include "host/ActivityQuery.h"

#include "engine/Log.h"
#include "host/HostBridge.h"

namespace host {

std::optional<bool> ActivityQuery::ask(const char* method, const char* logName) {
    HostBridge& bridge = HostBridge::instance();
    const HostObject activity = bridge.activityObject();
    MethodInfo info;
    const bool found = bridge.getMethodInfo(info, kActivityClass, method, "()Z", logName);
    if (!activity || !found) return std::nullopt;
    return bridge.callBooleanMethod(activity, info);
}

bool ActivityQuery::isConnectedToInternet() {
    const bool connected = ask("isConnectedToInternet", "BaseLayer::isConnectedToInternet").value_or(false);
    if (!connected) eng::log("BaseLayer::tryToNetworkConnect: not connected to the internet");
    return connected;
}

}  // namespace host
