#pragma once

#include <string>

namespace host {

// Options of the desktop host, with their defaults (the command line sets them).
struct DesktopHostSettings {
    bool offline = false;                  // connectivity checks answer "not connected"
    int versusPort = 47820;                // loopback port of the versus room
    int matchTimeoutFrames = 30 * 60;      // frames waited for a versus peer before the dummy battle
    int handshakeTimeoutFrames = 2 * 60;   // frames a new connection has to greet before it is dropped
    bool adPlaceholder = false;            // interstitial ads show a placeholder instead of nothing
    std::string storeVersion = "1.0.6";    // answer of getVersionOnStore
    std::string bugRewardReply;            // answer of the compensation query
};

}  // namespace host
