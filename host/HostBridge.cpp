/*
 * Calls the installed activity by way of a method table, in the style of JNI. A look-up fills a
 * MethodInfo with a table entry, and a typed call checks the entry's return type, passes it to
 * invoke and unpacks the result. The invoke method switches on the entry's id to reach the
 * matching HostActivity method. A failed call gives the type's empty value, so a caller that must
 * tell failure from a real false or 0 has to check the look-up's result. All of this goes through
 * one shared bridge and its activity_.
 */
#include "host/HostBridge.h"

#include "engine/Log.h"
#include "host/HostActivity.h"

namespace host {

namespace {

// Gives null on a mismatch, and the cases in invoke then skip the activity call.
template <typename T>
const T* argAs(const HostArg& arg, const char* method) {
    const T* value = std::get_if<T>(&arg);
    if (!value) eng::log("HostBridge: %s called with an argument that does not match its signature", method);
    return value;
}

}  // namespace

HostBridge& HostBridge::instance() {
    // Built on the first call and shared from then on.
    static HostBridge bridge;
    return bridge;
}

bool HostBridge::lookUp(MethodInfo& out, const std::string& className, const std::string& method,
                        const std::string& signature, bool isStatic, const char* logName) {
    return take(out, HostMethods::find(className, method, signature, isStatic), logName);
}

// Goes straight to the table entry by id, where lookUp matches class, name, signature and kind.
// Both end in take, so the installed host is asked in either case.
bool HostBridge::findMethod(MethodInfo& out, HostMethodId id, const char* logName) {
    return take(out, &HostMethods::byId(id), logName);
}

// The found table entry, when the installed host has the method.
bool HostBridge::take(MethodInfo& out, const HostMethod* found, const char* logName) {
    // Cleared first, so a MethodInfo used again after a failed look-up does not keep its earlier
    // method; invoke relies on the null.
    out.method = nullptr;
    // The order matters: activity_ and found are tested before they are dereferenced.
    const bool ok = activity_ && found && activity_->hasMethod(found->name);
    if (ok) out.method = found;
    if (logName) eng::log("%s%s", ok ? "success!! - " : "Fail!! - ", logName);
    return ok;
}

bool HostBridge::getStaticMethodInfo(MethodInfo& out, const std::string& className, const std::string& method,
                                     const std::string& signature, const char* logName) {
    return lookUp(out, className, method, signature, true, logName);
}

bool HostBridge::getMethodInfo(MethodInfo& out, const std::string& className, const std::string& method,
                               const std::string& signature, const char* logName) {
    return lookUp(out, className, method, signature, false, logName);
}

HostBridge::Result HostBridge::invoke(const MethodInfo& info, bool isStatic, HostObject object, const HostArg& arg) {
    // The activity is tested again because a MethodInfo can be kept and used long after its
    // look-up.
    if (!info.method || !activity_) {
        eng::log("HostBridge: call of a method that was not found");
        return {};
    }
    const HostMethod& m = *info.method;
    if (m.isStatic != isStatic) {
        eng::log("HostBridge: %s called as the wrong kind of method", m.name);
        return {};
    }
    // An instance call needs the object of the activity installed now; an empty object, or one
    // that belongs to another activity, is refused.
    if (!isStatic && object.activity() != activity_) {
        eng::log("HostBridge: %s called without an activity object", m.name);
        return {};
    }
    HostActivity& a = *activity_;
    using Id = HostMethodId;
    switch (m.id) {
        case Id::GetJavaActivity:
            // An empty object is a valid answer here, not a failed call, so nothing is logged.
            return a.hasActivityObject() ? HostObject(&a) : HostObject();
        case Id::IsConnectedToInternet:
            return a.isConnectedToInternet();
        case Id::IsConnectedToWifi:
            return a.isConnectedToWifi();
        case Id::IsLoggedGooglePlay:
            return a.isLoggedGooglePlay();
        case Id::GetVersionOnStore:
            return a.getVersionOnStore();
        case Id::IsGPGSupported:
            return a.isGPGSupported();
        case Id::CollectScore:
            return a.collectScore();
        case Id::ShowSavedGamesUI:
            // With an argument of another type the activity is not called, and the caller sees
            // only the log line.
            if (auto* bytes = argAs<std::vector<uint8_t>>(arg, m.name)) a.showSavedGamesUI(*bytes);
            return {};
        case Id::ToJavaSendMsgRealtime:
            if (auto* bytes = argAs<std::vector<uint8_t>>(arg, m.name)) a.toJavaSendMsgRealtime(*bytes);
            return {};
        case Id::OpenLeaderboard:
            if (auto* id = argAs<std::string>(arg, m.name)) a.openLeaderboard(*id);
            return {};
        case Id::OpenAchievement:
            if (auto* id = argAs<std::string>(arg, m.name)) a.openAchievement(*id);
            return {};
        case Id::SubmitScoreToLeaderboard:
            if (auto* score = argAs<int32_t>(arg, m.name)) a.submitScoreToLeaderboard(*score);
            return {};
        case Id::UpdateAchievement:
            if (auto* steps = argAs<int32_t>(arg, m.name)) a.updateAchievement(*steps);
            return {};
        case Id::ShowMatchMaker:
            a.showMatchMaker();
            return {};
        case Id::ToJavaDisconnectCurGameRoom:
            a.toJavaDisconnectCurGameRoom();
            return {};
        case Id::AskBugReward:
            a.askBugReward();
            return {};
        case Id::OpenLeaderboardUI:
            a.openLeaderboardUI();
            return {};
        case Id::UnlockAchievement:
            a.unlockAchievement();
            return {};
        case Id::ShowAchievements:
            a.showAchievements();
            return {};
        case Id::ExitGame:
            a.exitGame();
            return {};
        case Id::kCount:
            break;  // not a method; findMethod never yields it
    }
    return {};
}

namespace {

// The answer of a call when it has the expected type, else the type's empty value (logged).
template <typename T, typename R>
T resultAs(const R& result, const MethodInfo& info) {
    if (const T* value = std::get_if<T>(&result)) return *value;
    // Index 0 is the empty result, passed over quietly because the checks at the top of invoke log
    // their own reason.
    if (info.method && result.index() != 0) eng::log("HostBridge: %s answers another type", info.method->name);
    return T{};
}

// Whether the method's signature returns the type the caller expects.
bool returns(const MethodInfo& info, const char* type) {
    // A missing method passes this check so that invoke can report it.
    if (!info.method) return true;
    std::string sig = info.method->signature;
    // The return type is what follows the closing bracket: in "(I)V" the bracket is at index 2, so
    // the text from index 3, "V", is compared.
    if (sig.substr(sig.find(')') + 1) == type) return true;
    eng::log("HostBridge: %s does not return %s", info.method->name, type);
    return false;
}

}  // namespace

HostObject HostBridge::callStaticObjectMethod(const MethodInfo& info) {
    // A return type that does not match stops the call before invoke, so the activity is not
    // reached and no side effect happens.
    if (!returns(info, "Ljava/lang/Object;")) return {};
    return resultAs<HostObject>(invoke(info, true, {}, {}), info);
}

bool HostBridge::callStaticBooleanMethod(const MethodInfo& info) {
    if (!returns(info, "Z")) return false;
    return resultAs<bool>(invoke(info, true, {}, {}), info);
}

int32_t HostBridge::callStaticIntMethod(const MethodInfo& info) {
    if (!returns(info, "I")) return 0;
    return resultAs<int32_t>(invoke(info, true, {}, {}), info);
}

void HostBridge::callStaticVoidMethod(const MethodInfo& info, const HostArg& arg) {
    // The result is dropped, as a void method has none to unpack. The argument is forwarded as
    // given, and invoke checks its type.
    if (returns(info, "V")) invoke(info, true, {}, arg);
}

bool HostBridge::callBooleanMethod(HostObject object, const MethodInfo& info) {
    if (!returns(info, "Z")) return false;
    // The object is not tested here; invoke compares it with the installed activity.
    return resultAs<bool>(invoke(info, false, object, {}), info);
}

std::string HostBridge::callStringMethod(HostObject object, const MethodInfo& info) {
    if (!returns(info, "Ljava/lang/String;")) return {};
    return resultAs<std::string>(invoke(info, false, object, {}), info);
}

void HostBridge::callVoidMethod(HostObject object, const MethodInfo& info, const HostArg& arg) {
    if (returns(info, "V")) invoke(info, false, object, arg);
}

HostObject HostBridge::activityObject() {
    MethodInfo info;
    // Runs afresh on each call, so the object follows the activity installed at that moment. No
    // log name is passed, which keeps a failed look-up quiet; the caller gets the same empty
    // object as when the activity hands none out.
    if (!getStaticMethodInfo(info, kActivityClass, "getJavaActivity", "()Ljava/lang/Object;")) return {};
    return callStaticObjectMethod(info);
}

}  // namespace host
