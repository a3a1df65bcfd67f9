/*
 * Checks scripted hosts in three roles: a pair that passes versus records to each other, a single
 * one that gives a chosen match maker answer, and one installed as the platform and called through
 * the bridge. What happens in a match reaches the EntryRecorder behind a host's target when the
 * main queue is drained, so the tests act, drain and then look there. Calls through the bridge
 * return their result directly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/MainQueue.h"
#include "host/HostBridge.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"
#include "tests/host/EntryRecorder.h"

namespace {

void drain() { eng::MainQueue::instance().drain(); }

TEST(ScriptedHostTest, PairedHostsCarryVersusRecordsFrameByFrame) {
    // Declared before the hosts that report to them, so they are destroyed after them.
    EntryRecorder left, right;
    host::ScriptedHost a(left.target()), b(right.target());
    host::ScriptedHost::pair(a, b);
    a.showMatchMaker();
    b.showMatchMaker();
    drain();
    EXPECT_EQ(left.events, std::vector<std::string>{"matched"});
    EXPECT_EQ(right.events, std::vector<std::string>{"matched"});

    // The two fill values differ, so the first byte shows that each record crossed over and did
    // not come back to its sender.
    a.toJavaSendMsgRealtime(std::vector<uint8_t>(200, 1));
    b.toJavaSendMsgRealtime(std::vector<uint8_t>(200, 2));
    // Sending does not hand the record over inside the call; it waits for the drain.
    EXPECT_TRUE(right.records.empty());
    drain();
    ASSERT_EQ(right.records.size(), 1u);
    ASSERT_EQ(left.records.size(), 1u);
    EXPECT_EQ(right.records[0][0], 1);
    EXPECT_EQ(left.records[0][0], 2);

    a.toJavaDisconnectCurGameRoom();
    drain();
    EXPECT_EQ(right.events.back(), "disconnectWin");
    EXPECT_EQ(left.events.back(), "record");  // the one who left is not told
    // The room is gone for both sides by now: this record goes nowhere and the count on the left
    // stays at 1.
    b.toJavaSendMsgRealtime(std::vector<uint8_t>(200, 3));
    drain();
    EXPECT_EQ(left.records.size(), 1u);
}

TEST(ScriptedHostTest, MatchMakerAnswersAndPeerLoss) {
    EntryRecorder r;
    host::ScriptedHost h(r.target());
    // Three requests share one drain, yet each gets its own answer, so the answer is taken when
    // showMatchMaker() is called and not when it is delivered. NoMatch gives "dummy", Cancel gives
    // "cancel" and Silent adds nothing.
    for (auto answer : {host::ScriptedHost::MatchAnswer::NoMatch, host::ScriptedHost::MatchAnswer::Cancel,
                        host::ScriptedHost::MatchAnswer::Silent}) {
        h.matchAnswer = answer;
        h.showMatchMaker();
    }
    drain();
    EXPECT_EQ(r.events, (std::vector<std::string>{"dummy", "cancel"}));

    EntryRecorder other;
    host::ScriptedHost peer(other.target());
    host::ScriptedHost::pair(h, peer);
    h.matchAnswer = host::ScriptedHost::MatchAnswer::Match;
    h.showMatchMaker();
    peer.showMatchMaker();
    // Asked for before the drain, the loss is still the last event. Both sides are told here,
    // whereas leaving the room tells only the other one.
    h.losePeer();
    drain();
    EXPECT_EQ(r.events.back(), "disconnectWin");
    EXPECT_EQ(other.events.back(), "disconnectWin");
}

TEST(ScriptedHostTest, BlockingCheckTakesTheDelayAndCallsAreRecordedThroughTheBridge) {
    host::ScriptedHost h;
    // The platform is given pointers to a local object, so uninstall() has to run before h is
    // destroyed. The ads and rating parts write to the same call list as h, which gives one order
    // over all of them.
    host::Platform::install(&h, &h, &h.ads, &h.rating);
    h.connectivityDelayMs = 30;
    h.internet = false;
    auto& bridge = host::HostBridge::instance();
    host::MethodInfo m;
    ASSERT_TRUE(bridge.getMethodInfo(m, host::kActivityClass, "isConnectedToInternet", "()Z"));
    // Started after the lookup, so the 30 ms are spent inside the call itself.
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(bridge.callBooleanMethod(bridge.activityObject(), m));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));

    ASSERT_TRUE(bridge.getMethodInfo(m, host::kActivityClass, "showSavedGamesUI", "([B)V"));
    bridge.callVoidMethod(bridge.activityObject(), m, std::vector<uint8_t>{1, 2, 3});
    ASSERT_TRUE(bridge.getStaticMethodInfo(m, "org/vessix/cpp.AppActivity", "collectScore", "()I"));
    h.score = 4200;
    EXPECT_EQ(bridge.callStaticIntMethod(m), 4200);
    h.rating.setTitle("t");
    h.rating.show(false);
    h.ads.isAvailable("gameover");
    // The list shows only the length of the byte array, so its contents are compared separately.
    EXPECT_EQ(h.calls(), (std::vector<std::string>{"isConnectedToInternet()", "showSavedGamesUI(3 bytes)", "collectScore()",
                                                   "rating.setTitle(t)", "rating.show(not forced)",
                                                   "ads.isAvailable(gameover)"}));
    EXPECT_EQ(h.lastSavedGamesBytes(), (std::vector<uint8_t>{1, 2, 3}));
    host::Platform::uninstall();
}

}  // namespace
