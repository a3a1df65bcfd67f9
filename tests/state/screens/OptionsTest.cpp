#include "app/DialogWindow.h"
#include "engine/Menu.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/screens/HelpLayer.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

class OptionsTest : public MenuFixture {
protected:
    HelpLayer* openOptions(int32_t btType, int32_t lang = 0) {
        storeSave([&](PlayerState& s) {
            s.curBtType = btType;
            s.languageType = lang;
        });
        menu = openMenu();
        tap(menu->getButton(MainMenu::Option));
        frames(1);
        return menu->getHelpLayer();
    }
    MainMenu* menu = nullptr;
};

TEST_F(OptionsTest, FadesInOverTheFadeTime) {
    HelpLayer* help = openOptions(1);
    ASSERT_NE(help, nullptr);
    EXPECT_LT(help->getOpacity(), 20);
    frames(34);
    EXPECT_EQ(help->getOpacity(), 255);
}

// Each switch flips the menu's state, saves it and shows itself again; music follows at once.
TEST_F(OptionsTest, MusicAndSoundSwitchesAreSavedAtOnce) {
    HelpLayer* help = openOptions(1);
    frames(40);
    EXPECT_TRUE(musicPlaying());
    tap(help->getMusicSwitch());
    EXPECT_EQ(menu->isBGMOn, 0);
    EXPECT_EQ(stored().isBGMOn, 0);
    EXPECT_FALSE(musicPlaying());
    frames(40);
    tap(help->getMusicSwitch());
    EXPECT_EQ(stored().isBGMOn, 1);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(musicStarts(), 2u);

    tap(help->getEffectSwitch());
    EXPECT_EQ(menu->isEffOn, 0);
    EXPECT_EQ(stored().isEffOn, 0);
    EXPECT_FALSE(menu->isEngageNextScene);  // the menu beneath ignored the touch
}

// English and Korean swap and are saved; the overlay's texts change at once, the menu's
// captions when the overlay closes.
TEST_F(OptionsTest, LanguageSwitchRewritesTextsAndCaptions) {
    HelpLayer* help = openOptions(1);
    frames(40);
    EXPECT_EQ(help->getTitleText()->getText(), "[g]OPTION");
    EXPECT_EQ(help->getElementLine()->getText(), "[y]Holy[/]>[b]Undead[/]>[y]Muscular[/]>[y]None[/]>[v]Magical[/]");
    const std::string englishCaption = menu->getButton(MainMenu::DogFood1)->getMainCaption()->getText();
    tap(help->getLanguageButton());
    EXPECT_EQ(stored().languageType, 1);
    EXPECT_EQ(menu->getLanguageType(), LangType::Korean);
    EXPECT_EQ(help->getTitleText()->getText(), "[g]옵 션");
    EXPECT_EQ(help->getMusicLabel()->getText(), "배경음악");
    EXPECT_EQ(help->getElementLine()->getText(), "[y]신성계[/]>[b]언데드[/]>[y]육체파[/]>[y]무속성[/]>[v]마법계[/]");
    EXPECT_EQ(help->getLanguageButton()->getLanguage(), LangType::Korean);
    EXPECT_EQ(menu->getButton(MainMenu::DogFood1)->getMainCaption()->getText(), englishCaption);

    help->backScene();
    EXPECT_EQ(menu->getButton(MainMenu::DogFood1)->getMainCaption()->getText(), "1인용");
    EXPECT_EQ(menu->getButton(MainMenu::Option)->getLanguage(), LangType::Korean);
}

TEST_F(OptionsTest, JapaneseStaysAndShowsEnglishTextsWithTheJapaneseElementLine) {
    HelpLayer* help = openOptions(1, 2);
    frames(40);
    EXPECT_EQ(help->getTitleText()->getText(), "[g]OPTION");
    EXPECT_EQ(help->getElementLine()->getText(), "[y]神聖系[/]>[b]アンデッド[/]>[y]筋肉の[/]>[y]無属性[/]>[v]魔法系[/]>");
    tap(help->getLanguageButton());
    EXPECT_EQ(stored().languageType, 2);
}

// The party set: no cloud button, no element line or tip, and a lower, looser column; the other
// sets' rows stand 150 apart so that the hints fit below the cloud button.
TEST_F(OptionsTest, PartySetHasNoCloudButtonAndNoHints) {
    HelpLayer* campaign = openOptions(1);
    ASSERT_NE(campaign->getCloudMenu(), nullptr);
    EXPECT_EQ(campaign->getMusicSwitch()->getPosition(), eng::Vec2(960 + 160, 540 + 260));
    EXPECT_EQ(campaign->getLanguageButton()->getPosition(), eng::Vec2(960 + 160, 540 + 260 - 300));
    EXPECT_FALSE(campaign->getTipText()->getText().empty());

    HelpLayer* party = openOptions(3);
    EXPECT_EQ(party->getCloudMenu(), nullptr);
    EXPECT_EQ(party->getMusicSwitch()->getPosition(), eng::Vec2(960 + 160, 540 + 180));
    EXPECT_EQ(party->getLanguageButton()->getPosition(), eng::Vec2(960 + 160, 540 + 180 - 432));
    EXPECT_TRUE(party->getElementLine()->getText().empty());
    EXPECT_TRUE(party->getTipText()->getText().empty());
}

// The cloud button reaches the host's saved-games screen through the menu, and the overlay stays.
TEST_F(OptionsTest, CloudButtonOpensTheSavedGamesScreen) {
    HelpLayer* help = openOptions(1);
    frames(40);
    EXPECT_TRUE(menu->callCloudSaveUI());
    EXPECT_EQ(hostCalls("showSavedGamesUI"), 1u);
    EXPECT_TRUE(menu->isCloudBusy);
    EXPECT_FALSE(menu->callCloudSaveUI());  // refused while busy
    EXPECT_EQ(menu->getHelpLayer(), help);
    frames(6 * 60);
    EXPECT_FALSE(menu->isCloudBusy);
}

TEST_F(OptionsTest, BackKeyClosesTheOverlayNotTheMenu) {
    HelpLayer* help = openOptions(1);
    ASSERT_NE(help, nullptr);
    frames(10);
    back();
    EXPECT_EQ(menu->getHelpLayer(), nullptr);
    EXPECT_FALSE(menu->isBackingToTitle());
    frames(40);  // the menu's back key is back after the overlay's 0.5 s
    back();
    EXPECT_TRUE(menu->isBackingToTitle());
}

}  // namespace
