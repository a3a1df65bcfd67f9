#pragma once

#include <string>

namespace host {

// The host activity class, as the game names it.
inline constexpr const char* kActivityClass = "org/vessix/cpp/AppActivity";

enum class HostMethodId {
    GetJavaActivity,
    IsConnectedToInternet,
    IsConnectedToWifi,
    IsLoggedGooglePlay,
    GetVersionOnStore,
    ShowSavedGamesUI,
    ShowMatchMaker,
    ToJavaSendMsgRealtime,
    ToJavaDisconnectCurGameRoom,
    AskBugReward,
    IsGPGSupported,
    OpenLeaderboard,
    SubmitScoreToLeaderboard,
    OpenLeaderboardUI,
    OpenAchievement,
    UnlockAchievement,
    UpdateAchievement,
    ShowAchievements,
    ExitGame,
    CollectScore,
    kCount
};

// One method of the host activity class that the game calls.
struct HostMethod {
    HostMethodId id;
    const char* name;
    const char* signature;
    bool isStatic;
};

// Every method the game calls on the host activity, by name and signature.
class HostMethods final {
public:
    // The method of that class, name, signature and kind; null when there is none. The class
    // is accepted in both spellings the game uses ("a/b/C" and "a/b.C").
    static const HostMethod* find(const std::string& className, const std::string& name,
                                  const std::string& signature, bool isStatic);
    // The table's entry of the id.
    static const HostMethod& byId(HostMethodId id);
    static bool isActivityClass(const std::string& className);
};

}  // namespace host
