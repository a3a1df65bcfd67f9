#pragma once

#include <string>

#include "host/VersusRoom.h"

namespace host {

// Options of the desktop host, with their defaults (the command line sets them).
struct DesktopHostSettings {
    bool offline = false;                // connectivity checks answer "not connected"
    VersusRoomSettings versus;           // port, waits and greeting folder of the versus room
    bool adPlaceholder = false;          // interstitial ads show a placeholder instead of nothing
    std::string storeVersion = "1.0.6";  // answer of getVersionOnStore
    std::string bugRewardReply;          // answer of the compensation query
};

}  // namespace host
