#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

using TitleTest = MenuFixture;

// The label sprite of the version at z 1710.
const eng::Label* versionLabel(const Title* title, const eng::Sprite** holder) {
    for (eng::Node* node : childrenAtZ(title, 1710)) {
        for (eng::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) {
                *holder = static_cast<const eng::Sprite*>(node);
                return label;
            }
        }
    }
    return nullptr;
}

TEST_F(TitleTest, ShowsTheVersionAtTheLowerRight) {
    Title* title = openTitle();
    ASSERT_NE(title, nullptr);
    const eng::Sprite* holder = nullptr;
    const eng::Label* label = versionLabel(title, &holder);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Ver 1.0.6");
    EXPECT_EQ(label->getColor(), eng::Color3B(247, 207, 74));
    EXPECT_EQ(holder->getAnchorPoint(), eng::Vec2(1, 0));
    EXPECT_EQ(holder->getPosition(), eng::Vec2(1920 - 256, 16));
}

// The title's music starts only when nothing plays and the switch is on.
TEST_F(TitleTest, MusicStartsOnlyWhenNothingPlaysAndTheSwitchIsOn) {
    openTitle();
    EXPECT_EQ(musicStarts(), 1u);
    EXPECT_TRUE(backend.audio().musicLoops());
    // Back from the main menu with the music still playing: it runs on.
    openTitle();
    EXPECT_EQ(musicStarts(), 1u);
    EXPECT_TRUE(musicPlaying());

    eng::AudioEngine::getInstance()->stopBackgroundMusic();
    storeSave([](PlayerState& s) { s.isBGMOn = 0; });
    openTitle();
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(musicStarts(), 1u);
}

TEST_F(TitleTest, TouchOpensTheMainMenuAtOnce) {
    openTitle();
    tapAt({100, 100});
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_NE(running<MainMenu>(), nullptr);
}

// Back key: the question; a second back key quits. No closes it and the next back key asks again.
TEST_F(TitleTest, BackKeyAsksThenQuitsAndNoStartsOver) {
    Title* title = openTitle();
    frames(10);  // the back key comes on 0.1 s after creation
    back();
    EXPECT_TRUE(title->isExitPopupOn());
    EXPECT_TRUE(title->getPopupDim()->isVisible());
    EXPECT_EQ(title->getPopupText()->getText(),
              "Are you sure to exit game? (If you touch back key one more time, you can also exit the game.)");
    // A touch while the question is shown does not open the main menu.
    tapAt({100, 100});
    EXPECT_EQ(running<Title>(), title);

    title->clickPopupNo(nullptr);
    EXPECT_FALSE(title->isExitPopupOn());
    EXPECT_FALSE(title->getPopupDim()->isVisible());
    back();
    EXPECT_TRUE(title->isExitPopupOn());
    EXPECT_EQ(hostCalls("exitGame"), 0u);
    back();
    EXPECT_EQ(hostCalls("exitGame"), 1u);
}

TEST_F(TitleTest, YesQuitsOnlyWhileTheQuestionIsShown) {
    Title* title = openTitle();
    title->clickPopupYes(nullptr);
    EXPECT_EQ(hostCalls("exitGame"), 0u);
    frames(10);
    back();
    title->clickPopupYes(nullptr);
    EXPECT_EQ(hostCalls("exitGame"), 1u);
}

TEST_F(TitleTest, ExitQuestionFollowsTheLoadedLanguage) {
    struct Case {
        int32_t lang;
        const char* question;
    };
    for (const Case& c : {Case{1, "게임을 종료하시겠습니까? (뒤로 가기를 한번 더 눌러도 게임이 종료됩니다.)"},
                          Case{2, "ゲームを終了しますか？ （バックボタンをもう一度押してもゲームが終了します。）"}}) {
        storeSave([&](PlayerState& s) { s.languageType = c.lang; });
        Title* title = openTitle();
        frames(10);
        back();
        EXPECT_EQ(title->getPopupText()->getText(), c.question) << c.lang;
    }
}

// A save that fails its check: a bare title under the warning, no music, no back key, and
// a touch does not lead on to the main menu.
TEST_F(TitleTest, FailedSaveCheckLeavesABareTitleThatStays) {
    storeTamperedSave();
    Title* title = openTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->isCheatDetected, 1);
    EXPECT_NE(title->getCheatWarning(), nullptr);
    EXPECT_FALSE(musicPlaying());
    const eng::Sprite* holder = nullptr;
    EXPECT_EQ(versionLabel(title, &holder), nullptr);
    frames(10);
    back();
    EXPECT_FALSE(title->isExitPopupOn());
    tapAt({100, 100});
    EXPECT_EQ(running<Title>(), title);
}

}  // namespace
