/*
 * Drives the menu's New Game and Load Game buttons and checks two results: the scene requested
 * from the recorded factories and the state left in the settings store. A test that needs a save
 * stores it before opening the menu, because the menu takes its state from the store as it opens.
 * Taps go through the backend and need a frame to arrive, while clickYes acts at once. Before
 * looking for the next scene, the tests let 35 frames pass to give the menu time to request it.
 */
#include <filesystem>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "tests/state/screens/MenuFixture.h"
#include "tests/state/StateTestUtil.h"

namespace {

using NewGameTest = MenuFixture;

// With a save three Yes are needed; No at any step starts over, and so does the back key.
TEST_F(NewGameTest, ThreeQuestionsBeforeTheSaveIsReplaced) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    MainMenu* menu = openMenu();
    frames(10);
    tap(menu->getButton(MainMenu::NewGame));
    EXPECT_TRUE(menu->getYesNoMenu()->isVisible());
    EXPECT_FALSE(menu->getButton(MainMenu::LoadGame)->isVisible());
    EXPECT_TRUE(menu->getButton(MainMenu::Infinite)->isVisible());  // only the four campaign buttons hide
    EXPECT_EQ(menu->getAlarmLabel()->getString().rfind("To start a new game", 0), 0u);
    menu->clickYes();
    EXPECT_EQ(menu->getAlarmLabel()->getString(), "Are you sure to delete save data?");
    back();  // answers No
    EXPECT_EQ(menu->getNewGameConfirmStep(), 0);
    EXPECT_FALSE(menu->getYesNoMenu()->isVisible());
    EXPECT_TRUE(menu->getButton(MainMenu::LoadGame)->isVisible());
    EXPECT_FALSE(menu->isBackingToTitle());

    frames(40);
    tap(menu->getButton(MainMenu::NewGame));
    // Step 0 covers two states, no question open and the first question open; the visibility of
    // the Yes/No menu tells them apart.
    EXPECT_EQ(menu->getNewGameConfirmStep(), 0);
    // One Yes was given before the back key. Had it still counted, these two would make three and
    // start the game; the last notice appearing instead shows that the count began again.
    menu->clickYes();
    menu->clickYes();
    EXPECT_EQ(menu->getAlarmLabel()->getString(), "Last notice. Do you agree with deletion of save data?");
    EXPECT_FALSE(menu->isEngageNextScene);
    menu->clickYes();
    EXPECT_TRUE(menu->isEngageNextScene);
    EXPECT_FALSE(menu->getAlarmLabel()->isVisible());
    frames(35);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"EventLayer"});
}

TEST_F(NewGameTest, WithoutASaveTheGameStartsAtOnce) {
    MainMenu* menu = openMenu();
    // Nothing is stored, so the menu comes up with the fresh mode. The test sets 1 by hand, and
    // refreshMenu makes the buttons follow it before the tap.
    menu->curBtType = 1;
    menu->refreshMenu();
    tap(menu->getButton(MainMenu::NewGame));
    EXPECT_TRUE(menu->isEngageNextScene);
    EXPECT_FALSE(menu->getYesNoMenu()->isVisible());
    frames(35);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"EventLayer"});
    // The factory has been called by now, but the transition must finish before the running scene
    // can be the one it made.
    frames(62);
    EXPECT_EQ(director()->getRunningScene(), RecordedScenes::last);
}

// What a new game keeps of the menu's state and what starts fresh.
TEST_F(NewGameTest, KeepsLanguageRicherCurrencyAndCompensationOnly) {
    struct Case {
        int32_t gold, gems, goldAfter, gemsAfter;
    };
    // Each currency ends as the larger of the saved amount and the fresh one, 200 gold and 30
    // gems. So 150 gold rises to 200, 5000 stays, and 201 checks the value just above the limit.
    for (const Case& c : {Case{150, 10, 200, 30}, Case{5000, 500, 5000, 500}, Case{201, 30, 201, 30}}) {
        storeSave([&](PlayerState& s) {
            s.curBtType = 1;
            s.languageType = 1;
            s.rs_Gold = c.gold;
            s.rs_Gem = c.gems;
            s.compensationVer[2] = 9;
            s.isBGMOn = s.isEffOn = 0;
            s.amt_Match_Mine = s.amt_Match_Mine_Win = 4;
            s.bestRecord_Party = 77;
            s.myStageArray_A_MEM.at(1)->prog = 1;
            s.addToMyCardArray_SumIconDataByKind(9);
            // Runs after gold and gems are set, so that the check values match them;
            // storeTamperedSave changes the gems afterwards to get a mismatch.
            s.refreshMixData();
        });
        MainMenu* menu = openMenu();
        tap(menu->getButton(MainMenu::NewGame));
        for (int i = 0; i < 3; ++i) menu->clickYes();
        frames(35);
        const PlayerState after = stored();
        EXPECT_EQ(after.rs_Gold, c.goldAfter);
        EXPECT_EQ(after.rs_Gem, c.gemsAfter);
        EXPECT_EQ(after.languageType, 1);
        EXPECT_EQ(after.compensationVer[2], 9);
        // Neither the saved 1 nor the 3 of a fresh screen, so this value comes from the new game
        // itself and shows that its save was really loaded.
        EXPECT_EQ(after.curBtType, 2);
        EXPECT_EQ(after.isBGMOn, 1);
        EXPECT_EQ(after.isEffOn, 1);
        EXPECT_EQ(after.amt_Match_Mine_Win, 0);
        EXPECT_EQ(after.bestRecord_Party, 0);
        EXPECT_EQ(after.myStageArray_A_MEM.at(1)->prog, 0);
        EXPECT_EQ(after.myCardArray_MEM.size(), 2u);
        EXPECT_FALSE(after.isCheatDetected);
    }
}

