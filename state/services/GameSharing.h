#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "content/enums/GCCategory.h"

// The game-services bridge: leaderboards, achievements and the app's exit, reported
// through the host activity. Static functions and static state only.
class GameSharing final {
public:
    using Callback = std::function<void()>;

    GameSharing() = delete;

    // Called when the game service is not supported; does nothing unless replaced.
    static Callback errorHandler;
    // Run by the score entry point when set.
    static Callback requestCallback;
    static bool requestIsBeingProcessed;
    // The last score the host delivered; -1 until one arrives.
    static int32_t localPlayerScore;
    // Kept for a cloud load; nothing on this platform calls it back.
    static Callback csRequestCallback;

    // Makes callCppCallback the body of the host's score entry point (app start-up).
    static void installNativeEntryPoint();

    // The category's id string, or " " when it has none.
    static std::string getStrID(GCCategory category);
    // Internet on and a player signed in, as the host activity reports; false when it cannot be asked.
    static bool isGameCenterAvailable();
    // The host's isGPGSupported; false when it cannot be asked.
    static bool IsGPGAvailable();
    static void initGameSharing();

    // Submits to the category's leaderboard (-99 in milliseconds: score x 1000).
    static void SubmitScore(int32_t score, GCCategory category);
    static void ShowLeaderboards(GCCategory category);
    static void UnlockAchievement(GCCategory category);
    // Region clears and party feats (2990..3003) are unlocked; any other category gets
    // `amount` steps. The percent only goes to the log.
    static void sendAchievement(GCCategory category, float percent, int32_t amount);
    static void ShowAchievementsUI();
    // Ends the app through the host at once.
    static void ExitGame();
    static bool isSystemVerLessThan7() { return false; }
    // Keeps a non-empty callback in csRequestCallback.
    static void csRquestiCloudData(Callback callback);

    // The score entry point: collects the host's score, clears requestIsBeingProcessed
    // and runs requestCallback.
    static void callCppCallback();
};
