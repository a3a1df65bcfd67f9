// The region map: creation, fixed layout, stage entry and exit, and the way back to the menu.
#include "campaign/StageSelectLayer.h"

#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "campaign/RegionMapRules.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/screens/MainMenu.h"

namespace {

constexpr SpnBtnType kLeftArrowKind = 2;
constexpr SpnBtnType kRightArrowKind = 4;
constexpr const char* kGear = "ObbImg2/Map/gear";
constexpr const char* kLockPicture = "UI/Stage/lockimg.png";

}  // namespace

eng::Scene* StageSelectLayer::createScene() { return eng::sceneWith<StageSelectLayer>(); }

StageSelectLayer* StageSelectLayer::create() { return eng::createAutoreleased<StageSelectLayer>(); }

bool StageSelectLayer::init() {
    if (!SaveLayer::init()) return false;
    eng::log("StageSelectLayer::init");
    // One place for each of a region's ten stage cards.
    stageSprArr.reserve(10);
    loadGameData();
    // Returns true with nothing built, so the screen still exists but its map, title, arrows and
    // menu pointers stay null. Code that can run in this state has to allow for that.
    if (endsSetUpUnderCheatWarning()) return true;
    // The screen itself is the player state, hence *this. The repair must follow loadGameData,
    // which supplies the records, and come before the map is built from them; its changes stay in
    // memory until a later save.
    RegionMapRules::repairRegionNineOpening(*this);
    // The current stage names a record the map can show; anything else falls back to 0-0.
    RegionMapRules::currentStageRecord(*this);
    addBg();
    createMainMenu();
    addSpnBtn();
    // The title window, arrows and locks are already in place when the first map is built.
    // DirectionNone puts that map at the centre without a slide.
    refreshMapSprite(DirectionNone);
    showTutorial();
    turnOnBackKey();
    eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    return true;
}

void StageSelectLayer::onEnter() {
    SaveLayer::onEnter();
    // Touches are taken only while the screen is on stage; onExit turns them off again before the
    // base class leaves.
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void StageSelectLayer::onExit() {
    setTouchEnabled(false);
    SaveLayer::onExit();
}

// --- fixed layout ---------------------------------------------------------------------------------------

void StageSelectLayer::addBg() {
    const float s = getScreenScale();
    eng::Sprite* background = eng::Sprite::create(kBackground);
    background->setPosition(getMetrics().centre());
    background->setScale(2 * s);
    addChild(background, 0);

    // A std::string, so that the file endings can be appended with + below.
    const std::string gear = kGear;
    const struct {
        const char* animation;
        float x;
    } gears[] = {{"LD_wait", 0}, {"RD_wait", winSize.width}};
    // Both gears come from the same skeleton files and differ only in the looping animation and
    // the bottom corner they stand in.
    for (const auto& g : gears) {
        eng::SkeletonNode* skeleton = eng::SkeletonNode::create(gear + ".json", gear + ".atlas", s);
        skeleton->setAnimation(0, g.animation, true);
        skeleton->setPosition(g.x, 0);
        addChild(skeleton, 2);
    }

    titleDial = DialogWindow::create();
    if (titleDial) addChild(titleDial, 6);
}

void StageSelectLayer::createMainMenu() {
    // Only the menu is kept from the returned result. The button shares backScene with the back
    // key, so the same refusals apply to both.
    exitMenu = addTopRightButton("UI/Button/bt_exit", [this](eng::Ref*) { backScene(); },
                                 "StageSelectLayer::createMainMenu - 나가기 버튼 그림이 없음", 5)
                   .menu;
}

void StageSelectLayer::addSpnBtn() {
    const float s = getScreenScale();
    arrowBtn_L = SpineButton::create(kLeftArrowKind, getLanguageType());
    arrowBtn_R = SpineButton::create(kRightArrowKind, getLanguageType());
    const struct {
        SpineButton* button;
        // A reference to the member pointer: assigning a.lock in the loop fills lockImg_L or
        // lockImg_R, even though the table entry is const.
        eng::Sprite*& lock;
        // The anchor puts each arrow's outer edge on its position: at W = 1920 and s = 1 the left
        // arrow starts at 90 and the right one ends at 1830.
        eng::Vec2 anchor;
        eng::Vec2 position;
    } arrows[] = {
        {arrowBtn_L, lockImg_L, eng::Vec2(0, 0.5f), eng::Vec2(90 * s, winSize.height / 2)},
        {arrowBtn_R, lockImg_R, eng::Vec2(1, 0.5f), eng::Vec2(winSize.width - 90 * s, winSize.height / 2)},
    };
    for (const auto& a : arrows) {
        // A missing arrow is skipped, but its lock is still made, so both lock pointers are set
        // after this loop.
        if (a.button) {
            a.button->setAnchorPoint(a.anchor);
            a.button->setPosition(a.position);
            addChild(a.button, 5);
        }
        a.lock = eng::Sprite::create(kLockPicture);
        a.lock->setScale(s);
        a.lock->setPosition(a.position);
        // One order above the arrow, so the lock covers it.
        addChild(a.lock, 6);
    }
}

// --- back to the main menu -----------------------------------------------------------------------------

void StageSelectLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) backScene();
}

// Refused while the popup is open or pending and while the screen is already leaving.
void StageSelectLayer::backScene() {
    // The popup listens to the back key as well, so with it open a press that reaches the map is
    // dropped here. isStageChosen covers the 1.4 s between the tap and the popup.
    if (confirmLayer || isStageChosen || isEngageNextScene) {
        eng::log("StageSelectLayer::backScene : ignored (popup %d, chosen %d, leaving %d)", confirmLayer ? 1 : 0,
                 isStageChosen ? 1 : 0, isEngageNextScene);
        return;
    }
    if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    if (isEffOn) getAudioEngine()->playEffect(kBackSound);
    // The menu loads what this screen saves.
    saveGameData_To_MEM();
    eng::Scene* menu = MainMenu::createScene();
    // Tested before the leaving flag is set, so after a failure the screen does not count as
    // leaving and back can be tried again.
    if (!menu) {
        eng::log("StageSelectLayer::backScene : the main menu cannot be made; staying");
        return;
    }
    // Set before the one-second fade, during which a second press could otherwise save again and
    // start another scene change.
    isEngageNextScene = 1;
    beginSceneChange();
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, menu, eng::Color3B::BLACK));
}
