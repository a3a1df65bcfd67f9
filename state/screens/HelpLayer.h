#pragma once

#include "app/BaseLayer.h"

class DialogWindow;
class MainMenu;
class SpineButton;

namespace eng {
class Menu;
}

// The options overlay over the main menu: music and sound switches, the English / Korean
// switch, the cloud save and an element hint. Every change goes into the menu's player
// state and is saved through it at once.
class HelpLayer final : public BaseLayer {
public:
    // The menu adds the overlay at z 8; null when it cannot be made.
    static HelpLayer* createWith(MainMenu* owner);

    bool init(MainMenu* owner);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Closes the overlay through its owner (exit button, back key).
    void backScene();

    SpineButton* getMusicSwitch() const { return musicSwitch_; }
    SpineButton* getEffectSwitch() const { return effectSwitch_; }
    SpineButton* getLanguageButton() const { return langButton_; }
    eng::Menu* getCloudMenu() const { return cloudMenu_; }
    eng::Menu* getExitMenu() const { return exitMenu_; }
    DialogWindow* getTitleText() const { return titleText_; }
    DialogWindow* getMusicLabel() const { return musicLabel_; }
    DialogWindow* getEffectLabel() const { return effectLabel_; }
    DialogWindow* getLanguageLabel() const { return langLabel_; }
    DialogWindow* getElementLine() const { return elementLine_; }
    DialogWindow* getTipText() const { return tipText_; }

protected:
    HelpLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);

private:
    DialogWindow* addLabel(eng::Vec2 origin, int fontSize, CoType colour);
    void addExitButton();
    float rowStep() const;  // between the switch column's rows, unscaled
    void addSwitches();
    void addCloudButton();
    void showSwitches();
    void writeTexts();
    void writeElementLine();

    MainMenu* owner_ = nullptr;  // outlives the overlay
    DialogWindow* titleText_ = nullptr;
    DialogWindow* musicLabel_ = nullptr;
    DialogWindow* effectLabel_ = nullptr;
    DialogWindow* langLabel_ = nullptr;
    SpineButton* musicSwitch_ = nullptr;
    SpineButton* effectSwitch_ = nullptr;
    SpineButton* langButton_ = nullptr;
    eng::Menu* exitMenu_ = nullptr;
    eng::Menu* cloudMenu_ = nullptr;
    DialogWindow* elementLine_ = nullptr;
    DialogWindow* tipText_ = nullptr;
};
