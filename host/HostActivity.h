#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The host activity's side of the platform: what the game can ask of the activity
// class. The desktop host and the scripted test host implement it.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Whether the class has the method (a scripted host can leave some out).
    virtual bool hasMethod(const std::string& name) const = 0;
    // Whether getJavaActivity hands out an activity object.
    virtual bool hasActivityObject() const = 0;

    virtual bool isConnectedToInternet() = 0;
    virtual bool isConnectedToWifi() = 0;
    virtual bool isLoggedGooglePlay() = 0;
    virtual std::string getVersionOnStore() = 0;
    virtual void showSavedGamesUI(const std::vector<uint8_t>& bytes) = 0;
    virtual void showMatchMaker() = 0;
    virtual void toJavaSendMsgRealtime(const std::vector<uint8_t>& bytes) = 0;
    virtual void toJavaDisconnectCurGameRoom() = 0;
    virtual void askBugReward() = 0;
    virtual bool isGPGSupported() = 0;
    virtual void openLeaderboard(const std::string& id) = 0;
    virtual void submitScoreToLeaderboard(int32_t score) = 0;
    virtual void openLeaderboardUI() = 0;
    virtual void openAchievement(const std::string& id) = 0;
    virtual void unlockAchievement() = 0;
    virtual void updateAchievement(int32_t steps) = 0;
    virtual void showAchievements() = 0;
    virtual void exitGame() = 0;
    virtual int32_t collectScore() = 0;
};

}  // namespace host
