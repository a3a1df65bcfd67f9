#include <gtest/gtest.h>

#include <vector>

#include "app/IntroLayer.h"
#include "app/SceneRegistry.h"
#include "engine/MainQueue.h"
#include "engine/Scene.h"
#include "host/NativeEntryPoints.h"
#include "state/screens/CheatWarnLayer.h"
#include "state/screens/CloudMainMenu.h"
#include "state/save/CloudSave.h"
#include "app/CurrentScreen.h"
#include "state/services/GameSharing.h"
#include "state/screens/SaveLayer.h"
#include "state/services/StateRegistration.h"
#include "tests/state/screens/ProgressFixture.h"
#include "tests/state/StateTestUtil.h"

namespace {

// A main menu stand-in: a progress screen on stage that the cloud save reaches through
// the link a main menu registers.
class MenuStandIn final : public CloudMainMenu {
public:
    explicit MenuStandIn(SaveLayer& screen) : screen_(screen) { CurrentScreen<CloudMainMenu>::set(this); }
    ~MenuStandIn() override { CurrentScreen<CloudMainMenu>::clear(this); }
    // A copy would call clear() in its destructor without ever having called set(), so copying is
    // ruled out.
    MenuStandIn(const MenuStandIn&) = delete;
    MenuStandIn& operator=(const MenuStandIn&) = delete;

    PlayerState& playerState() override { return screen_; }
    bool saveGameData_To_MEM() override { return screen_.saveGameData_To_MEM(); }
    bool isInternetConnected() const override { return screen_.isInternetConnected(); }
    void view_InternetConnection_Off() override { screen_.view_InternetConnection_Off(); }
    void checkConnectivity() override { screen_.tryToNetworkConnect(screen_.getLanguageType()); }
    bool isVerNotiOn() const override { return false; }
    void view_HaveToLoginGPGS() override { screen_.view_HaveToLoginGPGS(); }
    void workTurn_Clouding() override {}
    void view_CheatWarining() override { screen_.view_CheatWarining(); }
    void view_CloudLoadFailed() override { ++loadFailures; }

    int loadFailures = 0;

private:
    SaveLayer& screen_;
};

class StartUpHooksTest : public ProgressFixture {
protected:
    // The base fixture is prepared first, and the scenes and entry points are installed on top of
    // it.
    void SetUp() override {
        ProgressFixture::SetUp();
        registerStateScenes();
        installStateEntryPoints();
    }
    SaveLayer* addScreen() {
        SaveLayer* screen = SaveLayer::create();
        scene->addChild(screen);
        return screen;
    }
};

}  // namespace

TEST_F(StartUpHooksTest, EntryPointsAndTitleAnswerAfterInstalling) {
    scripted.score = 4321;
    GameSharing::localPlayerScore = -1;
    host::callCppCallback();
    eng::MainQueue::instance().drain();
    EXPECT_EQ(GameSharing::localPlayerScore, 4321);
    EXPECT_TRUE(static_cast<bool>(host::nativeEntryHandlers().toCppSendCloudSaveData));

    eng::Scene* title = IntroLayer::makeTitleScene();
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<SaveLayer*>(title->getChildren()[0]), nullptr);
}

// A save goes to the host's saved-games screen from one menu and comes back into another:
// stored at once, and the next screen loads it. A forged one leaves everything as it was.
TEST_F(StartUpHooksTest, CloudRoundTripIntoTheMainMenu) {
    SaveLayer* first = addScreen();
    fillRichState(*first);
    first->rs_Gold = 5000;
    {
        // The inner scope ends this menu's registration before the second menu is created, so the
        // delivery below can reach only the second screen.
        MenuStandIn menu(*first);
        ASSERT_TRUE(CloudSave::callCloudSaveUI(menu));
    }
    const std::vector<uint8_t> cloudBytes = scripted.lastSavedGamesBytes();
    ASSERT_FALSE(cloudBytes.empty());
    EXPECT_FALSE(SaveStore::isExistSaveFile());  // sending to the cloud stores nothing

    SaveLayer* second = addScreen();
    MenuStandIn menu(*second);
    scripted.deliverCloudSave(cloudBytes);
    backend.advanceFrame();
    EXPECT_EQ(second->rs_Gold, 5000);
    EXPECT_EQ(second->myCardArray_MEM.size(), first->myCardArray_MEM.size());
    // The stored bytes equal the delivered ones exactly, so this copy also serves as the reference
    // after the forged delivery.
    EXPECT_EQ(SaveStore::storedBlob(), cloudBytes);

    std::vector<uint8_t> forged = cloudBytes;
    writeI32At(forged, 167, 999999);  // gold, check values unchanged
    scripted.deliverCloudSave(forged);
    backend.advanceFrame();
    EXPECT_EQ(second->rs_Gold, 5000);
    EXPECT_EQ(SaveStore::storedBlob(), cloudBytes);
    ASSERT_NE(second->getCheatWarning(), nullptr);
    EXPECT_EQ(second->getCheatWarning()->getLocalZOrder(), BaseLayer::kZOverlay);

    // Three bytes are too few to be a save. This is counted as a load failure, whereas the altered
    // save above raised the cheat warning.
    scripted.deliverCloudSave({1, 2, 3});
    backend.advanceFrame();
    EXPECT_EQ(menu.loadFailures, 1);
    EXPECT_EQ(second->rs_Gold, 5000);

    // This screen reads from storage, so 5000 shows that neither bad delivery replaced the saved
    // data.
    SaveLayer* next = SaveLayer::create();
    next->loadGameData();
    EXPECT_EQ(next->rs_Gold, 5000);
}
