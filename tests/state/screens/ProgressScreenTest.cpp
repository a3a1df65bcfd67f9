#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DialogWindow.h"
#include "app/GoldGemUI.h"
#include "engine/Director.h"
#include "engine/MenuItemImage.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "state/screens/CheatWarnLayer.h"
#include "state/services/DeviceLanguage.h"
#include "state/services/RatingTexts.h"
#include "state/screens/SaveLayer.h"
#include "state/save/SaveStore.h"
#include "tests/state/screens/ProgressFixture.h"
#include "tests/state/StateTestUtil.h"

namespace {

// A progress screen that loads the stored state on creation and counts what reaches it.
class LoadingScreen final : public SaveLayer {
public:
    static LoadingScreen* create() { return eng::createAutoreleased<LoadingScreen>(); }
    bool init() override {
        if (!SaveLayer::init()) return false;
        loadGameData_From_MEM();
        if (endsSetUpUnderCheatWarning()) return true;
        builtContent = true;
        return true;
    }
    void onEnter() override {
        SaveLayer::onEnter();
        setTouchEnabled(true);
        setSwallowsTouches(true);
        setKeyboardEnabled(true);
    }
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++touches;
        return true;
    }
    void onKeyReleased(eng::KeyCode, eng::Event*) override { ++keys; }

    bool builtContent = false;
    int touches = 0;
    int keys = 0;
};

class ProgressScreenTest : public ProgressFixture {
protected:
    LoadingScreen* addLoadingScreen() {
        LoadingScreen* screen = LoadingScreen::create();
        scene->addChild(screen);
        backend.advanceFrame();
        return screen;
    }
    static void storeBlob(const std::vector<uint8_t>& blob) {
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setIntegerForKey(SaveStore::kLengthKey, static_cast<int32_t>(blob.size()));
        store.setDataForKey(SaveStore::kDataKey, blob.data(), blob.size());
    }
    std::vector<std::string> ratingCalls() const {
        std::vector<std::string> found;
        for (const std::string& c : scripted.calls()) {
            if (c.rfind("rating.", 0) == 0) found.push_back(c.substr(0, c.find('(')));
        }
        return found;
    }
};

bool hasCall(const host::ScriptedHost& host, const std::string& prefix) {
    const auto& calls = host.calls();
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

}  // namespace

// A fresh screen: the device language decides the state's language and the rating texts;
// the rest of the fresh state, the connectivity check and the screen's own parts follow.
TEST_F(ProgressScreenTest, FreshStateFollowsTheDeviceLanguage) {
    struct Case {
        const char* device;
        int32_t langType;
        LangType lang;
        const char* ratingTitle;
    };
    const Case cases[] = {
        {"ko-KR", 1, LangType::Korean, "평가를 남겨주시겠습니까?"},
        {"ko_KR.UTF-8", 1, LangType::Korean, "평가를 남겨주시겠습니까?"},
        {"en_US.UTF-8", 0, LangType::English, "Rating & Review"},
        {"ja_JP", 0, LangType::English, "Rating & Review"},  // a Japanese device starts in English
        {"", 0, LangType::English, "Rating & Review"},
    };
    for (const Case& c : cases) {
        DeviceLanguage::setCode(c.device);
        scripted.clearCalls();
        SaveLayer* screen = SaveLayer::create();
        ASSERT_NE(screen, nullptr) << c.device;
        EXPECT_EQ(screen->languageType, c.langType) << c.device;
        EXPECT_EQ(screen->getLanguageType(), c.lang) << c.device;
        EXPECT_EQ(scripted.rating.texts.title, c.ratingTitle) << c.device;
        EXPECT_TRUE(hasCall(scripted, "isConnectedToInternet")) << c.device;
        EXPECT_EQ(screen->myStageArray_A_MEM.size(), 100u);
        ASSERT_EQ(screen->myCardArray_MEM.size(), 2u);
        EXPECT_EQ(screen->myCardArray_MEM.at(1)->unitKind, 40);
        EXPECT_EQ(screen->rs_Gold, 200);
        EXPECT_EQ(screen->curBtType, 3);
        EXPECT_TRUE(screen->isOKfromCheat());
    }
    const std::vector<std::string> order = {"rating.setTitle", "rating.setMessage", "rating.setCancelButtonTitle",
                                            "rating.setRateButtonTitle", "rating.setLaterButtonTitle", "rating.init"};
    EXPECT_EQ(ratingCalls(), order);
    EXPECT_EQ(RatingTexts::forLanguage(2).title, "ゲームの評価");
}

TEST_F(ProgressScreenTest, OfflineHostLeavesTheScreenOffline) {
    scripted.internet = false;
    SaveLayer* screen = SaveLayer::create();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isInternetConnected());
    scripted.internet = true;
    EXPECT_TRUE(SaveLayer::create()->isInternetConnected());
}

