#include <gtest/gtest.h>

#include "app/CurrentScreen.h"
#include "app/SceneRegistry.h"
#include "engine/ProcessReset.h"
#include "engine/Random.h"
#include "host/NativeEntryPoints.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"
#include "state/screens/CloudMainMenu.h"
#include "state/screens/VerNotiLayer.h"
#include "state/services/DeviceLanguage.h"
#include "state/services/GameSharing.h"
#include "state/services/StateRegistration.h"
#include "tests/state/screens/FakeMainMenu.h"

namespace {

// Everything a test may leave behind in the registries and statics of the layers up to the
// state is back as at start-up after one reset.
TEST(ProcessResetTest, ClearsTheRegistriesAndStaticsOfEveryLayer) {
    host::ScriptedHost scripted;
    host::Platform::install(&scripted, &scripted, &scripted.ads, &scripted.rating);
    registerStateScenes();
    installStateEntryPoints();
    FakeMainMenu menu;
    CurrentScreen<CloudMainMenu>::set(&menu);
    VerNotiLayer::newUnitKinds() = {3};
    DeviceLanguage::setCode("ko_KR");
    GameSharing::localPlayerScore = 12;

    eng::ProcessReset::run();
    EXPECT_FALSE(SceneRegistry::isFilled<SceneTarget::Title>());
    EXPECT_EQ(host::Platform::ads(), nullptr);
    EXPECT_FALSE(host::nativeEntryHandlers().toCppSendCloudSaveData);
    EXPECT_EQ(CurrentScreen<CloudMainMenu>::get(), nullptr);
    EXPECT_TRUE(VerNotiLayer::newUnitKinds().empty());
    EXPECT_NE(DeviceLanguage::code(), "ko_KR");
    EXPECT_EQ(GameSharing::localPlayerScore, -1);
}

// The random source draws after a reset what it drew after the one before, so a test sees the
// same field whether it runs alone or after others.
TEST(ProcessResetTest, StartsTheRandomSourceOverAgain) {
    eng::Random& random = eng::Random::instance();
    eng::ProcessReset::run();
    const float first = random.random01();
    const long firstLcg = random.lrand48();
    random.seed(99);
    random.random01();
    eng::ProcessReset::run();
    EXPECT_EQ(random.random01(), first);
    EXPECT_EQ(random.lrand48(), firstLcg);
}

}  // namespace
