#pragma once

#include "state/screens/CloudMainMenu.h"

class MainMenu;

// The main menu as the cloud save sees it; the menu owns one and registers it as
// curMainMenu while the menu exists.
class MainMenuCloud final : public CloudMainMenu {
public:
    explicit MainMenuCloud(MainMenu& menu) : menu_(menu) {}
    MainMenuCloud(const MainMenuCloud&) = delete;
    MainMenuCloud& operator=(const MainMenuCloud&) = delete;

    PlayerState& playerState() override;
    bool saveGameData_To_MEM() override;
    bool isInternetConnected() const override;
    void view_InternetConnection_Off() override;
    void checkConnectivity() override;
    bool isVerNotiOn() const override;
    void view_HaveToLoginGPGS() override;
    void workTurn_Clouding() override;
    void view_CheatWarining() override;
    void view_CloudLoadFailed() override;

private:
    MainMenu& menu_;
};