// Leaves marks of old progress, an added card and match counts of 4, which a new game must clear
// and a failed one must keep.
void storeProgress() {
    PlayerState s;
    s.resetToFresh(false);
    s.curBtType = 1;
    s.amt_Match_Mine = s.amt_Match_Mine_Win = 4;
    s.addToMyCardArray_SumIconDataByKind(9);
    SaveStore::saveGameData(s);
}

// Without the prologue the menu stays, holding the new game it stored, so that its next
// save does not bring the old progress back.
TEST_F(NewGameTest, WithoutThePrologueTheMenuHoldsTheStoredNewGame) {
    storeProgress();
    RecordedScenes::missing = true;
    MainMenu* menu = openMenu();
    eng::Scene* menuScene = director()->getRunningScene();
    tap(menu->getButton(MainMenu::NewGame));
    for (int i = 0; i < 3; ++i) menu->clickYes();
    frames(35);
    // The factory records its call before it returns null, so the request shows here although no
    // scene opens.
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"EventLayer"});
    EXPECT_EQ(director()->getRunningScene(), menuScene);
    // Comparing the serialized bytes covers every saved field at once, not just those checked
    // below.
    EXPECT_EQ(bytesOf(*menu), SaveStore::storedBlob());
    EXPECT_EQ(menu->curBtType, 2);
    EXPECT_TRUE(menu->getButton(MainMenu::Duel)->isVisible());  // the new game's button set
    EXPECT_FALSE(menu->getButton(MainMenu::LoadGame)->isVisible());
    // The third Yes raised this flag. With no scene to go to it must drop again, and the step
    // returns to 0 so that another try begins at the first question.
    EXPECT_FALSE(menu->isEngageNextScene);
    EXPECT_EQ(menu->getNewGameConfirmStep(), 0);

    ASSERT_TRUE(menu->saveGameData_To_MEM());  // as an options toggle saves
    const PlayerState after = stored();
    EXPECT_EQ(after.myCardArray_MEM.size(), 2u);
    EXPECT_EQ(after.amt_Match_Mine_Win, 0);
}

// A new game that could not be stored goes nowhere and leaves the menu's state alone.
TEST_F(NewGameTest, UnstoredNewGameKeepsTheMenuWhereItWas) {
    storeProgress();
    MainMenu* menu = openMenu();
    eng::Scene* menuScene = director()->getRunningScene();
    const std::vector<uint8_t> before = bytesOf(*menu);
    // This has to wait until the menu has loaded its state. The plain file then takes the folder's
    // path, so the folder cannot simply be created again.
    std::filesystem::remove_all(folder.path());
    TempFolder::write(folder.path(), "not a folder");  // the store can no longer be written
    tap(menu->getButton(MainMenu::NewGame));
    for (int i = 0; i < 3; ++i) menu->clickYes();
    frames(35);
    EXPECT_EQ(logLines("the new game was not stored; the menu stays"), 1u);
    // Unlike the missing prologue, which is still requested, a failed store stops the sequence
    // before any factory is called.
    EXPECT_TRUE(RecordedScenes::calls.empty());
    EXPECT_EQ(director()->getRunningScene(), menuScene);
    EXPECT_EQ(bytesOf(*menu), before);
    EXPECT_FALSE(menu->isEngageNextScene);
    EXPECT_EQ(menu->getNewGameConfirmStep(), 0);
    EXPECT_TRUE(menu->getButton(MainMenu::LoadGame)->isVisible());
}

TEST_F(NewGameTest, QuestionsInKoreanAndJapanese) {
    for (auto [lang, last] : {std::pair{1, "마지막 확인입니다. \n세이브 데이터 삭제에 동의하십니까?"},
                              std::pair{2, "最後の確認です。\nセーブデータ削除に同意しますか?"}}) {
        // Each pass stores its language before opening a new menu, and stops at the third
        // question, so no scene change is pending when the next pass begins.
        storeSave([&](PlayerState& s) {
            s.curBtType = 1;
            s.languageType = lang;
        });
        MainMenu* menu = openMenu();
        tap(menu->getButton(MainMenu::NewGame));
        menu->clickYes();
        menu->clickYes();
        EXPECT_EQ(menu->getAlarmLabel()->getString(), last);
    }
}

TEST_F(NewGameTest, LoadSavesAndOpensTheRegionMap) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    MainMenu* menu = openMenu();
    // Changed only in the menu's memory; finding 1234 in the store at the end proves that loading
    // saves the menu's state first.
    menu->rs_Gold = 1234;
    tap(menu->getButton(MainMenu::LoadGame));
    EXPECT_FALSE(menu->getButton(MainMenu::NewGame)->isVisible());
    frames(35);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"StageSelectLayer"});
    EXPECT_EQ(stored().rs_Gold, 1234);
}

}  // namespace
