#pragma once

#include <cstdint>

class PlayerState;

// What the game-service reports need of the progress screen they run for; SaveLayer
// implements it (the screen is its own player state).
class ServiceScreen {
public:
    virtual ~ServiceScreen() = default;

    virtual PlayerState& playerState() = 0;
    // Stores the screen's whole player state; false when it was not stored.
    virtual bool saveGameData_To_MEM() = 0;
    // The result of the screen's last connectivity check.
    virtual bool isInternetConnected() const = 0;
    // The fading "Please change to online connection." notice.
    virtual void view_InternetConnection_Off() = 0;

    // The offline notice of send_GameCenter_Msg has been shown on this screen (once per screen).
    uint8_t isOfflineNoticeShown = 0;
};
