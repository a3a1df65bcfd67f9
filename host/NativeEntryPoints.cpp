/*
 * Carries the host's calls into the game by way of the main queue, so a handler does not run
 * inside the host's own call. The free functions build a default NativeTarget and go through its
 * methods; each method posts a closure that holds its own copy of the arguments and of the pointer
 * to the handler set. When the closure runs, it picks the host's own set or the shared one, then
 * calls the matching handler or logs that there is none. What counts is the handler installed when
 * the closure runs, not when the call was made.
 */
#include "host/NativeEntryPoints.h"

#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/ProcessReset.h"

namespace host {

namespace {

using Handlers = NativeEntryHandlers;

void run(const std::function<void()>& body, const char* name) {
    if (body) {
        body();
    } else {
        eng::log("%s: no handler installed; ignored", name);
    }
}

void runBytes(const std::function<void(const uint8_t*, std::size_t)>& body, const char* name, const uint8_t* bytes,
              std::size_t length) {
    if (body) {
        // The handler gets either a buffer with its length or null with 0, never a mix; data() of
        // an empty vector may be non-null.
        body(length ? bytes : nullptr, bytes ? length : 0);
    } else {
        eng::log("%s (%zu bytes): no handler installed; ignored", name, length);
    }
}

void runString(const std::function<void(const std::string&)>& body, const char* name, const std::string& s) {
    if (body) {
        body(s);
    } else {
        eng::log("%s: no handler installed; ignored", name);
    }
}

// The given bytes, exactly `length` of them (none without a buffer).
std::vector<uint8_t> copyOf(const uint8_t* bytes, std::size_t length) {
    // A null buffer gives an empty vector whatever the length says, so (null, 5) is posted as 0
    // bytes.
    return bytes ? std::vector<uint8_t>(bytes, bytes + length) : std::vector<uint8_t>();
}

// The handlers a posted call runs: a host's own set when it has one, else the game's.
const Handlers& pick(const std::shared_ptr<Handlers>& own) { return own ? *own : nativeEntryHandlers(); }

}  // namespace

NativeEntryHandlers& nativeEntryHandlers() {
    // Built on first use, so start-up code in another source file can already reach it.
    static NativeEntryHandlers handlers;
    return handlers;
}

namespace {
// Assigning an empty set clears the handlers in place, so references from nativeEntryHandlers()
// stay valid.
const bool resetRegistered = eng::ProcessReset::add([] { nativeEntryHandlers() = {}; });
}  // namespace

// The host's calls without a target of their own: posted like any host's, to the game's handlers.
void toCppSendMsgRealtime(const uint8_t* bytes, std::size_t length) {
    // The buffer is copied before anything is posted, so the caller may free or reuse it as soon
    // as this returns.
    NativeTarget().toCppSendMsgRealtime(copyOf(bytes, length));
}
void getVsReadyDataFromBattleReadyLayer() { NativeTarget().getVsReadyDataFromBattleReadyLayer(); }
void viewDisconnectAndGoResultToBattleLayerLose() { NativeTarget().viewDisconnectAndGoResultToBattleLayerLose(); }
void viewDisconnectAndGoResultToBattleLayerWin() { NativeTarget().viewDisconnectAndGoResultToBattleLayerWin(); }
void natRunCancelVsBattle() { NativeTarget().natRunCancelVsBattle(); }
void natRunDummyVsBattle() { NativeTarget().natRunDummyVsBattle(); }
void toCppCheckBugReward(const std::string& playerId) { NativeTarget().toCppCheckBugReward(playerId); }
void toCppSendCloudSaveData(const uint8_t* bytes, std::size_t length) {
    NativeTarget().toCppSendCloudSaveData(copyOf(bytes, length));
}
void callCppCallback() { NativeTarget().callCppCallback(); }

void NativeTarget::toCppSendMsgRealtime(std::vector<uint8_t> bytes) const {
    // The closure shares ownership of the handler set, which therefore lives until the call has
    // run, even if the NativeTarget is gone by then.
    eng::MainQueue::instance().post([own = own_, b = std::move(bytes)] {
        runBytes(pick(own).toCppSendMsgRealtime, "toCppSendMsgRealtime", b.data(), b.size());
    });
}
void NativeTarget::getVsReadyDataFromBattleReadyLayer() const {
    eng::MainQueue::instance().post([own = own_] {
        run(pick(own).getVsReadyDataFromBattleReadyLayer, "getVsReadyDataFromBattleReadyLayer");
    });
}
void NativeTarget::viewDisconnectAndGoResultToBattleLayerLose() const {
    eng::MainQueue::instance().post([own = own_] {
        run(pick(own).viewDisconnectAndGoResultToBattleLayerLose, "viewDisconnectAndGoResultToBattleLayerLose");
    });
}
void NativeTarget::viewDisconnectAndGoResultToBattleLayerWin() const {
    eng::MainQueue::instance().post([own = own_] {
        run(pick(own).viewDisconnectAndGoResultToBattleLayerWin, "viewDisconnectAndGoResultToBattleLayerWin");
    });
}
void NativeTarget::natRunCancelVsBattle() const {
    eng::MainQueue::instance().post([own = own_] { run(pick(own).natRunCancelVsBattle, "natRunCancelVsBattle"); });
}
void NativeTarget::natRunDummyVsBattle() const {
    eng::MainQueue::instance().post([own = own_] { run(pick(own).natRunDummyVsBattle, "natRunDummyVsBattle"); });
}
void NativeTarget::toCppCheckBugReward(std::string playerId) const {
    eng::MainQueue::instance().post([own = own_, id = std::move(playerId)] {
        runString(pick(own).toCppCheckBugReward, "toCppCheckBugReward", id);
    });
}
void NativeTarget::toCppSendCloudSaveData(std::vector<uint8_t> bytes) const {
    eng::MainQueue::instance().post([own = own_, b = std::move(bytes)] {
        runBytes(pick(own).toCppSendCloudSaveData, "toCppSendCloudSaveData", b.data(), b.size());
    });
}
void NativeTarget::callCppCallback() const {
    eng::MainQueue::instance().post([own = own_] { run(pick(own).callCppCallback, "callCppCallback"); });
}

}  // namespace host
