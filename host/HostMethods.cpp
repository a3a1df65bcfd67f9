/*
 * Holds a compile-time table with one row for each host method id, giving its name, its type
 * signature and whether it is static, and answers look-ups against it. A search by text compares
 * class, name, signature and kind with the rows, while a search by id uses the id as an index. The
 * rows must therefore follow the order of the enum, which is checked during compilation. The table
 * is constant, so the pointers and references handed out stay valid for the life of the program.
 */
#include "host/HostMethods.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

using Id = HostMethodId;

// clang-format off
constexpr std::array<HostMethod, static_cast<std::size_t>(HostMethodId::kCount)> kMethods = {{
    //  id                              name                           signature                   static
    {Id::GetJavaActivity,             "getJavaActivity",             "()Ljava/lang/Object;",     true},
    {Id::IsConnectedToInternet,       "isConnectedToInternet",       "()Z",                      false},
    {Id::IsConnectedToWifi,           "isConnectedToWifi",           "()Z",                      false},
    {Id::IsLoggedGooglePlay,          "isLoggedGooglePlay",          "()Z",                      false},
    {Id::GetVersionOnStore,           "getVersionOnStore",           "()Ljava/lang/String;",     false},
    {Id::ShowSavedGamesUI,            "showSavedGamesUI",            "([B)V",                    false},
    {Id::ShowMatchMaker,              "showMatchMaker",              "()V",                      false},
    {Id::ToJavaSendMsgRealtime,       "toJavaSendMsgRealtime",       "([B)V",                    false},
    {Id::ToJavaDisconnectCurGameRoom, "toJavaDisconnectCurGameRoom", "()V",                      false},
    {Id::AskBugReward,                "askBugReward",                "()V",                      false},
    {Id::IsGPGSupported,              "isGPGSupported",              "()Z",                      true},
    {Id::OpenLeaderboard,             "openLeaderboard",             "(Ljava/lang/String;)V",    true},
    {Id::SubmitScoreToLeaderboard,    "submitScoreToLeaderboard",    "(I)V",                     true},
    {Id::OpenLeaderboardUI,           "openLeaderboardUI",           "()V",                      true},
    {Id::OpenAchievement,             "openAchievement",             "(Ljava/lang/String;)V",    true},
    {Id::UnlockAchievement,           "unlockAchievement",           "()V",                      true},
    {Id::UpdateAchievement,           "updateAchievement",           "(I)V",                     true},
    {Id::ShowAchievements,            "showAchievements",            "()V",                      true},
    {Id::ExitGame,                    "exitGame",                    "()V",                      true},
    {Id::CollectScore,                "collectScore",                "()I",                      true},
}};
// clang-format on

constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < kMethods.size(); ++i) {
        // A row left out at the end is caught too: its slot is zero-filled, so its id reads 0
        // (GetJavaActivity) where 19 is expected.
        if (static_cast<std::size_t>(kMethods[i].id) != i) return false;
    }
    return true;
}
static_assert(inIdOrder(), "the method table lists the ids in order");

}  // namespace

bool HostMethods::isActivityClass(const std::string& className) {
    // The game-service statics are looked up with a dot before the class name; it is the same class.
    std::string normalised = className;
    // Every dot is replaced, not just the last, so "org/vessix/cpp.AppActivity" and
    // "org.vessix.cpp.AppActivity" both become "org/vessix/cpp/AppActivity".
    std::replace(normalised.begin(), normalised.end(), '.', '/');
    return normalised == kActivityClass;
}

const HostMethod* HostMethods::find(const std::string& className, const std::string& name,
                                    const std::string& signature, bool isStatic) {
    if (!isActivityClass(className)) return nullptr;
    for (const auto& m : kMethods) {
        // All three must agree: getJavaActivity with the right signature but isStatic false
        // matches no row, and the result is null.
        if (name == m.name && signature == m.signature && isStatic == m.isStatic) return &m;
    }
    return nullptr;
}

// The id is the row index, so no search is needed; at() throws std::out_of_range for kCount, which
// is one past the last row.
const HostMethod& HostMethods::byId(HostMethodId id) { return kMethods.at(static_cast<std::size_t>(id)); }

}  // namespace host
