/*
 * Drives the main menu through taps, the back key and counted frames, and checks which buttons it
 * shows, where they lead, what is stored and which input it ignores. A typical test stores a save
 * with a battle mode, opens the menu, taps a button, lets the fade run and compares
 * RecordedScenes::calls with the expected scene. That call list and the settings store outlive a
 * single menu, so loops over cases clear or overwrite what they depend on before opening the next
 * one.
 */
#include <set>

#include "engine/Menu.h"
#include "app/CurrentScreen.h"
#include "state/screens/CloudMainMenu.h"
#include "state/screens/HelpLayer.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

using MainMenuTest = MenuFixture;
using B = MainMenu::Button;

struct Shown {
    B button;
    float x, y;  // screen position at 1920 x 1080 (U 360, V 200, centre (960, 200))
};

// The result follows the order of the Button values, so the expected lists must be written in that
// order too. Hidden buttons are asked as well, which means getButton has to return an object for
// every value.
std::vector<Shown> shownButtons(const MainMenu* menu) {
    std::vector<Shown> shown;
    for (int b = 0; b < MainMenu::kButtonCount; ++b) {
        const SpineButton* button = menu->getButton(static_cast<B>(b));
        if (button->isVisible()) shown.push_back({static_cast<B>(b), button->getPosition().x, button->getPosition().y});
    }
    return shown;
}

// Lets whole vectors of Shown be compared. The positions are matched exactly, without a tolerance.
bool operator==(const Shown& a, const Shown& b) { return a.button == b.button && a.x == b.x && a.y == b.y; }

TEST_F(MainMenuTest, ButtonSetFollowsTheStoredMode) {
    struct Case {
        bool save;
        int32_t btType;
        std::vector<Shown> shown;
    };
    // The positions are steps of U and V from the centre: DogFood1 is 1.5 U to the left and 1.5 V
    // up, 960 - 540 = 420 and 200 + 300 = 500; Shop is one U to the left, 960 - 360 = 600.
    const std::vector<Shown> partySet = {
        {B::VsBattle, 960, 200}, {B::Option, 1320, 200}, {B::DogFood1, 420, 500}, {B::DogFood2, 780, 500},
        {B::DogFood3, 1140, 500}, {B::DogFood4, 1500, 500}, {B::Shop, 600, 200}};
    const Case cases[] = {
        {false, 3, partySet},  // a fresh install
        {true, 1,
         {{B::NewGame, 420, 500}, {B::LoadGame, 492, 200}, {B::VsBattle, 960, 200}, {B::Infinite, 960, 480},
          {B::UnitDic, 1428, 200}, {B::Option, 1500, 500}}},
        {true, 2, {{B::Duel, 600, 500}, {B::Option, 1320, 500}}},
        {true, 3, partySet},
    };
    for (const Case& c : cases) {
        // Without this the save of an earlier case would remain and a case without a save could
        // not be tested.
        eng::SettingsStore::instance().resetInMemory();
        if (c.save) storeSave([&](PlayerState& s) { s.curBtType = c.btType; });
        MainMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(shownButtons(menu), c.shown) << c.btType;
    }
    // The campaign set without a save: New Game alone.
    eng::SettingsStore::instance().resetInMemory();
    MainMenu* menu = openMenu();
    // Set on the open menu and not in the store, so refreshMenu has to take the mode from the
    // menu's own state while the store still has no save.
    menu->curBtType = 1;
    menu->refreshMenu();
    EXPECT_EQ(shownButtons(menu), (std::vector<Shown>{{B::NewGame, 960, 300}}));
    // A mode without a set (the loader mends stored ones) shows no button.
    menu->curBtType = 7;
    menu->refreshMenu();
    EXPECT_TRUE(shownButtons(menu).empty());
}

