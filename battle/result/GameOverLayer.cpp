/*
 * Builds the screen shown after a lost battle and drives it from one action sequence on the title.
 * The mode flag picks the pictures, the tint, the sound and whether a survival record is added.
 * The sequence plays the sound, adds the record, fades the title in and lastly makes the menu
 * button, so menuButton_ stays null until then and the touch code has to test it. Pressing the
 * button replaces the scene with the main menu; if that cannot be made, the button comes back.
 */
#include "battle/result/GameOverLayer.h"

#include <cstdio>

#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr SpnBtnType kMenuButtonKind = 35;
constexpr uint8_t kDigitOpacity[3] = {200, 210, 220};  // hours, minutes, seconds
// Indexed by time part like the opacities, so both rows brighten from hours to seconds.
constexpr eng::Color3B kBestColours[3] = {{255, 180, 0}, {255, 210, 0}, {255, 242, 103}};
constexpr eng::Color3B kLastColours[3] = {{204, 204, 204}, {240, 240, 240}, {255, 255, 255}};

}  // namespace

GameOverLayer* GameOverLayer::create(GameOverScene* scene, bool isInfinite) {
    return eng::createAutoreleased<GameOverLayer>(scene, isInfinite);
}

bool GameOverLayer::init(GameOverScene* scene, bool isInfinite) {
    if (!SaveLayer::init()) return false;
    scene_ = scene;
    // Set before addTitle and addBackdrop, which choose their pictures by it.
    isInfinite_ = isInfinite;
    // From here on the game loads its pictures in full colour; nothing sets it back.
    eng::Director::getInstance()->setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
    loadGameData_From_MEM();
    addTitle();
    addBackdrop();
    return true;
}

void GameOverLayer::addTitle() {
    const float s = getScreenScale();
    title_ = eng::Sprite::create(isInfinite_ ? "ObbImg/UI/infbat.png" : "UI/GameOver/gameover_msg.png");
    title_->setScale(s);
    title_->setPosition(winSize.width / 2, winSize.height * 0.75f);
    // Starts transparent for the FadeIn below. The sequence adds up to 0.2 + 1.8 + 1.2 = 3.2 s,
    // and the sound and the record come at 0.2 s, as the fade begins.
    title_->setOpacity(0);
    addChild(title_, 2);
    // The menu button follows 3.2 s after the screen comes on stage.
    title_->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { playGameOverSound(); }),
        eng::CallFunc::create([this] { addInfiniteRecord(); }), eng::FadeIn::create(1.8f),
        eng::DelayTime::create(1.2f), eng::CallFunc::create([this] { createGameOverMenu(); }), nullptr));
}

void GameOverLayer::addBackdrop() {
    const float s = getScreenScale();
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
    background_ = eng::Sprite::create("ObbImg/Map/stage_bg.jpg");
    background_->setPosition(centre);
    background_->setScale(2 * s);
    // Blue after an infinite run, red after a lost stage.
    background_->setColor(isInfinite_ ? eng::Color3B(180, 180, 250) : eng::Color3B(250, 180, 180));
    background_->setOpacity(0);
    addChild(background_, 0);
    background_->runAction(eng::FadeIn::create(0.2f));

    const char* name = isInfinite_ ? "ObbImg2/Map/spn_reg_03" : "ObbImg2/Map/spn_reg_02";
    skeleton_ = eng::SkeletonNode::create(std::string(name) + ".json", std::string(name) + ".atlas", s);
    skeleton_->setPosition(centre);
    skeleton_->setOpacity(0);
    addChild(skeleton_, 1);
    skeleton_->runAction(eng::FadeIn::create(0.2f));
}

void GameOverLayer::playGameOverSound() {
    // The effects setting silences the infinite mode's music too, not just the defeat sound.
    if (!isEffOn) return;
    if (isInfinite_) getAudioEngine()->playBackgroundMusic(kInfiniteMusic, false);
    else getAudioEngine()->playEffect(kDefeatSound);
}

