/*
 * Test doubles for code that talks to the main menu or the host platform. The fake menu answers
 * from plain fields a test can set and appends each request to an ordered event list, while its
 * saves go through the real SaveStore, so a test can check both the order of calls and the stored
 * result.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/MainQueue.h"
#include "host/ActivityQuery.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"
#include "state/screens/CloudMainMenu.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveStore.h"

// A main menu without a screen: it holds a player state, stores it through the save
// store and writes down what the shared code asked of it.
class FakeMainMenu final : public CloudMainMenu {
public:
    FakeMainMenu() { state.resetToFresh(false); }

    PlayerState& playerState() override { return state; }
    bool saveGameData_To_MEM() override {
        // Noted before the store is tried, so a save that fails is in the list too.
        events.push_back("save");
        return SaveStore::saveGameData(state);
    }
    bool isInternetConnected() const override { return connected; }
    void view_InternetConnection_Off() override { events.push_back("offline notice"); }
    void checkConnectivity() override {
        events.push_back("connectivity check");
        // isInternetConnected keeps its old answer until this asks the host; no answer counts as
        // offline.
        connected = host::ActivityQuery::ask(host::HostMethodId::IsConnectedToInternet).value_or(false);
    }
    bool isVerNotiOn() const override { return verNotiOn; }
    void view_HaveToLoginGPGS() override { events.push_back("sign-in message"); }
    // The text shows whether the caller had set isCloudBusy before it started the phase.
    void workTurn_Clouding() override { events.push_back(state.isCloudBusy ? "busy phase" : "busy phase, flag clear"); }
    void view_CheatWarining() override {
        state.isCheatDetected = 1;
        events.push_back("cheat warning");
    }
    void view_CloudLoadFailed() override { events.push_back("cloud load failed"); }

    PlayerState state;
    bool connected = true;
    bool verNotiOn = false;
    std::vector<std::string> events;
};

// A scripted host installed as the platform for one test.
class InstalledScriptedHost final {
public:
    InstalledScriptedHost() { host::Platform::install(&host, &host, &host.ads, &host.rating); }
    // Runs before the host member is destroyed, so the platform lets go of the host while it still
    // exists.
    ~InstalledScriptedHost() { host::Platform::uninstall(); }
    InstalledScriptedHost(const InstalledScriptedHost&) = delete;
    InstalledScriptedHost& operator=(const InstalledScriptedHost&) = delete;

    host::ScriptedHost host;
};

inline void drainMainQueue() { eng::MainQueue::instance().drain(); }
