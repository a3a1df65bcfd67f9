#pragma once

#include "state/screens/SaveLayer.h"

namespace eng {
class Scene;
}

// The title screen after the logo splash: loads the save, shows the backdrop, version and
// title skeleton with the title music; a touch opens the main menu, the back key asks
// whether to quit (a second back key quits at once).
class Title final : public SaveLayer {
public:
    static eng::Scene* createScene();
    static Title* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void clickPopupYes(eng::Ref* sender) override;
    void clickPopupNo(eng::Ref* sender) override;

    bool isExitPopupOn() const { return exitPopupOn_; }

    static constexpr const char* kMusic = "Sound/bgm_title.mp3";

private:
    void addVersionLabel();
    void addMakerNotice();
    void addTitleSkeleton();
    void startTitleMusic();

    bool exitPopupOn_ = false;
};
