#pragma once

#include "engine/Layer.h"
#include "engine/Size.h"

namespace eng {
class MenuItemImage;
}

// The cover over a screen whose loaded save failed the save-data check: a black screen, a
// red notice and one button that ends the app. It takes every touch and the back key, so
// the screen beneath no longer reacts.
class CheatWarnLayer final : public eng::Layer {
public:
    static constexpr const char* kNotice = "Save data has been corrupted by illegal cheating operation.";

    static CheatWarnLayer* create();
    CheatWarnLayer() = default;
    CheatWarnLayer(const CheatWarnLayer&) = delete;
    CheatWarnLayer& operator=(const CheatWarnLayer&) = delete;
    bool init() override;

    // The exit button's action: ends the app through the host.
    void gameExit();
    eng::MenuItemImage* getExitButton() const { return exitButton_; }

    // Touches outside the button and the back key stop here.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyPressed(eng::KeyCode key, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

private:
    void addCover();
    void addNotice();
    void addExitButton();

    eng::Size visibleSize_;
    float scale_ = 1;
    bool wide_ = false;
    eng::MenuItemImage* exitButton_ = nullptr;  // child of the layer's menu
};