TEST_F(ProgressScreenTest, RevealBackdropAndTutorialPointer) {
    SaveLayer* screen = SaveLayer::create();
    eng::Sprite* backdrop = screen->getDrawCardBG();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getLocalZOrder(), SaveLayer::kZRevealBackdrop);
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_EQ(backdrop->getOpacity(), 0);
    EXPECT_EQ(backdrop->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(backdrop->getTextureRect().size.width, 1920);
    DialogWindow* pointer = screen->getTutorialPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getLocalZOrder(), SaveLayer::kZTutorial);
    EXPECT_EQ(pointer->getNumberOfRunningActions(), 1u);
}

// The stored state replaces the fresh one on creation, language included; the running
// build's version wins over the stored one.
TEST_F(ProgressScreenTest, CreationLoadsTheStoredSave) {
    PlayerState stored;
    fillRichState(stored);
    ASSERT_TRUE(SaveStore::saveGameData(stored));
    LoadingScreen* screen = addLoadingScreen();
    EXPECT_TRUE(screen->builtContent);
    EXPECT_EQ(screen->rs_Gold, 123456);
    EXPECT_EQ(screen->rs_Gem, 789);
    EXPECT_EQ(screen->myCardArray_MEM.size(), stored.myCardArray_MEM.size());
    EXPECT_EQ(screen->getLanguageType(), LangType::Japanese);
    EXPECT_EQ(screen->appVersion[0], 1);
    EXPECT_EQ(screen->appVersion[2], 6);
    EXPECT_EQ(screen->getCheatWarning(), nullptr);
    // Saving again from the screen writes what it holds.
    screen->rs_Gold = 5;
    ASSERT_TRUE(screen->saveGameData_To_MEM());
    PlayerState again;
    ASSERT_EQ(SaveStore::loadGameData(again), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(again.rs_Gold, 5);
}

// A stored blob the reader refuses: the screen keeps the fresh state, passes the check and
// the bytes are kept under the backup key, also after the screen saves over the save.
TEST_F(ProgressScreenTest, RefusedStoredSaveLeavesTheFreshStateAndABackup) {
    PlayerState stored;
    fillRichState(stored);
    std::vector<uint8_t> blob = bytesOf(stored);
    writeI32At(blob, 183, 99);  // a stage count other than 100
    storeBlob(blob);
    LoadingScreen* screen = addLoadingScreen();
    EXPECT_EQ(screen->rs_Gold, 200);
    EXPECT_EQ(screen->myStageArray_A_MEM.size(), 100u);
    EXPECT_EQ(screen->getCheatWarning(), nullptr);
    EXPECT_TRUE(screen->builtContent);
    ASSERT_TRUE(screen->saveGameData_To_MEM());
    EXPECT_EQ(eng::SettingsStore::instance().getDataForKey(SaveStore::kRefusedCopyKey), blob);
}

// A save whose gold was edited: the warning covers the screen, the screen stops building,
// touches and the back key no longer reach it, and the warning's button ends the app.
TEST_F(ProgressScreenTest, FailedCheckPutsTheWarningOverTheScreen) {
    PlayerState stored;
    fillRichState(stored);
    std::vector<uint8_t> blob = bytesOf(stored);
    writeI32At(blob, 167, readI32At(blob, 167) + 100000);  // gold, check values unchanged
    storeBlob(blob);
    LoadingScreen* screen = addLoadingScreen();
    EXPECT_EQ(screen->isCheatDetected, 1);
    EXPECT_FALSE(screen->builtContent);
    CheatWarnLayer* warning = screen->getCheatWarning();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getParent(), screen);
    EXPECT_EQ(warning->getLocalZOrder(), BaseLayer::kZOverlay);
    screen->view_CheatWarining();  // a second mark adds no second warning
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZOverlay).size(), 1u);

    backend.tap({200, 900});
    backend.pressBack();
    backend.advanceFrame();
    EXPECT_EQ(screen->touches, 0);
    EXPECT_EQ(screen->keys, 0);
    EXPECT_FALSE(scripted.exitRequested());

    backend.tap(warning->getExitButton()->getPosition());
    backend.advanceFrame();
    EXPECT_TRUE(scripted.exitRequested());
}

TEST_F(ProgressScreenTest, WithoutAWarningTheScreenTakesTouchesAndKeys) {
    LoadingScreen* screen = addLoadingScreen();
    backend.tap({200, 900});
    backend.pressBack();
    backend.advanceFrame();
    EXPECT_EQ(screen->touches, 1);
    EXPECT_EQ(screen->keys, 1);
}

