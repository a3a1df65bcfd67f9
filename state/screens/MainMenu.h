#pragma once

#include <cstdint>

#include "engine/RefVector.h"
#include "state/screens/MainMenuCloud.h"
#include "state/screens/SaveLayer.h"

class HelpLayer;
class SpineButton;
class VerNotiLayer;

namespace eng {
class Label;
class Menu;
class Scene;
class Sprite;
}  // namespace eng

// The hub between the title and every mode: one of three button sets by curBtType (campaign,
// duel, party), the gem counter, the new-game confirmation, the options overlay and the
// new-heroes notice. Every button leads on after a 0.56 s fade-out.
class MainMenu final : public SaveLayer {
public:
    // The twelve buttons, in the order they are made and join the language button list.
    enum Button : int {
        NewGame, LoadGame, VsBattle, Infinite, Duel, UnitDic, Option, DogFood1, DogFood2, DogFood3, DogFood4, Shop,
        kButtonCount
    };

    static eng::Scene* createScene();
    static MainMenu* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Shows the button set of curBtType.
    void refreshMenu() override;
    // Called by the cash shop to close itself: the menu fades back in and pops it.
    void closeShopScene(eng::Scene* shop) override;
    // Starts or stops the menu music by isBGMOn.
    void refreshSound();
    // The options overlay's cloud button.
    bool callCloudSaveUI();
    void removeHelpLayer();
    void removeVerNotiLayer();

    // --- the new-game confirmation and the notice window ---------------------------------------------
    void toNewGame();
    void clickYes();
    void clickNo();
    int32_t getNewGameConfirmStep() const { return newGameConfirmStep; }

    SpineButton* getButton(Button b) const { return buttons_[b]; }
    HelpLayer* getHelpLayer() const { return helpLayer_; }
    VerNotiLayer* getVerNotiLayer() const { return verNotiLayer_; }
    const eng::RefVector<eng::Node>& getNewUnitArr() const { return newUnitArr; }
    eng::Label* getAlarmLabel() const { return alarmLabel_; }
    eng::Menu* getYesNoMenu() const { return yesNoMenu_; }
    bool isHelpLayerOn() const { return isHelpOn; }
    bool isVerNotiLayerOn() const { return isVerNotiOn; }
    bool isBackingToTitle() const { return isBackToTitle; }

    // What the cloud save's link reaches.
    void workTurn_Clouding();
    void view_CloudLoadFailed();

    static constexpr const char* kMusic = "Sound/bgm_title.mp3";
    static constexpr const char* kSound = "Sound/eff_set2.mp3";

protected:
    MainMenu();
    ~MainMenu() override;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);

private:
    void addButtons();
    void pressButton(Button b);
    // The menu is leaving: cloud requests are refused, and touches and the back key do nothing.
    void startLeaving();
    // First half of a scene change: busy flag, music, sound, fade-out; `second` runs 0.56 s later.
    void leaveAfterFade(bool stopMusicWhenOn, bool sound, void (MainMenu::*second)());
    // Replaces the running scene with a 1 s fade; no scene (not built yet, or not made) leaves the menu as it was.
    void goTo(eng::Scene* next);
    void stayAfterMissingScene();
    // Back to the menu's buttons and music after a scene change that did not happen.
    void stay();
    void playSound();
    void stopMusicWhenPlaying();

    void toLoadGame();
    void toVSBattle();
    void callUnitDic();
    void callInfinite();
    void callDuel();
    void callDogFood(int players);
    void openShopScene();
    void openHelpLayer();
    void startLoadGame();
    void startVSBattle();
    void callUnitDic_Core();
    void callInfinite_Core();
    void callDuel_Core();
    void callDogFood_Core();
    void openShopScene_Core();
    void checkVerNoti();

    void initAlarm();
    void createLabel();
    void setAlarmTxt_Lang();
    void viewOn_Alarm();
    void viewOff_Alarm();
    void viewOff_Menu();
    void viewOn_Menu();
    void startNewGame();
    void showGameSceneWithNewGame(bool isNew);

    MainMenuCloud cloud_{*this};
    eng::Sprite* alarmBG_ = nullptr;
    eng::Sprite* noticeTitle_ = nullptr;
    eng::Label* alarmLabel_ = nullptr;
    eng::Menu* yesNoMenu_ = nullptr;
    eng::RefVector<eng::Node> newUnitArr;
    VerNotiLayer* verNotiLayer_ = nullptr;
    HelpLayer* helpLayer_ = nullptr;
    SpineButton* buttons_[kButtonCount] = {};
    int32_t newGameConfirmStep = 0;
    bool isBackToTitle = false;
    int dogFoodPlayers_ = 0;  // players of the party game being started
};
