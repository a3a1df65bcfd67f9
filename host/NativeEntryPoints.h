#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

// The calls the host makes into the game. Each is posted on the main queue and runs,
// between frames, the handler installed for it (the game installs the real bodies) or,
// without one, logs and does nothing. Byte arrays come with their length; exactly that
// many bytes are copied at the call, and a handler never reads past them.
void toCppSendMsgRealtime(const uint8_t* bytes, std::size_t length);
void getVsReadyDataFromBattleReadyLayer();
void viewDisconnectAndGoResultToBattleLayerLose();
void viewDisconnectAndGoResultToBattleLayerWin();
void natRunCancelVsBattle();
void natRunDummyVsBattle();
void toCppCheckBugReward(const std::string& playerId);
void toCppSendCloudSaveData(const uint8_t* bytes, std::size_t length);
void callCppCallback();

// Bodies of the entry points; an empty one means "log and do nothing".
struct NativeEntryHandlers {
    std::function<void(const uint8_t*, std::size_t)> toCppSendMsgRealtime;
    std::function<void()> getVsReadyDataFromBattleReadyLayer;
    std::function<void()> viewDisconnectAndGoResultToBattleLayerLose;
    std::function<void()> viewDisconnectAndGoResultToBattleLayerWin;
    std::function<void()> natRunCancelVsBattle;
    std::function<void()> natRunDummyVsBattle;
    std::function<void(const std::string&)> toCppCheckBugReward;
    std::function<void(const uint8_t*, std::size_t)> toCppSendCloudSaveData;
    std::function<void()> callCppCallback;
};

// The game's handlers, which the entry points above run.
NativeEntryHandlers& nativeEntryHandlers();

// Where a host delivers its calls into the game: each call is posted on the main queue
// and runs between frames. By default it reaches the game's entry points; a test can
// give a host its own handlers (two scripted hosts in one process).
class NativeTarget final {
public:
    NativeTarget() = default;
    explicit NativeTarget(std::shared_ptr<NativeEntryHandlers> own) : own_(std::move(own)) {}

    void toCppSendMsgRealtime(std::vector<uint8_t> bytes) const;
    void getVsReadyDataFromBattleReadyLayer() const;
    void viewDisconnectAndGoResultToBattleLayerLose() const;
    void viewDisconnectAndGoResultToBattleLayerWin() const;
    void natRunCancelVsBattle() const;
    void natRunDummyVsBattle() const;
    void toCppCheckBugReward(std::string playerId) const;
    void toCppSendCloudSaveData(std::vector<uint8_t> bytes) const;
    void callCppCallback() const;

private:
    std::shared_ptr<NativeEntryHandlers> own_;
};

}  // namespace host