// The base hooks only log; every screen that needs one overrides it.
TEST_F(ProgressScreenTest, BaseHooksOnlyLog) {
    SaveLayer* screen = SaveLayer::create();
    log->clear();
    screen->refreshMenu();
    screen->closeShopScene(nullptr);
    screen->addPartyMemeber(nullptr, 2, 3);
    screen->refreshCurPageSummonicons();
    screen->refreshAllUnitDataIHave();
    screen->viewInApp_VerifyFailed();
    EXPECT_EQ(log->lines().size(), 6u);
    EXPECT_TRUE(log->contains("SaveLayer::addPartyMemeber (2, 3)"));
    EXPECT_FALSE(SaveStore::isExistSaveFile());
}

// One language field: the screen base reads and writes the player state's value.
TEST_F(ProgressScreenTest, OneLanguageField) {
    SaveLayer* screen = SaveLayer::create();
    BaseLayer* base = screen;
    screen->languageType = 2;
    EXPECT_EQ(base->getLanguageType(), LangType::Japanese);
    base->setLanguageType(LangType::Korean);
    EXPECT_EQ(screen->languageType, 1);
    ASSERT_TRUE(screen->saveGameData_To_MEM());
    PlayerState loaded;
    SaveStore::loadGameData(loaded);
    EXPECT_EQ(loaded.languageType, 1);
    screen->languageType = 7;  // out of range reads as English
    EXPECT_EQ(base->getLanguageType(), LangType::English);
}

// The currency counter rolls toward the screen's own gold and gems.
TEST_F(ProgressScreenTest, CurrencyCounterFollowsTheScreensTotals) {
    SaveLayer* screen = SaveLayer::create();
    scene->addChild(screen);
    GoldGemUI* counter = GoldGemUI::create(screen, GoldGemBoth);
    ASSERT_NE(counter, nullptr);
    screen->addChild(counter, 2);
    screen->rs_Gold = 1234;
    screen->rs_Gem = 56;
    seconds(20.0f);
    EXPECT_EQ(counter->getShownGold(), 1234);
    EXPECT_EQ(counter->getShownGems(), 56);
}

class MusicTest : public ProgressScreenTest {
protected:
    void SetUp() override {
        ProgressScreenTest::SetUp();
        writeFile(kTrack, "sound");
        screen = SaveLayer::create();
        scene->addChild(screen);
        backend.advanceFrame();
    }
    unsigned plays() {
        return backend.audio().playCount((root / kTrack).string());
    }
    void stopMusic() { eng::AudioEngine::getInstance()->stopBackgroundMusic(); }

    static constexpr const char* kTrack = "Sound/bgm_test.mp3";
    SaveLayer* screen = nullptr;
};

TEST_F(MusicTest, DirectCallPlaysWhatIsAllowed) {
    screen->setBGM(kTrack, true);
    EXPECT_EQ(plays(), 1u);
    EXPECT_TRUE(backend.audio().musicLoops());
    screen->playBGM(0);  // already playing
    EXPECT_EQ(plays(), 1u);

    struct Case {
        const char* name;
        void (*arrange)(SaveLayer&);
    };
    const Case blocked[] = {
        {"music off", [](SaveLayer& s) { s.isBGMOn = 0; }},
        {"no track", [](SaveLayer& s) { s.bgmName = " "; }},
        {"director paused", [](SaveLayer&) { eng::Director::getInstance()->pause(); }},
    };
    for (const Case& c : blocked) {
        stopMusic();
        screen->isBGMOn = 1;
        screen->bgmName = kTrack;
        c.arrange(*screen);
        screen->playBGM(0);
        screen->playBGM(6.0f);
        EXPECT_EQ(plays(), 1u) << c.name;
        eng::Director::getInstance()->resume();
    }
}

// Every 6 s on stage the stopped music restarts on an even draw of the random source.
TEST_F(MusicTest, TimerRestartsStoppedMusicOnEvenDraws) {
    screen->setBGM(kTrack, false);
    ASSERT_EQ(plays(), 1u);
    constexpr int kTicks = 24;
    eng::Random::instance().seed(77);
    unsigned even = 0;
    for (int i = 0; i < kTicks; ++i) even += (eng::Random::instance().arc4random() & 1u) == 0;
    ASSERT_GT(even, 0u);
    ASSERT_LT(even, static_cast<unsigned>(kTicks));

    eng::Random::instance().seed(77);
    stopMusic();
    // Stopped every frame, so each tick finds it stopped and draws once.
    for (int frame = 0; frame < kTicks * 360 + 30; ++frame) {
        backend.advanceFrame();
        stopMusic();
    }
    EXPECT_EQ(plays(), 1u + even);

    // Off stage the timer stops.
    screen->removeFromParent();
    seconds(60.0f);
    EXPECT_EQ(plays(), 1u + even);
}
