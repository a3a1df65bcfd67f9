#pragma once

#include <cstdint>

#include "engine/RefVector.h"
#include "campaign/StageSprite.h"
#include "state/screens/SaveLayer.h"

class DialogWindow;
class SpineButton;
class StageConfirmLayer;

namespace eng {
class Menu;
class Scene;
class SkeletonNode;
class Sprite;
}  // namespace eng

// How a region change slides: 0 none (the new map at the centre at once), 1 to the next
// region (the old map leaves to the left), 2 to the previous one (the mirror).
enum DirectionType : int32_t { DirectionNone = 0, DirectionNext = 1, DirectionPrevious = 2 };

// The region map, hub of the campaign: one region at a time with its ten stage cards on the
// region's map skeleton, the chapter title and music, arrows and drags to the neighbouring
// regions (a ring), locks on locked regions, and the stage confirmation popup 1.4 s after a
// tap on an open stage. It leaves to the main menu (back) or to the battle-ready screen (the
// popup's go button).
class StageSelectLayer final : public SaveLayer {
public:
    static constexpr float kPopupDelay = 1.4f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kZCard = 4;

    static eng::Scene* createScene();
    static StageSelectLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // --- region changes ----------------------------------------------------------------------------
    void moveRegion(bool next);
    void refreshMapSprite(DirectionType direction);
    void refreshStageSprite(DirectionType direction);
    // The card's place in the map's own space: the bone of the slot "no_%02d"; (0, 0) without it.
    eng::Vec2 getPosWithStageNo(int32_t stageNo) const;
    void refreshTitle();
    void refreshLockImg();
    void finishRegionScroll();

    // --- stages and the popup --------------------------------------------------------------------------
    // True when the touch lies on an open card (within 80 x 88 points, scaled, of its centre).
    bool isTouch_StageSpr(const StageSprite* card, const eng::Touch* touch) const;
    void addStageConfirmLayer(StageSprite* card);
    // The popup's exit and back key: the popup goes at once and the map is idle again.
    void removeConfirmLayer();
    // The popup's go button: save as a lane battle and leave for the battle-ready screen.
    void goToBattleReady();
    void changeSceneToBattleReady();
    // Back key and exit button: to the main menu.
    void backScene();

    // --- hints, banner and rating -------------------------------------------------------------------
    void showTutorial();
    void showTutorial_NewStart();
    void showNewMapOpen();
    bool isSetReviewRequest();

    // --- fixed layout --------------------------------------------------------------------------------
    void addBg();
    void createMainMenu();
    void addSpnBtn();

    // --- what tests and the popup read -----------------------------------------------------------------
    const eng::RefVector<StageSprite>& getStageSprArr() const { return stageSprArr; }
    eng::SkeletonNode* getMapSpn() const { return mapSpn; }
    DialogWindow* getTitleDial() const { return titleDial; }
    SpineButton* getArrow(bool next) const { return next ? arrowBtn_R : arrowBtn_L; }
    eng::Sprite* getLockImg(bool next) const { return next ? lockImg_R : lockImg_L; }
    eng::Menu* getExitMenu() const { return exitMenu; }
    StageConfirmLayer* getConfirmLayer() const { return confirmLayer; }
    bool isStageChosenNow() const { return isStageChosen; }
    bool isRegionScrollingNow() const { return isRegionScrolling; }

    static constexpr const char* kBackground = "ObbImg/Map/stage_bg.jpg";
    static constexpr const char* kTapSound = "Sound/eff_expup.mp3";
    static constexpr const char* kBackSound = "Sound/eff_cancel2.mp3";
    static constexpr const char* kReviewSound = "Sound/eff_set2.mp3";
    static constexpr const char* kBannerSound = "Sound/victory_01.m4a";

protected:
    StageSelectLayer() = default;
    ~StageSelectLayer() override = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);

private:
    // The map is built and idle enough to take a new touch.
    bool isTakingTouches() const;
    // Every open card under the touch takes its pressed look.
    void pressCardsUnder(const eng::Touch* touch);
    void chooseStage(StageSprite* card);
    // The battle-ready screen could not be made: back to the idle map.
    void stayAfterMissingScene();
    // Builds the map skeleton of the shown region.
    eng::SkeletonNode* makeMapSkeleton() const;
    void slideOutOldMap(DirectionType direction);

    bool isStageChosen = false;
    eng::RefVector<StageSprite> stageSprArr;
    // Children of the screen (the node tree owns them).
    eng::Menu* exitMenu = nullptr;
    eng::SkeletonNode* mapSpn = nullptr;
    DialogWindow* titleDial = nullptr;
    SpineButton* arrowBtn_L = nullptr;
    SpineButton* arrowBtn_R = nullptr;
    eng::Sprite* lockImg_L = nullptr;
    eng::Sprite* lockImg_R = nullptr;
    bool isRegionScrolling = false;
    StageConfirmLayer* confirmLayer = nullptr;  // a child while open
};
