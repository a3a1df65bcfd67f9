#pragma once

#include <optional>
#include <vector>

#include "host/DesktopGameServices.h"
#include "host/DesktopHostSettings.h"
#include "host/HostActivity.h"
#include "host/NativeEntryPoints.h"
#include "host/VersusRoom.h"

namespace host {

class HostDialogs;

// The host activity on the desktop: connectivity from a setting, game services kept
// in the data folder, saved games through a dialog, versus over a loopback room,
// the store version and compensation reply from settings, and exit after the frame.
class DesktopHost final : public HostActivity {
public:
    DesktopHost(DesktopHostSettings settings, HostDialogs& dialogs, NativeTarget target = {});
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Opens the game-services file in the data folder; false (logged) when it cannot be used.
    bool open(const std::string& dataFolder);
    // The game asked to end; the frame loop ends after the current frame.
    bool exitRequested() const { return exitRequested_; }
    DesktopGameServices& gameServices() { return services_; }
    const VersusRoom& versusRoom() const { return room_; }

    bool hasMethod(const std::string&) const override { return true; }
    bool hasActivityObject() const override { return true; }
    bool isConnectedToInternet() override { return !settings_.offline; }
    bool isConnectedToWifi() override { return !settings_.offline; }
    bool isLoggedGooglePlay() override { return true; }
    std::string getVersionOnStore() override { return settings_.storeVersion; }
    void showSavedGamesUI(const std::vector<uint8_t>& bytes) override;
    void showMatchMaker() override;
    void toJavaSendMsgRealtime(const std::vector<uint8_t>& bytes) override;
    void toJavaDisconnectCurGameRoom() override;
    void askBugReward() override;
    bool isGPGSupported() override { return true; }
    void openLeaderboard(const std::string& id) override;
    void submitScoreToLeaderboard(int32_t score) override;
    void openLeaderboardUI() override;
    void openAchievement(const std::string& id) override;
    void unlockAchievement() override;
    void updateAchievement(int32_t steps) override;
    void showAchievements() override;
    void exitGame() override;
    // Scores are not fetched from anywhere on the desktop.
    int32_t collectScore() override { return -1; }

private:
    void runSavedGamesDialog();

    DesktopHostSettings settings_;
    HostDialogs& dialogs_;
    NativeTarget target_;
    DesktopGameServices services_;
    VersusRoom room_;
    std::optional<std::vector<uint8_t>> pendingSavedGames_;
    int pollerId_ = 0;
    bool exitRequested_ = false;
};

}  // namespace host
