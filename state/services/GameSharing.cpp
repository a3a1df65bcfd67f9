/*
 * Carries the game's requests to static methods of the host and takes the host's callback in
 * return. A request first turns its category into an id, then checks that the game service is
 * supported, then selects the leaderboard or achievement and acts on it in a second call. A method
 * that cannot be found on the host is skipped. The callbacks, the request flag and the player's
 * score are static, shared by the whole process and put back by the reset below.
 */
#include "state/services/GameSharing.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "host/ActivityQuery.h"
#include "host/HostBridge.h"
#include "host/NativeEntryPoints.h"
#include "state/services/GameServiceIds.h"

namespace {

using Id = host::HostMethodId;

// Lets getStrID return a string in every case, where idOf would give null.
constexpr const char* kNoId = " ";
constexpr int32_t kMillisecondsPerSecond = 1000;

// Looks up a game-service static of the host; a failed look-up is logged and skipped.
bool findStatic(host::MethodInfo& info, Id method) {
    const std::string logName = std::string("GameSharing::") + host::HostMethods::byId(method).name;
    return host::HostBridge::instance().findMethod(info, method, logName.c_str());
}

void callStaticVoid(Id method, const host::HostArg& arg = {}) {
    host::MethodInfo info;
    if (findStatic(info, method)) host::HostBridge::instance().callStaticVoidMethod(info, arg);
}

// The category's id, or null after the log line of a category without one.
const char* idOrLog(GCCategory category) {
    const char* id = GameServiceIds::idOf(category);
    if (!id) eng::log("GameSharing _ getStrID 에서 오류 발생으로 그냥 리턴. 카테고리 : %d, isConvOk : %d", category, 0);
    return id;
}

void runErrorHandler() {
    // The handler is replaceable and may be empty, so it is tested before the call.
    if (GameSharing::errorHandler) GameSharing::errorHandler();
}

// Selects the leaderboard or achievement `id` with `select`, then runs `action` on it;
// the error handler instead when the game service is not supported.
void selectThen(const char* id, Id select, Id action, const host::HostArg& arg = {}) {
    if (!GameSharing::IsGPGAvailable()) return runErrorHandler();
    // The action carries no id and works on what the select call has just opened, so the two must
    // stay together and in this order.
    callStaticVoid(select, std::string(id));
    callStaticVoid(action, arg);
}

}  // namespace

GameSharing::Callback GameSharing::errorHandler = [] {};
GameSharing::Callback GameSharing::requestCallback;
bool GameSharing::requestIsBeingProcessed = false;
int32_t GameSharing::localPlayerScore = -1;
GameSharing::Callback GameSharing::csRequestCallback;

namespace {
// Repeats the starting values of the definitions above; a new static member or a changed default
// has to be entered in both places.
const bool resetRegistered = eng::ProcessReset::add([] {
    GameSharing::errorHandler = [] {};
    GameSharing::requestCallback = nullptr;
    GameSharing::requestIsBeingProcessed = false;
    GameSharing::localPlayerScore = -1;
    GameSharing::csRequestCallback = nullptr;
});
}  // namespace

// Until this has run, the host's callback entry does not lead to callCppCallback.
void GameSharing::installNativeEntryPoint() { host::nativeEntryHandlers().callCppCallback = &GameSharing::callCppCallback; }

std::string GameSharing::getStrID(GCCategory category) {
    const char* id = GameServiceIds::idOf(category);
    return id ? id : kNoId;
}

bool GameSharing::isGameCenterAvailable() {
    // The login is asked about only when there is a connection, and a question that gets no answer
    // counts as no.
    if (!host::ActivityQuery::ask(Id::IsConnectedToInternet, "GameSharing::isConnectedToInternet").value_or(false)) {
        return false;
    }
    return host::ActivityQuery::ask(Id::IsLoggedGooglePlay, "GameSharing::isLoggedGooglePlay").value_or(false);
}

bool GameSharing::IsGPGAvailable() {
    host::MethodInfo info;
    if (!findStatic(info, Id::IsGPGSupported)) return false;
    return host::HostBridge::instance().callStaticBooleanMethod(info);
}

void GameSharing::initGameSharing() { eng::log("GameSharing::initGameSharing"); }

void GameSharing::SubmitScore(int32_t score, GCCategory category) {
    const char* id = idOrLog(category);
    if (!id) return;
    // Computed in 64 bits because the factor can leave the 32-bit range: 3,000,000 seconds become
    // 3,000,000,000 and are clamped to 2,147,483,647 instead of wrapping.
    int64_t value = score;
    if (category == gc_category::kInfiniteBestTime) value *= kMillisecondsPerSecond;
    value = std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    // Without support the score is dropped quietly; the error handler is not run here, unlike in
    // selectThen.
    if (!IsGPGAvailable()) return;
    callStaticVoid(Id::OpenLeaderboard, std::string(id));
    callStaticVoid(Id::SubmitScoreToLeaderboard, static_cast<int32_t>(value));
}

void GameSharing::ShowLeaderboards(GCCategory category) {
    const char* id = idOrLog(category);
    if (id) selectThen(id, Id::OpenLeaderboard, Id::OpenLeaderboardUI);
}

void GameSharing::UnlockAchievement(GCCategory category) {
    const char* id = idOrLog(category);
    if (id) selectThen(id, Id::OpenAchievement, Id::UnlockAchievement);
}

void GameSharing::sendAchievement(GCCategory category, float percent, int32_t amount) {
    const char* id = idOrLog(category);
    if (!id) return;
    eng::log("GameSharing::sendAchievement %d: %.1f%%, %d step(s)", category, static_cast<double>(percent), amount);
    // An unlock is a single act, so neither the percentage nor the amount is passed on. For the
    // other categories the host gets the amount, and the percentage appears only in the log.
    if (gc_category::isUnlockOnly(category)) return UnlockAchievement(category);
    selectThen(id, Id::OpenAchievement, Id::UpdateAchievement, amount);
}

void GameSharing::ShowAchievementsUI() {
    if (!IsGPGAvailable()) return runErrorHandler();
    callStaticVoid(Id::ShowAchievements);
}

void GameSharing::ExitGame() {
    eng::log("GameSharing::ExitGame");
    callStaticVoid(Id::ExitGame);
}

void GameSharing::csRquestiCloudData(Callback callback) {
    // An empty callback leaves the one stored earlier in place.
    if (callback) csRequestCallback = std::move(callback);
}

void GameSharing::callCppCallback() {
    host::MethodInfo info;
    // If the method is not found, the score keeps its previous value, which is -1 at the start.
    if (findStatic(info, Id::CollectScore)) localPlayerScore = host::HostBridge::instance().callStaticIntMethod(info);
    // The score and the flag are settled before the callback runs, so it sees the finished state
    // of the request.
    requestIsBeingProcessed = false;
    if (requestCallback) requestCallback();
}
