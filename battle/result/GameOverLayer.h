#pragma once

#include <cstdint>

#include "engine/Color3B.h"
#include "state/screens/SaveLayer.h"

class GameOverScene;
class SpineButton;

namespace eng {
class LabelAtlas;
class Sprite;
}  // namespace eng

// The game-over screen: the title fades in over a tinted map backdrop with the defeat sound
// (or, after an infinite run, the dungeon music and the best and last survival times with a
// new-record badge); 3.2 s after it comes on stage the menu button appears, whose touch
// returns to the main menu with a 1 s fade. Every other touch is swallowed.
class GameOverLayer final : public SaveLayer {
public:
    static constexpr int kZRecordPanel = 1709;
    static constexpr int kZRecordDigits = 1710;
    static constexpr int kZRecordBadge = 1711;
    static constexpr int kZMenuButton = 5;
    static constexpr const char* kDefeatSound = "Sound/eff_herodead.mp3";
    static constexpr const char* kInfiniteMusic = "Sound/bgm_dungeon.mp3";

    // Null when the screen cannot be made.
    static GameOverLayer* create(GameOverScene* scene, bool isInfinite);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // Steps of the title's timeline.
    void playGameOverSound();
    void addInfiniteRecord();
    void createGameOverMenu();
    // The menu button's answer: the button goes, the main menu replaces the scene.
    void returnToMainMenu();
    // Digits of the record panel in a colour, right-aligned on their point.
    eng::LabelAtlas* getLabel(const eng::Color3B& colour, int32_t value, bool twoDigits) const;

    bool isInfiniteMode() const { return isInfinite_; }
    GameOverScene* getScene() const { return scene_; }
    eng::Sprite* getTitle() const { return title_; }
    eng::Sprite* getBackground() const { return background_; }
    eng::Node* getSkeleton() const { return skeleton_; }
    eng::Sprite* getRecordBadge() const { return recordBadge_; }
    // Null until the timeline makes it.
    SpineButton* getMenuButton() const { return menuButton_; }

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    GameOverLayer() = default;
    ~GameOverLayer() override = default;
    bool init(GameOverScene* scene, bool isInfinite);
    void addTitle();
    void addBackdrop();
    // One row of the record panel: hours, minutes and seconds of `seconds` from `origin`.
    void addRecordRow(int32_t seconds, eng::Vec2 origin, const eng::Color3B (&colours)[3]);

    bool isInfinite_ = false;
    GameOverScene* scene_ = nullptr;  // the scene holding this screen; not owned
    // Children of the screen.
    eng::Sprite* title_ = nullptr;
    eng::Sprite* background_ = nullptr;
    eng::Node* skeleton_ = nullptr;
    eng::Sprite* recordBadge_ = nullptr;
    SpineButton* menuButton_ = nullptr;
};
