/*
 * Checks the two halves of the link between game and host. Going out, the game looks up a method
 * by class, name and signature or by id, then calls it with the MethodInfo it got; ScriptedHost
 * notes the calls that arrive. Coming in, the native entry points post to the main queue and the
 * installed handlers run when it is drained. Platform, the bridge and the handlers are
 * process-wide, so each test ends with ProcessReset.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/MainQueue.h"
#include "engine/ProcessReset.h"
#include "host/HostBridge.h"
#include "host/NativeEntryPoints.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"

namespace {

using host::HostBridge;
using host::MethodInfo;

class HostBridgeTest : public ::testing::Test {
protected:
    // The one scripted object serves as both of the first two interfaces, with its ads and rating
    // members as the others.
    void SetUp() override { host::Platform::install(&scripted, &scripted, &scripted.ads, &scripted.rating); }
    // Runs while scripted still exists; Platform was given pointers to it and its members.
    void TearDown() override { eng::ProcessReset::run(); }
    host::ScriptedHost scripted;
    HostBridge& bridge = HostBridge::instance();
};

TEST_F(HostBridgeTest, LookUpsLogSuccessOrFailWithTheCallersName) {
    eng::LogCapture log;
    MethodInfo m;
    EXPECT_TRUE(bridge.getMethodInfo(m, host::kActivityClass, "isConnectedToInternet", "()Z",
                                     "BaseLayer::isConnectedToInternet"));
    EXPECT_TRUE(bridge.callBooleanMethod(bridge.activityObject(), m));

    scripted.missingMethods = {"isConnectedToInternet"};
    EXPECT_FALSE(bridge.getMethodInfo(m, host::kActivityClass, "isConnectedToInternet", "()Z",
                                      "BaseLayer::isConnectedToInternet"));
    // Wrong signature, wrong kind, unknown class or method: not available.
    EXPECT_FALSE(bridge.getMethodInfo(m, host::kActivityClass, "isConnectedToWifi", "()I"));
    // The method is there, but on the activity object, and a static look-up doesn't find it.
    EXPECT_FALSE(bridge.getStaticMethodInfo(m, host::kActivityClass, "isConnectedToWifi", "()Z"));
    EXPECT_FALSE(bridge.getMethodInfo(m, "org/other/Activity", "isConnectedToWifi", "()Z"));
    EXPECT_FALSE(bridge.getStaticMethodInfo(m, host::kActivityClass, "requestScoreFromLeaderboard", "()V"));
    // Six look-ups but two lines: the four without a caller's name fail silently.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"success!! - BaseLayer::isConnectedToInternet",
                                                     "Fail!! - BaseLayer::isConnectedToInternet"}));
}

// The game's look-ups name the method by its id in the method table.
TEST_F(HostBridgeTest, LookUpsByIdFindTheTablesMethod) {
    eng::LogCapture log;
    MethodInfo m;
    ASSERT_TRUE(
        bridge.findMethod(m, host::HostMethodId::SubmitScoreToLeaderboard, "GameSharing::submitScoreToLeaderboard"));
    EXPECT_STREQ(m.method->signature, "(I)V");
    // The signature (I)V takes one int and returns nothing, so the argument is spelled as int32_t
    // to match it.
    bridge.callStaticVoidMethod(m, int32_t{7});
    EXPECT_EQ(scripted.calls(), std::vector<std::string>{"submitScoreToLeaderboard(7)"});
    scripted.missingMethods = {"exitGame"};
    EXPECT_FALSE(bridge.findMethod(m, host::HostMethodId::ExitGame, "GameSharing::exitGame"));
    // m still held the method found earlier; a failed look-up clears it, so a stale method can't
    // be called by mistake.
    EXPECT_EQ(m.method, nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"success!! - GameSharing::submitScoreToLeaderboard",
                                                     "Fail!! - GameSharing::exitGame"}));
}

TEST_F(HostBridgeTest, DottedClassPathIsTheSameClass) {
    MethodInfo m;
    // The last separator is a dot here instead of a slash, and the look-up has to accept both.
    ASSERT_TRUE(bridge.getStaticMethodInfo(m, "org/vessix/cpp.AppActivity", "openLeaderboard", "(Ljava/lang/String;)V"));
    bridge.callStaticVoidMethod(m, std::string("ID_Best_Record"));
    ASSERT_TRUE(bridge.getStaticMethodInfo(m, "org/vessix/cpp.AppActivity", "submitScoreToLeaderboard", "(I)V"));
    bridge.callStaticVoidMethod(m, int32_t{125000});
    ASSERT_TRUE(bridge.getStaticMethodInfo(m, "org/vessix/cpp.AppActivity", "exitGame", "()V"));
    bridge.callStaticVoidMethod(m);
    EXPECT_EQ(scripted.calls(), (std::vector<std::string>{"openLeaderboard(ID_Best_Record)",
                                                          "submitScoreToLeaderboard(125000)", "exitGame()"}));
    EXPECT_TRUE(scripted.exitRequested());
}

TEST_F(HostBridgeTest, NullActivityAndMismatchedCallsAnswerNothing) {
    scripted.activityObject = false;
    host::HostObject activity = bridge.activityObject();
    EXPECT_FALSE(activity);
    MethodInfo m;
    // The look-up succeeds without an activity, because it needs the class and not the object. The
    // call is what fails, with false or an empty string as its answer.
    ASSERT_TRUE(bridge.getMethodInfo(m, host::kActivityClass, "isConnectedToInternet", "()Z"));
    EXPECT_FALSE(bridge.callBooleanMethod(activity, m));
    ASSERT_TRUE(bridge.getMethodInfo(m, host::kActivityClass, "getVersionOnStore", "()Ljava/lang/String;"));
    EXPECT_EQ(bridge.callStringMethod(activity, m), "");
    EXPECT_TRUE(scripted.calls().empty());  // nothing reached the host

    // A call whose argument does not match the signature does not reach the host either.
    ASSERT_TRUE(bridge.getStaticMethodInfo(m, host::kActivityClass, "updateAchievement", "(I)V"));
    // The signature asks for an int and gets a string.
    bridge.callStaticVoidMethod(m, std::string("x"));
    // The method returns void, so asking it for a boolean gives false without running it.
    EXPECT_FALSE(bridge.callStaticBooleanMethod(m));
    EXPECT_TRUE(scripted.calls().empty());

    // Without any host every look-up fails.
    host::Platform::uninstall();
    EXPECT_FALSE(bridge.getStaticMethodInfo(m, host::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;"));
}

TEST(NativeEntryPointsTest, DefaultsLogAndInstalledHandlersRunBetweenFrames) {
    eng::LogCapture log;
    uint8_t bytes[4] = {1, 2, 3, 4};
    // Passes 3 of the 4 bytes; the log line below has to name the given length.
    host::toCppSendMsgRealtime(bytes, 3);
    host::natRunDummyVsBattle();
    EXPECT_TRUE(log.lines().empty());  // posted, not run inside the host's call
    eng::MainQueue::instance().drain();
    EXPECT_TRUE(log.contains("toCppSendMsgRealtime (3 bytes): no handler installed"));
    EXPECT_TRUE(log.contains("natRunDummyVsBattle: no handler installed"));

    // The free entry points and a host's target take the same path: between frames, the
    // given length only, copied when called.
    std::vector<std::vector<uint8_t>> got;
    host::nativeEntryHandlers().toCppSendCloudSaveData = [&](const uint8_t* b, std::size_t n) { got.emplace_back(b, b + n); };
    host::toCppSendCloudSaveData(bytes, 3);
    // A null pointer counts as no data whatever the length says, so the handler gets an empty
    // block instead of a read of 50 bytes.
    host::toCppSendCloudSaveData(nullptr, 50);
    host::NativeTarget().toCppSendCloudSaveData({9, 8, 7});
    // Changes the caller's buffer before the drain. The first block must still begin with 1.
    bytes[0] = 0;
    EXPECT_TRUE(got.empty());
    eng::MainQueue::instance().drain();
    EXPECT_EQ(got, (std::vector<std::vector<uint8_t>>{{1, 2, 3}, {}, {9, 8, 7}}));
    // A plain TEST has no TearDown to do this, and the handler installed above refers to the local
    // got.
    eng::ProcessReset::run();
}

}  // namespace
