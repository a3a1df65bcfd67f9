#pragma once

#include <vector>

#include "app/BaseLayer.h"
#include "campaign/StageEnemyIcon.h"
#include "engine/RefVector.h"

class DialogWindow;
class StageSelectLayer;
class StageSprite;

namespace eng {
class Menu;
}

// The stage confirmation popup over the region map: the chosen stage's title and story, the
// caption "Enemies List" with one icon per enemy group that takes part, an exit button (back
// to the map) and a go button (on to the battle-ready screen). The map that opened it owns it
// and does the closing and the scene change; the first exit or go closes it for good.
class StageConfirmLayer final : public BaseLayer {
public:
    static constexpr int kMaxIcons = 4;

    // Null without an owner. Without a card the popup shows no texts and no icons.
    static StageConfirmLayer* createWith(StageSelectLayer* owner, StageSprite* card);

    void onEnter() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Exit button and back key: the owner closes the popup.
    void backScene();
    // Go button: the owner leaves for the battle-ready screen.
    void goToBattleReadyScene();
    // Texts and enemy icons from the card; runs when the popup comes on stage.
    void refreshStageData();
    void addBG();
    void addUI();

    // The caption over the enemy icons in a language.
    static const char* enemyCaption(LangType lang);

    bool isClosing = false;

    DialogWindow* getTitleDial() const { return titleDial; }
    DialogWindow* getStoryDial() const { return storyDial; }
    DialogWindow* getEnemyTitleDial() const { return enemyTitleDial; }
    const eng::RefVector<StageEnemyIcon>& getEnemyIcons() const { return enemyIconArr; }
    eng::Menu* getButtonMenu() const { return btnMenu; }
    // The exit (0) and go (1) buttons' places on the screen.
    eng::Vec2 getButtonPosition(int button) const;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    StageConfirmLayer() = default;
    ~StageConfirmLayer() override = default;
    bool init(StageSelectLayer* owner, StageSprite* card);

    StageSelectLayer* ownerLayer = nullptr;  // not owned: the map owns the popup
    StageSprite* stageSpr = nullptr;          // not owned: a card on the map
    // Children (the node tree owns them).
    DialogWindow* titleDial = nullptr;
    DialogWindow* storyDial = nullptr;
    DialogWindow* enemyTitleDial = nullptr;
    eng::RefVector<StageEnemyIcon> enemyIconArr;
    eng::Menu* btnMenu = nullptr;
    std::vector<eng::Vec2> buttonPositions_;
};
