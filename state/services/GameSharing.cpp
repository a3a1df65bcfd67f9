#include "state/services/GameSharing.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "host/ActivityQuery.h"
#include "host/HostBridge.h"
#include "host/NativeEntryPoints.h"
#include "state/services/GameServiceIds.h"

namespace {

// The game-service statics are looked up on this spelling of the activity class.
constexpr const char* kServiceClass = "org/vessix/cpp.AppActivity";
constexpr const char* kNoId = " ";
constexpr int32_t kMillisecondsPerSecond = 1000;

// Looks up a static method of the game-service class; a failed look-up is logged and skipped.
bool findStatic(host::MethodInfo& info, const char* method, const char* signature) {
    const std::string logName = std::string("GameSharing::") + method;
    return host::HostBridge::instance().getStaticMethodInfo(info, kServiceClass, method, signature, logName.c_str());
}

void callStaticVoid(const char* method, const char* signature, const host::HostArg& arg = {}) {
    host::MethodInfo info;
    if (findStatic(info, method, signature)) host::HostBridge::instance().callStaticVoidMethod(info, arg);
}

// The category's id, or null after the log line of a category without one.
const char* idOrLog(GCCategory category) {
    const char* id = GameServiceIds::idOf(category);
    if (!id) eng::log("GameSharing _ getStrID 에서 오류 발생으로 그냥 리턴. 카테고리 : %d, isConvOk : %d", category, 0);
    return id;
}

void runErrorHandler() {
    if (GameSharing::errorHandler) GameSharing::errorHandler();
}

// Selects the leaderboard or achievement `id` with `select`, then runs `action` on it;
// the error handler instead when the game service is not supported.
void selectThen(const char* id, const char* select, const char* action, const char* actionSignature,
                const host::HostArg& arg = {}) {
    if (!GameSharing::IsGPGAvailable()) return runErrorHandler();
    callStaticVoid(select, "(Ljava/lang/String;)V", std::string(id));
    callStaticVoid(action, actionSignature, arg);
}

}  // namespace

GameSharing::Callback GameSharing::errorHandler = [] {};
GameSharing::Callback GameSharing::requestCallback;
bool GameSharing::requestIsBeingProcessed = false;
int32_t GameSharing::localPlayerScore = -1;
GameSharing::Callback GameSharing::csRequestCallback;

void GameSharing::installNativeEntryPoint() { host::nativeEntryHandlers().callCppCallback = &GameSharing::callCppCallback; }

std::string GameSharing::getStrID(GCCategory category) {
    const char* id = GameServiceIds::idOf(category);
    return id ? id : kNoId;
}

bool GameSharing::isGameCenterAvailable() {
    if (!host::ActivityQuery::ask("isConnectedToInternet", "GameSharing::isConnectedToInternet").value_or(false)) {
        return false;
    }
    return host::ActivityQuery::ask("isLoggedGooglePlay", "GameSharing::isLoggedGooglePlay").value_or(false);
}

bool GameSharing::IsGPGAvailable() {
    host::MethodInfo info;
    if (!findStatic(info, "isGPGSupported", "()Z")) return false;
    return host::HostBridge::instance().callStaticBooleanMethod(info);
}

void GameSharing::initGameSharing() { eng::log("GameSharing::initGameSharing"); }

void GameSharing::SubmitScore(int32_t score, GCCategory category) {
    const char* id = idOrLog(category);
    if (!id) return;
    int64_t value = score;
    if (category == gc_category::kInfiniteBestTime) value *= kMillisecondsPerSecond;
    value = std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!IsGPGAvailable()) return;
    callStaticVoid("openLeaderboard", "(Ljava/lang/String;)V", std::string(id));
    callStaticVoid("submitScoreToLeaderboard", "(I)V", static_cast<int32_t>(value));
}

void GameSharing::ShowLeaderboards(GCCategory category) {
    const char* id = idOrLog(category);
    if (id) selectThen(id, "openLeaderboard", "openLeaderboardUI", "()V");
}

void GameSharing::UnlockAchievement(GCCategory category) {
    const char* id = idOrLog(category);
    if (id) selectThen(id, "openAchievement", "unlockAchievement", "()V");
}

void GameSharing::sendAchievement(GCCategory category, float percent, int32_t amount) {
    const char* id = idOrLog(category);
    if (!id) return;
    eng::log("GameSharing::sendAchievement %d: %.1f%%, %d step(s)", category, static_cast<double>(percent), amount);
    if (gc_category::isUnlockOnly(category)) return UnlockAchievement(category);
    selectThen(id, "openAchievement", "updateAchievement", "(I)V", amount);
}

void GameSharing::ShowAchievementsUI() {
    if (!IsGPGAvailable()) return runErrorHandler();
    callStaticVoid("showAchievements", "()V");
}

void GameSharing::ExitGame() {
    eng::log("GameSharing::ExitGame");
    callStaticVoid("exitGame", "()V");
}

void GameSharing::csRquestiCloudData(Callback callback) {
    if (callback) csRequestCallback = std::move(callback);
}

void GameSharing::callCppCallback() {
    host::MethodInfo info;
    if (findStatic(info, "collectScore", "()I")) localPlayerScore = host::HostBridge::instance().callStaticIntMethod(info);
    requestIsBeingProcessed = false;
    if (requestCallback) requestCallback();
}
