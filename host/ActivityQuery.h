#pragma once

#include <optional>

#include "host/HostMethods.h"

namespace host {

// Yes/no questions put to the host activity object through its "()Z" instance methods
// (IsConnectedToInternet, IsConnectedToWifi, IsLoggedGooglePlay).
class ActivityQuery final {
public:
    // The activity's answer, or nothing when there is no activity object or the method
    // cannot be found. With a log name the look-up logs "success!! - " or "Fail!! - " and it.
    static std::optional<bool> ask(HostMethodId method, const char* logName = nullptr);
};

}  // namespace host
