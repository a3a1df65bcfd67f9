#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "host/HostMethods.h"

namespace host {

class HostActivity;

// The activity object handed out by getJavaActivity; null when the host has none.
class HostObject final {
public:
    HostObject() = default;
    explicit HostObject(HostActivity* activity) : activity_(activity) {}
    explicit operator bool() const { return activity_ != nullptr; }
    HostActivity* activity() const { return activity_; }

private:
    HostActivity* activity_ = nullptr;
};

// A method found by a look-up; empty until one succeeds.
struct MethodInfo {
    const HostMethod* method = nullptr;
};

// One argument of a host call: none, an int, a string or a byte array.
using HostArg = std::variant<std::monostate, int32_t, std::string, std::vector<uint8_t>>;

// The bridge to the host activity: methods are looked up by class, name and
// signature and called synchronously on the main thread.
class HostBridge final {
public:
    static HostBridge& instance();

    // The host that answers (null: no host, every look-up fails).
    void setActivity(HostActivity* activity) { activity_ = activity; }
    HostActivity* installedActivity() const { return activity_; }

    // Look-ups; with a log name they log "success!! - <logName>" or "Fail!! - <logName>".
    // They fail when no host is installed, the class or method is unknown, the signature or
    // the kind (static or instance) differs, or the host lacks the method.
    bool getStaticMethodInfo(MethodInfo& out, const std::string& className, const std::string& method,
                             const std::string& signature, const char* logName = nullptr);
    bool getMethodInfo(MethodInfo& out, const std::string& className, const std::string& method,
                       const std::string& signature, const char* logName = nullptr);
    // The look-up of a method of the host method table by its id, as the game calls it.
    bool findMethod(MethodInfo& out, HostMethodId id, const char* logName = nullptr);

    // Calls of a found method. A call whose return type or argument does not match the
    // method's signature, or an instance call on a null object, logs and answers false, 0,
    // empty or null.
    HostObject callStaticObjectMethod(const MethodInfo& info);
    bool callStaticBooleanMethod(const MethodInfo& info);
    int32_t callStaticIntMethod(const MethodInfo& info);
    void callStaticVoidMethod(const MethodInfo& info, const HostArg& arg = {});
    bool callBooleanMethod(HostObject object, const MethodInfo& info);
    std::string callStringMethod(HostObject object, const MethodInfo& info);
    void callVoidMethod(HostObject object, const MethodInfo& info, const HostArg& arg = {});

    // getJavaActivity looked up and called on the activity class (no log line); null when unavailable.
    HostObject activityObject();

private:
    HostBridge() = default;
    using Result = std::variant<std::monostate, bool, int32_t, std::string, HostObject>;
    bool lookUp(MethodInfo& out, const std::string& className, const std::string& method,
                const std::string& signature, bool isStatic, const char* logName);
    bool take(MethodInfo& out, const HostMethod* found, const char* logName);
    Result invoke(const MethodInfo& info, bool isStatic, HostObject object, const HostArg& arg);

    HostActivity* activity_ = nullptr;
};

}  // namespace host
