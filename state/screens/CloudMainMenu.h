#pragma once

#include "state/services/ServiceScreen.h"

// What the cloud save needs of the main menu; MainMenu implements it and registers
// itself as curMainMenu while it exists.
class CloudMainMenu : public ServiceScreen {
public:
    // Runs the screen base's blocking connectivity check (tryToNetworkConnect) in the
    // screen's language; isInternetConnected answers with its result afterwards.
    virtual void checkConnectivity() = 0;
    // The new-heroes notice is open over the menu.
    virtual bool isVerNotiOn() const = 0;
    // The fading "You have to log in Google Play Game Service." message.
    virtual void view_HaveToLoginGPGS() = 0;
    // The 5 s busy phase (dark screen and "Now processing. Wait a second please.."). The
    // busy flag is already set when it is called; its end clears the flag again.
    virtual void workTurn_Clouding() = 0;
    // Marks the state (isCheatDetected) and puts the cheat warning over the menu.
    virtual void view_CheatWarining() = 0;
    // The red rising message CloudSave::kLoadFailedText at the menu's centre.
    virtual void view_CloudLoadFailed() = 0;
};
