// The prologue: creation, the steps of the script, the taps and the way on to the region map.
#include "campaign/EventLayer.h"

#include <cmath>

#include "app/DialogWindow.h"
#include "campaign/StageSelectLayer.h"
#include "content/prologue/PrologueScript.h"
#include "engine/Actions.h"
#include "engine/BlendFunc.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/SkeletonNode.h"

eng::Scene* EventLayer::createScene() { return eng::sceneWith<EventLayer>(); }

EventLayer* EventLayer::create() { return eng::createAutoreleased<EventLayer>(); }

// The order matters: the first step is shown from here, and it writes to the text window, so the
// window must exist by then. The buttons are also in place before any frame or tap can look at
// them.
bool EventLayer::init() {
    if (!SaveLayer::init()) return false;
    eng::log("EventLayer::init");
    loadGameData_From_MEM();
    talkWindow = DialogWindow::create();
    if (!talkWindow) return false;
    addChild(talkWindow, kZTalk);
    addNextButton();
    addSkipButton();
    runEventScene();
    // Comes after the first step, so that frames its pictures hold already count as used.
    eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    return true;
}

// Starts hidden. Its visibility doubles as state: while it shows, the current text is complete and
// a tap moves on to the next step.
void EventLayer::addNextButton() {
    const float s = getScreenScale();
    nextBtn = eng::SkeletonNode::create("ObbImg2/UISpn/uisp_05_iconmove.json", "ObbImg2/UISpn/uisp_05_iconmove.atlas",
                                        0.5f * s);
    nextBtn->setAnimation(0, "wait", true);
    nextBtn->setPosition(winSize.width - 80 * s, 50 * s);
    nextBtn->setVisible(false);
    addChild(nextBtn, kZButtons);
}

// The node itself is an empty sprite that carries the picture and the label, so the tap's scaling
// moves both together. The screen scale goes on the picture and the label's sizes, not on the
// node.
void EventLayer::addSkipButton() {
    const float s = getScreenScale();
    skipNode = eng::Sprite::create();
    skipNode->setCascadeOpacityEnabled(true);
    skipNode->setPosition(winSize.width - 80 * s, winSize.height - 80 * s);
    addChild(skipNode, kZButtons);
    eng::Sprite* picture = eng::Sprite::create("UI/Button/bt_skip.png");
    picture->setScale(s);
    skipNode->addChild(picture, 1);
    eng::Label* label = eng::Label::createWithSystemFont("SKIP", "Arial", 28 * s, eng::Size(1600 * s, 80 * s),
                                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    if (label) {
        label->setPosition(4 * s, -60 * s);
        skipNode->addChild(label, 2);
    }
}

void EventLayer::onEnter() {
    SaveLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    // Polls ten times a second for the text having finished on its own.
    schedule(&EventLayer::frameDraw, 0.1f);
    if (isBGMOn) setBGM(kMusic, true);
}

void EventLayer::onExit() {
    unschedule(&EventLayer::frameDraw);
    setTouchEnabled(false);
    SaveLayer::onExit();
}

// --- the script ------------------------------------------------------------------------------------------

void EventLayer::runEventScene() {
    // Once ended, the change to the region map is under way; a second one is never asked for.
    if (isEnded) {
        eng::log("EventLayer::runEventScene : the prologue has ended; the region map is on its way");
        return;
    }
    // Any index outside 0 to kPrologueStepCount - 1 ends the prologue, so the tap after the last
    // step, which raises curStep to kPrologueStepCount, leads to endPrologue.
    if (curStep >= 0 && curStep < kPrologueStepCount) {
        showStep(curStep);
        return;
    }
    endPrologue();
}

// A step names only what changes: a field holding its "none" or "keep" value leaves the
// background, face or window preset of earlier steps as it is. The face is put up before one side
// is lit, and the preset is set before the text is run in the window.
void EventLayer::showStep(int32_t index) {
    const PrologueStep& step = prologueStep(index);
    if (step.background != kNoBackground) runBgCut(static_cast<BGType>(step.background));
    if (step.cut.side != CutSide::None) runFaceCut(step.cut.side == CutSide::Left, static_cast<UnitKind>(step.cut.kind));
    if (step.preset != kKeepPreset) talkWindow->setEnv(step.preset);
    if (step.lit != CutSide::None) activeFaceCut(step.lit == CutSide::Left);
    curTalk = step.text.in(getLanguageType());
    talkWindow->runTxt(curTalk);
}

void EventLayer::endPrologue() {
    // Set before anything else, because a tap on the skip button is still accepted after the end
    // and would call runEventScene again after its delay; the flag turns that call away.
    isEnded = true;
    curTalk.clear();
    talkWindow->runDisappear();
    eng::AudioEngine* audio = getAudioEngine();
    if (isBGMOn && audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
    eng::Scene* map = StageSelectLayer::createScene();
    if (!map) {
        eng::log("EventLayer::endPrologue : the region map cannot be made");
        return;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, map, eng::Color3B::BLACK));
}

void EventLayer::runBgCut(BGType zone) { drawBG(zone, BGTimeNone); }

void EventLayer::frameDraw(float) {
    if (talkWindow->isAllShown() && !nextBtn->isVisible()) nextBtn->setVisible(true);
}

// --- taps --------------------------------------------------------------------------------------------------

// Never claimed.
bool EventLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // After a skip every further tap is ignored, so the delayed call is queued only once and
    // curStep keeps the value set below.
    if (isSkipped) return false;
    if (skipNode->isVisible() && isTouch_Spr(skipNode, touch)) {
        isSkipped = true;
        curStep = kSkippedStep;
        // The step changes at once but is acted on only after kSkipDelay, which leaves the old
        // text on screen while the button reacts.
        getActionRunner()->runAction(eng::Sequence::create(
            eng::DelayTime::create(kSkipDelay), eng::CallFunc::create([this] { runEventScene(); }), nullptr));
        return false;
    }
    if (isEnded) return false;
    // A tap anywhere counts, not just one on the icon. Hiding the icon first makes the next step
    // wait for its own text: the following tap then takes the other branch, unless frameDraw has
    // shown the icon again by then.
    if (nextBtn->isVisible()) {
        nextBtn->setVisible(false);
        ++curStep;
        runEventScene();
    } else if (talkWindow->showTextOnce()) {
        nextBtn->setVisible(true);
    }
    return false;
}

// Hits a square around the sprite's position, edges included: at a screen scale of 1, 63 points
// off on either axis is a hit and 64 a miss. It compares the touch with the position in the
// parent, so it suits direct children of a layer lying at the origin. A hit also starts the
// button's 0.28-second pulse, so this is not a plain query.
bool EventLayer::isTouch_Spr(eng::Sprite* sprite, const eng::Touch* touch) {
    const float reach = 63 * getScreenScale();
    const eng::Vec2 d = touch->getLocation() - sprite->getPosition();
    if (std::abs(d.x) > reach || std::abs(d.y) > reach) return false;
    sprite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    sprite->runAction(
        eng::Sequence::create(eng::ScaleBy::create(0.112f, 1.2f), eng::ScaleBy::create(0.168f, 0.8f), nullptr));
    return true;
}