// Every button's way out: the target scene after the 0.56 s fade-out, the stored mode, the sound.
TEST_F(MainMenuTest, EveryButtonLeadsToItsSceneAfterTheFade) {
    struct Case {
        int32_t btType;
        B button;
        const char* scene;
        int32_t storedBtType;
        bool sound;
    };
    // Infinite in mode 1 and Duel in mode 2 lead to the same scene with the same arguments, so the
    // stored mode is what tells the two apart. A null scene marks a button that must not react.
    const Case cases[] = {
        {1, B::LoadGame, "StageSelectLayer", 1, true},
        {1, B::VsBattle, "BattleReadyLayer(1,0)", 1, true},
        {1, B::Infinite, "BattleReadyLayer(0,1)", 1, false},
        {1, B::UnitDic, "UnitBookLayer", 1, false},
        {2, B::Duel, "BattleReadyLayer(0,1)", 2, true},
        {3, B::VsBattle, "BattleReadyLayer(1,0)", 3, true},
        {3, B::DogFood1, "DogFoodLayer(1)", 3, true},
        {3, B::DogFood4, "DogFoodLayer(4)", 3, true},
        {2, B::Infinite, nullptr, 2, false},  // not in the duel set: nothing happens
    };
    for (const Case& c : cases) {
        eng::SettingsStore::instance().resetInMemory();
        storeSave([&](PlayerState& s) { s.curBtType = c.btType; });
        RecordedScenes::calls.clear();
        MainMenu* menu = openMenu();
        // The sound count keeps running over the cases, so only the difference across the tap is
        // checked.
        const unsigned sounds = buttonSounds();
        tap(menu->getButton(c.button));
        if (!c.scene) {
            EXPECT_FALSE(menu->isEngageNextScene);
            frames(60);
            EXPECT_TRUE(RecordedScenes::calls.empty());
            continue;
        }
        EXPECT_TRUE(menu->isEngageNextScene) << c.scene;
        EXPECT_EQ(buttonSounds() - sounds, c.sound ? 1u : 0u) << c.scene;
        EXPECT_FALSE(musicPlaying()) << c.scene;
        // At 60 frames a second the 0.56 s fade lasts 33.6 frames: after 30 no scene may have been
        // asked for, after 35 it must have been. The 62 frames further down let the change to the
        // new scene finish.
        frames(30);
        EXPECT_TRUE(RecordedScenes::calls.empty()) << c.scene;
        frames(5);
        EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{c.scene});
        EXPECT_EQ(stored().curBtType, c.storedBtType) << c.scene;
        frames(62);
        EXPECT_EQ(director()->getRunningScene(), RecordedScenes::last) << c.scene;
    }
}

TEST_F(MainMenuTest, SecondTapDuringTheFadeDoesNothing) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    MainMenu* menu = openMenu();
    tap(menu->getButton(B::LoadGame));
    // Infinite belongs to the same set as LoadGame and would add a BattleReadyLayer call if the
    // running fade did not block it.
    tap(menu->getButton(B::Infinite));
    frames(40);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"StageSelectLayer"});
}

// A target that is not built yet: logged, and the menu comes back as it was.
TEST_F(MainMenuTest, MissingTargetSceneLeavesTheMenuInPlace) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    // The request is still recorded, but no scene comes of it, so the calls below count attempts
    // and not scenes shown.
    RecordedScenes::missing = true;
    MainMenu* menu = openMenu();
    eng::Scene* menuScene = director()->getRunningScene();
    tap(menu->getButton(B::VsBattle));
    frames(40);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"BattleReadyLayer(1,0)"});
    EXPECT_EQ(logLines("the menu stays"), 1u);
    EXPECT_EQ(director()->getRunningScene(), menuScene);
    EXPECT_FALSE(menu->isEngageNextScene);
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(menu->getButton(B::LoadGame)->isVisible());
    frames(40);
    // The second recorded call proves that the menu takes taps again after the failed change;
    // visible buttons alone would not show that.
    tap(menu->getButton(B::UnitDic));
    frames(40);
    EXPECT_EQ(RecordedScenes::calls.size(), 2u);
}

TEST_F(MainMenuTest, PartyGameFeeIsCheckedAndPaidInOneStep) {
    struct Case {
        int players;
        int32_t gems;
        int32_t gemsAfter;
        bool starts;
    };
    // The fee is one gem for each player after the first: one player pays nothing, three pay 2 and
    // are refused with 1, and four with 30 gems pay 3 and keep 27. A refused start leaves the gems
    // as they were, both in the menu and in the store.
    const Case cases[] = {
        {1, 0, 0, true}, {2, 0, 0, false}, {2, 1, 0, true}, {3, 1, 1, false}, {3, 2, 0, true}, {4, 30, 27, true},
    };
    for (const Case& c : cases) {
        storeSave([&](PlayerState& s) {
            s.rs_Gem = c.gems;
            // Stored as 2 while the menu is switched to 3 in memory, so a stored 3 at the end can
            // only have been written by starting the party game.
            s.curBtType = 2;
        });
        RecordedScenes::calls.clear();
        MainMenu* menu = openMenu();
        menu->curBtType = 3;
        menu->refreshMenu();
        // Relies on the four DogFood values following one another: 1 player gives DogFood1, 4
        // players give DogFood4.
        tap(menu->getButton(static_cast<B>(B::DogFood1 + c.players - 1)));
        EXPECT_EQ(menu->isEngageNextScene != 0, c.starts) << c.players << " " << c.gems;
        frames(40);
        EXPECT_EQ(menu->rs_Gem, c.gemsAfter) << c.players << " " << c.gems;
        EXPECT_EQ(stored().rs_Gem, c.gemsAfter) << c.players << " " << c.gems;
        EXPECT_EQ(RecordedScenes::calls.size(), c.starts ? 1u : 0u);
        if (c.starts) {
            EXPECT_EQ(stored().curBtType, 3);
        }
    }
}

