/*
 * Builds a full-screen black cover with a red notice and an exit button on top. init measures the
 * visible area first, because the three builders that follow read the stored size, scale and width
 * flag. Touch and key handlers then hold input back from the screen beneath, while the button
 * leads through gameExit to GameSharing::ExitGame.
 */
#include "state/screens/CheatWarnLayer.h"

#include "app/DialogWindow.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/input/Event.h"
#include "state/services/GameSharing.h"

CheatWarnLayer* CheatWarnLayer::create() { return eng::createAutoreleased<CheatWarnLayer>(); }

bool CheatWarnLayer::init() {
    if (!eng::Layer::init()) return false;
    visibleSize_ = eng::Director::getInstance()->getVisibleSize();
    // Offsets are given for a 1920-wide screen: at a visible width of 960 the scale is 0.5, so the
    // button's 100 becomes 50.
    scale_ = visibleSize_.width / 1920.0f;
    wide_ = visibleSize_.width >= 1280.0f;
    addCover();
    addNotice();
    addExitButton();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    setKeyboardEnabled(true);
    return true;
}

void CheatWarnLayer::addCover() {
    eng::Sprite* cover = eng::Sprite::create();
    cover->setTextureRect(eng::Rect(0, 0, visibleSize_.width, visibleSize_.height));
    cover->setColor(eng::Color3B::BLACK);
    cover->setAnchorPoint(eng::Vec2::ZERO);
    cover->setPosition(eng::Vec2::ZERO);
    addChild(cover, 0);
}

void CheatWarnLayer::addNotice() {
    DialogWindow* notice = DialogWindow::create();
    // Without a notice the cover and the exit button are still built, so the player can leave.
    if (!notice) return;
    notice->setEnv(13);
    notice->setAlignment(AlignCentre);
    notice->setTextColor(eng::Color3B(255, 0, 0));
    notice->setTextOrigin(eng::Vec2(visibleSize_.width / 2, visibleSize_.height / 2 + 40 * scale_));
    addChild(notice, 1);
    notice->runTxt(kNotice);
}

void CheatWarnLayer::addExitButton() {
    const char* normal = wide_ ? "UI/Button/bt_exit_n-ipadhd.png" : "UI/Button/bt_exit_n-hd.png";
    const char* pressed = wide_ ? "UI/Button/bt_exit_a-ipadhd.png" : "UI/Button/bt_exit_a-hd.png";
    exitButton_ = eng::MenuItemImage::create(normal, pressed, [this](eng::Ref*) { gameExit(); });
    // The -hd images are drawn at twice the scale: at width 960 that is 2 * 0.5 = 1.
    exitButton_->setScale(wide_ ? scale_ : 2 * scale_);
    exitButton_->setPosition(visibleSize_.width / 2, visibleSize_.height / 2 - 100 * scale_);
    eng::Menu* menu = eng::Menu::create(exitButton_, nullptr);
    menu->setPosition(eng::Vec2::ZERO);
    addChild(menu, 2);
}

void CheatWarnLayer::gameExit() {
    eng::log("CheatWarnLayer::gameExit");
    GameSharing::ExitGame();
}

// Returning true claims the touch, which swallowing then keeps from the layers below.
bool CheatWarnLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void CheatWarnLayer::onKeyPressed(eng::KeyCode, eng::Event* event) { event->stopPropagation(); }

void CheatWarnLayer::onKeyReleased(eng::KeyCode, eng::Event* event) { event->stopPropagation(); }
