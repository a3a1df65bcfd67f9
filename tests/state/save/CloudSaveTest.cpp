/*
 * Drives cloud saving in both directions against a scripted host: a request hands the live state's
 * bytes to the saved-games screen, and a delivery brings bytes back to replace the live state. A
 * request passes the connectivity check and the sign-in check before its busy phase starts. A
 * delivery must parse and pass the check before it is taken over and stored, so a failed one
 * leaves both the live values and the stored save as they were. The fake menu records what it is
 * asked to do as event strings, and the tests compare these in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/ProcessReset.h"
#include "engine/SettingsStore.h"
#include "host/NativeEntryPoints.h"
#include "state/save/CloudSave.h"
#include "app/CurrentScreen.h"
#include "state/screens/CloudMainMenu.h"
#include "tests/engine/TempFolder.h"
#include "tests/state/screens/FakeMainMenu.h"
#include "tests/state/StateTestUtil.h"

namespace {

using Events = std::vector<std::string>;
using Delivery = CloudSave::Delivery;

class CloudSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Values held in memory are dropped before the store opens this test's own folder, so
        // nothing carries over from an earlier test.
        eng::SettingsStore::instance().resetInMemory();
        ASSERT_TRUE(eng::SettingsStore::instance().open(folder.path()));
        CloudSave::installNativeEntryPoint();
        CurrentScreen<CloudMainMenu>::set(&menu);
    }
    // This runs before the fixture's members are destroyed, so the menu registered as the current
    // screen and the folder still exist during the reset.
    void TearDown() override { eng::ProcessReset::run(); }
    int savedGamesScreens() const {
        int n = 0;
        // The recorded call carries its byte count, so only the beginning is compared; rfind with
        // position 0 matches nowhere else in the string.
        for (const std::string& c : host.calls()) n += c.rfind("showSavedGamesUI(", 0) == 0;
        return n;
    }
    static std::vector<uint8_t> richBlob() {
        PlayerState cloud;
        fillRichState(cloud);
        return bytesOf(cloud);
    }
    // A fresh local save, what a device holds before the cloud save comes in.
    void storeFreshSave() {
        // A failed ASSERT in this helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(SaveStore::saveGameData(menu.state));
        storedBefore = SaveStore::storedBlob();
        // Clearing the events lets a test compare only what its own delivery causes.
        menu.events.clear();
    }

    PoolDrain drain;
    TempFolder folder;
    InstalledScriptedHost installed;
    // This refers into the member above and must stay declared after it.
    host::ScriptedHost& host = installed.host;
    FakeMainMenu menu;
    std::vector<uint8_t> storedBefore;
};

TEST_F(CloudSaveTest, SaveToTheCloudAndLoadItBack) {
    fillRichState(menu.state);
    menu.state.rs_Gold = 5000;  // the writer refreshes the check values
    ASSERT_TRUE(CloudSave::callCloudSaveUI(menu));
    EXPECT_EQ(menu.events, (Events{"connectivity check", "busy phase"}));
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"isConnectedToInternet()", "isLoggedGooglePlay()",
                                                      "showSavedGamesUI(" + std::to_string(bytesOf(menu.state).size()) +
                                                          " bytes)"}));
    const std::vector<uint8_t> cloud = host.lastSavedGamesBytes();
    EXPECT_EQ(cloud, bytesOf(menu.state));
    EXPECT_FALSE(SaveStore::isExistSaveFile());  // nothing is stored locally by the request

    // Another device: a fresh main menu takes the cloud save.
    FakeMainMenu other;
    // A delivery goes to the menu registered as current, so the other menu has to be registered
    // before the host delivers.
    CurrentScreen<CloudMainMenu>::set(&other);
    host.deliverCloudSave(cloud);
    // A delivery from the host is handled through the main queue, so the queue is drained before
    // the results are looked at.
    drainMainQueue();
    EXPECT_EQ(other.events, (Events{"save"}));
    EXPECT_EQ(bytesOf(other.state), cloud);
    EXPECT_EQ(other.state.rs_Gold, 5000);
    EXPECT_EQ(other.state.myCardArray_MEM.size(), 3u);
    EXPECT_EQ(other.state.isCheatDetected, 0);
    EXPECT_EQ(SaveStore::storedBlob(), cloud);  // stored at once

    PlayerState next;  // and the next screen loads it
    next.resetToFresh(false);
    ASSERT_EQ(SaveStore::loadGameData(next), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(next.rs_Gold, 5000);
    EXPECT_EQ(next.isCheatDetected, 0);
    // This menu is a local that is gone before TearDown runs, so it must be unregistered here or
    // the current screen would point to a destroyed object.
    CurrentScreen<CloudMainMenu>::clear(&other);
}

TEST_F(CloudSaveTest, TwoTapsOpenTheSavedGamesScreenOnce) {
    EXPECT_TRUE(CloudSave::callCloudSaveUI(menu));
    // The first request leaves this flag set, and it is what turns the second tap away.
    EXPECT_EQ(menu.state.isCloudBusy, 1);
    eng::LogCapture log;
    EXPECT_FALSE(CloudSave::callCloudSaveUI(menu));
    EXPECT_EQ(savedGamesScreens(), 1);
    // The refused tap still ran the connectivity check, which comes before the busy test, but it
    // started no second busy phase.
    EXPECT_EQ(menu.events.back(), "connectivity check");
    EXPECT_TRUE(log.contains("a cloud request is running; refused"));

    menu.state.isCloudBusy = 0;  // the busy phase ended
    EXPECT_TRUE(CloudSave::callCloudSaveUI(menu));
    EXPECT_EQ(savedGamesScreens(), 2);
}

TEST_F(CloudSaveTest, RequestStopsOfflineSignedOutLeavingOrUnderTheNotice) {
    struct Case {
        const char* name;
        bool internet, loggedIn, leaving, verNoti;
        Events events;
    };
    // The four flags are internet, signed in, leaving and notice. The leaving case is also offline
    // and signed out, yet records only the check: a menu that is being left shows neither message.
    const Case cases[] = {
        {"offline", false, true, false, false, {"connectivity check", "offline notice"}},
        {"signed out", true, false, false, false, {"connectivity check", "sign-in message"}},
        {"leaving", false, false, true, false, {"connectivity check"}},
        {"new-heroes notice", true, true, false, true, {"connectivity check"}},
    };
    for (const Case& c : cases) {
        // Every flag is set anew in each round, so no case inherits a condition from the one
        // before.
        host.internet = c.internet;
        host.loggedIn = c.loggedIn;
        menu.state.isEngageNextScene = c.leaving;
        menu.verNotiOn = c.verNoti;
        menu.events.clear();
        EXPECT_FALSE(CloudSave::callCloudSaveUI(menu)) << c.name;
        EXPECT_EQ(menu.events, c.events) << c.name;
        // A request that stops early must not leave the busy flag set, or the next one would be
        // refused as already running.
        EXPECT_EQ(menu.state.isCloudBusy, 0) << c.name;
    }
    EXPECT_EQ(savedGamesScreens(), 0);
}

TEST_F(CloudSaveTest, HostThatCannotBeAskedIsLoggedOnly) {
    eng::LogCapture log;
    host.missingMethods = {"isLoggedGooglePlay"};
    // A call that cannot be made is kept apart from the answer "signed out": it is logged, and the
    // player gets no sign-in message.
    EXPECT_FALSE(CloudSave::callCloudSaveUI(menu));
    EXPECT_TRUE(log.contains("Fail!! - SaveLayer::isLoggedGooglePlay"));
    EXPECT_EQ(menu.events, (Events{"connectivity check"}));

    // No activity object: the connectivity check already says offline.
    host.missingMethods.clear();
    host.activityObject = false;
    menu.events.clear();
    EXPECT_FALSE(CloudSave::callCloudSaveUI(menu));
    EXPECT_EQ(menu.events, (Events{"connectivity check", "offline notice"}));

    // Signed in, but the saved-games screen is missing: the busy phase runs, the host gets nothing.
    host.activityObject = true;
    host.missingMethods = {"showSavedGamesUI"};
    menu.events.clear();
    EXPECT_FALSE(CloudSave::callCloudSaveUI(menu));
    EXPECT_TRUE(log.contains("Fail!! - SaveLayer::showSavedGamesUI"));
    EXPECT_EQ(menu.events, (Events{"connectivity check", "busy phase"}));
    EXPECT_EQ(savedGamesScreens(), 0);
}

TEST_F(CloudSaveTest, RefusedPayloadChangesNothingAndShowsTheFailure) {
    fillRichState(menu.state);
    storeFreshSave();
    const std::vector<uint8_t> liveBefore = bytesOf(menu.state);
    std::vector<uint8_t> cutShort = liveBefore;
    cutShort.resize(cutShort.size() - 10);  // ends inside the tail
    std::vector<uint8_t> badCount = liveBefore;
    // The stage count is the first value after the head, so this edit keeps the length right and
    // spoils only the content.
    writeI32At(badCount, SaveByteCode::kHeadBytes, 99);  // not 100 stages
    // The sizes run from nothing to one byte more than the work area. The payload with the bad
    // count has the full length of a good save, so its size cannot give it away.
    const std::vector<std::vector<uint8_t>> payloads = {{}, {1, 2, 3}, cutShort, badCount,
                                                        std::vector<uint8_t>(SaveByteCode::kWorkAreaBytes + 1, 0)};
    for (const auto& payload : payloads) {
        menu.events.clear();
        EXPECT_EQ(CloudSave::toCppSendCloudSaveData(payload.data(), payload.size()), Delivery::Refused);
        EXPECT_EQ(menu.events, (Events{"cloud load failed"}));
        EXPECT_EQ(bytesOf(menu.state), liveBefore);
        EXPECT_EQ(SaveStore::storedBlob(), storedBefore);
    }
    // A null pointer is refused even when a length comes with it, since reading those 50 bytes
    // would crash.
    EXPECT_EQ(CloudSave::toCppSendCloudSaveData(nullptr, 50), Delivery::Refused);
}

TEST_F(CloudSaveTest, PayloadFailingTheCheckIsNotStoredAndLeavesTheLiveState) {
    storeFreshSave();
    const std::vector<uint8_t> liveBefore = bytesOf(menu.state);
    PlayerState forged;
    fillRichState(forged);
    std::vector<uint8_t> payload = bytesOf(forged);
    writeI32At(payload, 167, forged.rs_Gold + 100000);  // gold edited, check values left
    // The payload still parses, so the result is FailedCheck and not Refused: the edited gold no
    // longer agrees with the check values saved beside it.
    EXPECT_EQ(CloudSave::toCppSendCloudSaveData(payload.data(), payload.size()), Delivery::FailedCheck);
    EXPECT_EQ(menu.events, (Events{"cheat warning"}));
    // The failed payload leaves only this flag on the live state; the values that go into a save
    // stay the same.
    EXPECT_EQ(menu.state.isCheatDetected, 1);
    EXPECT_EQ(bytesOf(menu.state), liveBefore);
    EXPECT_EQ(SaveStore::storedBlob(), storedBefore);

    // Versus wins at the counters' cap fail even with matching check values.
    forged.amt_Match_Mine_Win = 999999999;
    // The check values are computed again after the edit and before the bytes are taken, so they
    // match and only the rule about the cap can fail this payload. It starts from the forged
    // state, so the gold edit above is not in it.
    forged.refreshMixData();
    payload = bytesOf(forged);
    EXPECT_EQ(CloudSave::toCppSendCloudSaveData(payload.data(), payload.size()), Delivery::FailedCheck);
    EXPECT_EQ(bytesOf(menu.state), liveBefore);
}

TEST_F(CloudSaveTest, EntryPointReadsOnlyTheGivenLength) {
    const std::vector<uint8_t> blob = richBlob();
    storeFreshSave();
    // The memory past the given length holds the rest of a good save; it is not read.
    host::toCppSendCloudSaveData(blob.data(), blob.size() - SaveByteCode::kEndZeroBytes - 1);
    drainMainQueue();
    EXPECT_EQ(menu.events, (Events{"cloud load failed"}));
    EXPECT_EQ(SaveStore::storedBlob(), storedBefore);

    menu.events.clear();
    // The pointer is the same as before and only the length differs. The shorter call left out the
    // zeros at the end and one byte before them.
    host::toCppSendCloudSaveData(blob.data(), blob.size());
    drainMainQueue();
    EXPECT_EQ(menu.events, (Events{"save"}));
    EXPECT_EQ(bytesOf(menu.state), blob);
}

TEST_F(CloudSaveTest, DeliveryWithoutMainMenuIsIgnored) {
    // The payload is a good save, so the missing menu is the only reason for it to be ignored.
    const std::vector<uint8_t> blob = richBlob();
    storeFreshSave();
    const std::vector<uint8_t> liveBefore = bytesOf(menu.state);

    FakeMainMenu older;
    CurrentScreen<CloudMainMenu>::clear(&older);  // an older menu going away leaves the current one
    EXPECT_EQ(CurrentScreen<CloudMainMenu>::get(), &menu);
    // Clearing works only for the menu that is registered, so this call empties the place where
    // the one for the older menu did not.
    CurrentScreen<CloudMainMenu>::clear(&menu);
    EXPECT_EQ(CurrentScreen<CloudMainMenu>::get(), nullptr);

    eng::LogCapture log;
    host.deliverCloudSave(blob);
    drainMainQueue();
    EXPECT_TRUE(log.contains("toCppSendCloudSaveData: no main menu; " + std::to_string(blob.size()) + " bytes ignored"));
    EXPECT_TRUE(menu.events.empty());
    EXPECT_EQ(bytesOf(menu.state), liveBefore);
    EXPECT_EQ(SaveStore::storedBlob(), storedBefore);
}

}  // namespace