// The gems may drop between the tap and the second half (a cloud load): the fee is then refused,
// and a party game that cannot be made gives the fee back.
TEST_F(MainMenuTest, PartyFeeNeverTakesGemsBelowZeroNorForNothing) {
    storeSave([](PlayerState& s) { s.rs_Gem = 3; });
    MainMenu* menu = openMenu();
    tap(menu->getButton(B::DogFood4));
    // Three gems cover the four-player fee at the tap, but only one is left when the fade ends.
    // The second check has to refuse, or the balance would drop to -2.
    menu->rs_Gem = 1;
    frames(40);
    EXPECT_EQ(menu->rs_Gem, 1);
    EXPECT_TRUE(RecordedScenes::calls.empty());
    EXPECT_FALSE(menu->isEngageNextScene);

    RecordedScenes::missing = true;
    menu->rs_Gem = 3;
    // Gives the menu time to come back from the refused start before it is tapped again.
    frames(40);
    tap(menu->getButton(B::DogFood4));
    frames(40);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"DogFoodLayer(4)"});
    EXPECT_EQ(menu->rs_Gem, 3);
    EXPECT_EQ(stored().rs_Gem, 3);
}

TEST_F(MainMenuTest, ShopIsPushedOverTheMenuAndPoppedBack) {
    MainMenu* menu = openMenu();
    eng::Scene* menuScene = director()->getRunningScene();
    tap(menu->getButton(B::Shop));
    EXPECT_TRUE(menu->isCashShopOn);
    EXPECT_FALSE(musicPlaying());
    frames(35);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"CashShopScene"});
    EXPECT_EQ(RecordedScenes::shopOwner, menu);
    frames(62);
    EXPECT_EQ(director()->getRunningScene(), RecordedScenes::last);
    // Two scenes on the stack mean the menu is kept beneath the shop and not replaced, so its
    // pointer stays valid for closeShopScene.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);

    menu->closeShopScene(RecordedScenes::last);
    frames(2);
    EXPECT_EQ(director()->getRunningScene(), menuScene);
    EXPECT_FALSE(menu->isCashShopOn);
    EXPECT_TRUE(musicPlaying());  // back on stage: the music and the set come back
    EXPECT_TRUE(menu->getButton(B::Shop)->isVisible());
}

TEST_F(MainMenuTest, OptionsBlockTheMenuUntilHalfASecondAfterClosing) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    MainMenu* menu = openMenu();
    tap(menu->getButton(B::Option));
    ASSERT_NE(menu->getHelpLayer(), nullptr);
    EXPECT_EQ(menu->getHelpLayer()->getLocalZOrder(), 8);
    EXPECT_TRUE(menu->isHelpLayerOn());
    frames(40);
    tap(menu->getButton(B::LoadGame));
    EXPECT_FALSE(menu->isEngageNextScene);

    menu->getHelpLayer()->backScene();
    EXPECT_EQ(menu->getHelpLayer(), nullptr);
    // Half a second is 30 frames: the tap after 25 is still ignored and the one after 35 works.
    // The layer pointer is already null by then, so the block cannot hang on the layer's
    // existence.
    frames(25);
    tap(menu->getButton(B::LoadGame));
    EXPECT_FALSE(menu->isEngageNextScene);
    frames(10);
    tap(menu->getButton(B::LoadGame));
    EXPECT_TRUE(menu->isEngageNextScene);
}

TEST_F(MainMenuTest, BackKeyGoesToTheTitleWithTheMusicPlaying) {
    MainMenu* menu = openMenu();
    frames(10);
    back();
    EXPECT_TRUE(menu->isBackingToTitle());
    back();  // ignored from now on
    frames(62);
    EXPECT_NE(running<Title>(), nullptr);
    EXPECT_TRUE(musicPlaying());
    // One start in all means the title carries on with the menu's music and does not begin it
    // again.
    EXPECT_EQ(musicStarts(), 1u);
}