void GameOverLayer::addInfiniteRecord() {
    if (!isInfinite_) {
        eng::log("GameOverLayer::addInfiniteRecord - 무한 모드가 아니므로 기록 없음");
        return;
    }
    const float s = getScreenScale();
    const eng::Vec2 base(winSize.width / 2, winSize.height / 2 - 60 * s);
    eng::Sprite* panel = eng::Sprite::create("ObbImg/UI/infbgwin.png");
    panel->setScale(s);
    panel->setPosition(base);
    addChild(panel, kZRecordPanel);

    // The last row is placed from the best row, so moving one moves both. At scale 1 they sit at
    // (-10, 28) and (62, -88) from the panel's centre.
    const eng::Vec2 bestRow = base + eng::Vec2(-10 * s, 28 * s);
    addRecordRow(bestRecord_Infinite, bestRow, kBestColours);
    addRecordRow(lastRecord_Infinite, bestRow + eng::Vec2(72 * s, -116 * s), kLastColours);

    // This run set the best time or tied it.
    if (bestRecord_Infinite == 0 || bestRecord_Infinite != lastRecord_Infinite) return;
    // Two equal times of 0 get no badge, as the test above leaves first on a best of 0.
    recordBadge_ = eng::Sprite::create("ObbImg/UI/infnew.png");
    recordBadge_->setScale(s);
    recordBadge_->setPosition(base + eng::Vec2(-426 * s, 54 * s));
    addChild(recordBadge_, kZRecordBadge);
    // ScaleTo takes absolute scales, so both ends of the pulse carry the screen scale s.
    recordBadge_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.4f, 1.2f * s), eng::ScaleTo::create(0.6f, s), nullptr)));
}

void GameOverLayer::addRecordRow(int32_t seconds, eng::Vec2 origin, const eng::Color3B (&colours)[3]) {
    // The column step is cut to a whole number: at scale 0.75, 82.5 becomes 82.
    const float d = static_cast<float>(static_cast<int32_t>(110 * getScreenScale()));
    const int32_t hours = seconds / 3600;
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds, drawn as 1, 02 and 05. Hours
    // have no upper limit and no leading zero.
    const int32_t parts[3] = {hours, seconds / 60 - hours * 60, seconds % 60};
    for (int i = 0; i < 3; ++i) {
        eng::LabelAtlas* label = getLabel(colours[i], parts[i], i > 0);
        // A label that fails leaves a gap; the others keep their columns, since positions come
        // from i.
        if (!label) continue;
        label->setPosition(origin + eng::Vec2(static_cast<float>(i) * d, 0));
        label->setOpacity(kDigitOpacity[i]);
        addChild(label, kZRecordDigits);
    }
}

eng::LabelAtlas* GameOverLayer::getLabel(const eng::Color3B& colour, int32_t value, bool twoDigits) const {
    char text[16];
    // The longest 32-bit value takes 11 characters with its sign, so 16 bytes hold it and the
    // terminator.
    std::snprintf(text, sizeof text, twoDigits ? "%02d" : "%d", value);
    eng::LabelAtlas* label = eng::LabelAtlas::create(text, "UI/ImgFont/num_nor_wh-ipadhd.png", 28, 36, '0');
    if (!label) return nullptr;
    label->setColor(colour);
    // Anchored at the lower right corner, so extra hour digits grow to the left, away from the
    // minutes.
    label->setAnchorPoint(eng::Vec2(1, 0));
    label->setScale(getScreenScale());
    return label;
}

void GameOverLayer::createGameOverMenu() {
    menuButton_ = SpineButton::create(kMenuButtonKind, getLanguageType());
    if (!menuButton_) {
        eng::log("GameOverLayer::createGameOverMenu - 메뉴 버튼 생성 실패");
        return;
    }
    menuButton_->setPosition(winSize.width / 2, winSize.height * 0.2f);
    addChild(menuButton_, kZMenuButton);
}

// --- touches ---------------------------------------------------------------------------------------

void GameOverLayer::onEnter() {
    SaveLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void GameOverLayer::onExit() {
    // Undoes onEnter in reverse: touches go off before the base class leaves the stage.
    setTouchEnabled(false);
    SaveLayer::onExit();
}

bool GameOverLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (menuButton_ && menuButton_->isTouchInsideWithTouch(touch)) {
        returnToMainMenu();
        // The press is already handled, so the touch is not claimed. Returning true below claims
        // it, and swallowing then keeps it from what lies beneath.
        return false;
    }
    return true;
}

void GameOverLayer::returnToMainMenu() {
    // Hidden at once, so that it cannot be pressed twice.
    menuButton_->setVisible(false);
    beginSceneChange();
    eng::Scene* menu = SceneRegistry::make<SceneTarget::MainMenu>();
    if (!menu) {
        eng::log("GameOverLayer::returnToMainMenu - 메인 메뉴를 만들지 못해 버튼을 다시 보여줌");
        // Pairs with beginSceneChange on this failure path, before the button can be pressed
        // again.
        endSceneChange();
        menuButton_->setVisible(true);
        return;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, menu, eng::Color3B::BLACK));
    eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
}
