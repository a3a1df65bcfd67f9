/*
 * Runs the title screen from the loading of the save to the change to the main menu. init loads
 * the save before it adds a picture, because the outcome decides whether the screen is built at
 * all. After that the screen only waits: a touch that nothing blocks replaces the scene, and the
 * back key opens the exit popup. The flag exitPopupOn_ ties the key handler to the popup's two
 * buttons, so each of them knows whether the exit question is the one being answered.
 */
#include "state/screens/Title.h"

#include <cstdio>

#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/BuildVersion.h"
#include "state/services/GameCenterReports.h"
#include "state/services/GameSharing.h"
#include "state/screens/MainMenu.h"

namespace {

// The exit question of the back key, by LangType; other values give a blank line.
std::string exitQuestion(int32_t lang) {
    switch (static_cast<LangType>(lang)) {
        case LangType::English: return "Are you sure to exit game? (If you touch back key one more time, you can also exit the game.)";
        case LangType::Korean: return "게임을 종료하시겠습니까? (뒤로 가기를 한번 더 눌러도 게임이 종료됩니다.)";
        case LangType::Japanese: return "ゲームを終了しますか？ （バックボタンをもう一度押してもゲームが終了します。）";
        default:
            eng::log("Title::exitQuestion : LangType %d 범위 에러", lang);
            return " ";
    }
}

}  // namespace

eng::Scene* Title::createScene() { return eng::sceneWith<Title>(); }

Title* Title::create() { return eng::createAutoreleased<Title>(); }

bool Title::init() {
    if (!SaveLayer::init()) return false;
    eng::log("Title::init");
    tryToNetworkConnect(getLanguageType());
    GameCenterReports::readyForGameCenter();
    if (isExistSaveFile()) loadGameData();
    // A save that failed the check leaves only the warning over a bare screen.
    if (endsSetUpUnderCheatWarning()) return true;

    addTitleBG(false, false, 255);
    addVersionLabel();
    addMakerNotice();
    addTitleSkeleton();
    startTitleMusic();
    changeAble_BackKey(true);
    // Comes after the sprites and the skeleton are made, so that frames they use are already held
    // and only the leftovers of earlier screens go.
    eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    return true;
}

void Title::addVersionLabel() {
    const float s = getScreenScale();
    // Room for the longest text: "Ver " is 4 characters, three 32-bit numbers take up to 11 each
    // with the sign, and two dots and the end mark make 40 of the 48 bytes.
    char text[48];
    std::snprintf(text, sizeof text, "Ver %d.%d.%d", kBuildVersion[0], kBuildVersion[1], kBuildVersion[2]);
    eng::Sprite* label = AppUtils::getSprFromStr(text, eng::Size(480 * s, 80 * s), eng::TextHAlignment::Right,
                                                 eng::TextVAlignment::Top, "Arial", 40 * s, eng::Color3B(247, 207, 74),
                                                 eng::Color4B(59, 62, 79, 255), static_cast<int>(4 * s));
    // The anchor is the bottom right corner, so a longer version text grows to the left and keeps
    // its distance from the screen edge.
    label->setAnchorPoint(eng::Vec2(1, 0));
    label->setPosition(winSize.width - 256 * s, 16 * s);
    addChild(label, 1710);
}

void Title::addMakerNotice() {
    DialogWindow* notice = DialogWindow::create();
    // The notice is decoration: without it the title goes on, as it does without the skeleton.
    if (!notice) return;
    notice->setEnv(2);
    notice->setAlignment(AlignCentre);
    notice->setTextOrigin(eng::Vec2(winSize.width / 2, 0));
    addChild(notice, 3);
    notice->runTxt("Made by Brimvale");
}

void Title::addTitleSkeleton() {
    const float s = getScreenScale();
    eng::SkeletonNode* skeleton =
        eng::SkeletonNode::create("ObbImg2/UISpn/uisp_00_pak.json", "ObbImg2/UISpn/uisp_00_pak.atlas", s);
    if (!skeleton) {
        eng::log("Title::addTitleSkeleton : the title skeleton cannot be made");
        return;
    }
    skeleton->setAnimation(0, "wait", true);
    skeleton->setPosition(winSize.width * 0.5f + 20 * s, winSize.height * 0.28f);
    addChild(skeleton, 3);
}

// Music already playing (back from the main menu, which plays the same track) runs on.
void Title::startTitleMusic() {
    eng::AudioEngine* audio = getAudioEngine();
    if (audio->isBackgroundMusicPlaying() || !isBGMOn) return;
    audio->preloadBackgroundMusic(kMusic);
    audio->playBackgroundMusic(kMusic, true);
}

void Title::onEnter() {
    SaveLayer::onEnter();
    tryToNetworkConnect(getLanguageType());
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void Title::onExit() {
    // Undoes onEnter in reverse: touches stop before the base class leaves the scene.
    setTouchEnabled(false);
    SaveLayer::onExit();
}

bool Title::onTouchBegan(eng::Touch*, eng::Event*) {
    // While the network check runs, a touch only brings up the short message; returning false
    // leaves the touch unclaimed.
    if (isNetworkCheckRunning()) {
        viewMsg("Wait a second", kZMessage, eng::Vec2(winSize.width / 2, winSize.height / 3), 1.0f, 0.2f, 0.1f);
        return false;
    }
    // The popup's Yes and No take the touch; the cheat warning's only way out is its button.
    if (getPopupDim()->isVisible() || isCheatDetected) return false;
    eng::Scene* menu = MainMenu::createScene();
    // The menu is made before the current scene is given up, so a failure leaves the title working
    // and the next touch tries again.
    if (!menu) {
        eng::log("Title::onTouchBegan : the main menu cannot be made; staying");
        return true;
    }
    eng::Director::getInstance()->replaceScene(menu);
    return true;
}

void Title::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK) return;
    // The flag is still set from the first press, so the second one quits without waiting for an
    // answer.
    if (exitPopupOn_) {
        GameSharing::ExitGame();
        return;
    }
    exitPopupOn_ = true;
    setPopupText(exitQuestion(languageType));
    viewOnPopup();
}

void Title::clickPopupYes(eng::Ref*) {
    // Yes counts only while the exit question is open; a click at another time does nothing.
    if (exitPopupOn_) GameSharing::ExitGame();
}

void Title::clickPopupNo(eng::Ref*) {
    if (!exitPopupOn_) return;
    // Without clearing the flag, the next press of the back key would quit at once instead of
    // asking again.
    exitPopupOn_ = false;
    tryToNetworkConnect(getLanguageType());
    closePopup();
}