// The back key during a button's fade-out or the shop's opening does nothing: the menu goes
// where the button leads, once, and no title is made in between.
TEST_F(MainMenuTest, BackKeyDuringASceneChangeDoesNothing) {
    struct Case {
        int32_t btType;
        B button;
        const char* scene;
    };
    const Case cases[] = {
        {1, B::LoadGame, "StageSelectLayer"},
        {1, B::Infinite, "BattleReadyLayer(0,1)"},
        {3, B::DogFood1, "DogFoodLayer(1)"},
        {3, B::Shop, "CashShopScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        eng::SettingsStore::instance().resetInMemory();
        storeSave([&](PlayerState& s) { s.curBtType = c.btType; });
        RecordedScenes::calls.clear();
        MainMenu* menu = openMenu();
        eng::Scene* menuScene = director()->getRunningScene();
        frames(10);
        tap(menu->getButton(c.button));
        // Both back presses, 10 and 20 frames after the tap, fall inside the 33.6 frames of the
        // fade, and the 20 frames that follow carry the test past its end.
        frames(10);
        back();
        EXPECT_FALSE(menu->isBackingToTitle());
        frames(10);
        back();
        EXPECT_EQ(director()->getRunningScene(), menuScene);
        frames(20);
        EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{c.scene});
        // Checked frame by frame, since a title that appeared for a moment and went away would be
        // missed by a look at the end alone.
        for (int i = 0; i < 70; ++i) {
            frames(1);
            ASSERT_EQ(running<Title>(), nullptr);
        }
        EXPECT_EQ(director()->getRunningScene(), RecordedScenes::last);
        if (c.button == B::Shop) {
            // The menu lives on beneath the shop as its owner, and answers again once it is closed.
            EXPECT_EQ(director()->getSceneStackSize(), 2u);
            EXPECT_EQ(RecordedScenes::shopOwner, menu);
            menu->closeShopScene(RecordedScenes::last);
            frames(2);
            EXPECT_EQ(director()->getRunningScene(), menuScene);
            back();
            EXPECT_TRUE(menu->isBackingToTitle());
        }
    }
}

// The new-game confirmation is part of the menu: its Yes during another button's fade does nothing.
TEST_F(MainMenuTest, ConfirmationAnswersDuringASceneChangeDoNothing) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    MainMenu* menu = openMenu();
    frames(10);
    tap(menu->getButton(B::NewGame));
    ASSERT_TRUE(menu->getYesNoMenu()->isVisible());
    tap(menu->getButton(B::Infinite));  // still shown beside the confirmation
    ASSERT_TRUE(menu->isEngageNextScene);
    // The answer is tapped by its position on the screen, as a player would do it. A step still at
    // 0 after three taps shows that none of them was counted.
    const eng::Vec2 yes = menu->getYesNoMenu()->getChildren().at(0)->getPosition();
    for (int i = 0; i < 3; ++i) tapAt(yes);
    EXPECT_EQ(menu->getNewGameConfirmStep(), 0);
    frames(40);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"BattleReadyLayer(0,1)"});
    EXPECT_EQ(stored().curBtType, 1);
}

// Closing the options gives the menu its back key again after 0.1 s, though its touches wait 0.5 s.
TEST_F(MainMenuTest, BackKeyReturnsATenthOfASecondAfterTheOptionsClose) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    MainMenu* menu = openMenu();
    tap(menu->getButton(B::Option));
    frames(40);
    back();  // closes the options
    ASSERT_EQ(menu->getHelpLayer(), nullptr);
    frames(2);
    back();
    EXPECT_FALSE(menu->isBackingToTitle());  // the key is still switching on
    // Eight frames after closing is past the 0.1 s of the key (6 frames) but well short of the 0.5
    // s of the touches (30 frames). isHelpLayerOn is therefore still true although the layer
    // itself is gone.
    frames(6);
    EXPECT_TRUE(menu->isHelpLayerOn());
    back();
    EXPECT_TRUE(menu->isBackingToTitle());
}

TEST_F(MainMenuTest, MenuIsTheCloudTargetWhileItExists) {
    MainMenu* menu = openMenu();
    ASSERT_NE(CurrentScreen<CloudMainMenu>::get(), nullptr);
    // The menu is itself the player state, so cloud code that changes playerState() changes the
    // open menu directly and not a copy.
    EXPECT_EQ(&CurrentScreen<CloudMainMenu>::get()->playerState(), static_cast<PlayerState*>(menu));
    director()->replaceScene(eng::Scene::create());
    frames(2);
    // The entry has to go together with the menu, or later cloud code would reach a destroyed
    // object.
    EXPECT_EQ(CurrentScreen<CloudMainMenu>::get(), nullptr);
}

}  // namespace
