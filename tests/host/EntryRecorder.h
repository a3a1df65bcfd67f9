/*
 * Gathers what a host delivers to the game into plain vectors a test can compare: each handler
 * appends a short name to events, and the two that receive bytes also copy them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/NativeEntryPoints.h"

// Entry-point handlers that write down what the host delivered, for one host under test.
class EntryRecorder final {
public:
    EntryRecorder() : handlers_(std::make_shared<host::NativeEntryHandlers>()) {
        auto& h = *handlers_;
        h.toCppSendMsgRealtime = [this](const uint8_t* b, std::size_t n) {
            records.emplace_back(b, b + n);
            events.push_back("record");
        };
        h.getVsReadyDataFromBattleReadyLayer = [this] { events.push_back("matched"); };
        h.viewDisconnectAndGoResultToBattleLayerLose = [this] { events.push_back("disconnectLose"); };
        h.viewDisconnectAndGoResultToBattleLayerWin = [this] { events.push_back("disconnectWin"); };
        h.natRunCancelVsBattle = [this] { events.push_back("cancel"); };
        h.natRunDummyVsBattle = [this] { events.push_back("dummy"); };
        h.toCppCheckBugReward = [this](const std::string& id) { events.push_back("bugReward:" + id); };
        h.toCppSendCloudSaveData = [this](const uint8_t* b, std::size_t n) {
            // Replaces the previous save, so cloud holds the latest delivery, while records grows
            // with each one.
            cloud.assign(b, b + n);
            events.push_back("cloud");
        };
        h.callCppCallback = [this] { events.push_back("score"); };
    }
    // The handlers capture this, so those of a copy would still write into the first recorder.
    EntryRecorder(const EntryRecorder&) = delete;
    EntryRecorder& operator=(const EntryRecorder&) = delete;

    // The handlers reached through the target write to this object, so it must outlive each call
    // made through it.
    host::NativeTarget target() const { return host::NativeTarget(handlers_); }

    std::vector<std::string> events;
    std::vector<std::vector<uint8_t>> records;
    std::vector<uint8_t> cloud;

private:
    std::shared_ptr<host::NativeEntryHandlers> handlers_;
};
