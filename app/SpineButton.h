#pragma once

#include "app/AppTypes.h"
#include "app/ButtonCooldown.h"
#include "app/SpineButtonKinds.h"
#include "engine/Node.h"

class DialogWindow;

namespace eng {
class SkeletonNode;
class Sprite;
class Touch;
}  // namespace eng

// The game's button: a skeleton of one of 42 kinds with up to two captions, a lock
// image and a cooldown overlay. Screens ask it from their own touch handlers:
//   SpineButton* go = SpineButton::create(21, languageType);
//   go->setPosition(x, y);              // in a parent at the screen origin
//   addChild(go);
//   ... if (go->isTouchInsideWithTouch(touch)) startGame();
// A subclass (the shop's tab) calls init(kind, language) from its own initialisation.
class SpineButton : public eng::Node {
public:
    // Null when the node cannot be made; kinds outside 0..41 give a button that never accepts.
    static SpineButton* create(SpnBtnType kind, LangType language);
    SpineButton() = default;
    SpineButton(const SpineButton&) = delete;
    SpineButton& operator=(const SpineButton&) = delete;
    bool init(SpnBtnType kind, LangType language);
    void onEnter() override;
    void onExit() override;

    // Accepts the touch only when visible, active, unlocked, idle and not cooling down,
    // inside the hit box around the position; then plays the press.
    bool isTouchInsideWithTouch(const eng::Touch* touch);
    // The press animation, and the re-arm delay before the next touch.
    void runSpnAction_Run();
    void changeToOff_isTouching() { touching_ = false; }
    // Active: skeleton opacity 255; inactive: 100 (touches refused).
    void changToActive(bool active);
    // Animated or immediate switch to the on or off pose.
    void turnTo(bool on);
    void changeTo(bool on);
    void changeToLock(bool locked);
    // A cooldown overlay of that length; a total (or remaining time) of 0 or less ends it at once.
    void runTimer(float seconds);
    void runTimer(float remaining, float total);
    void refreshTimer();
    void frameDraw(float dt);
    // (Re)writes the captions for the kind and language.
    void refreshDial();
    // Stores the language and shows its "txt" attachment (the language button).
    void refreshCurLang(eng::SkeletonNode* skeleton, LangType language);
    void stainSpine(eng::SkeletonNode* skeleton, StainStatus status);

    void setLanguage(LangType language) { language_ = language; }
    LangType getLanguage() const { return language_; }
    SpnBtnType getKind() const { return kind_; }
    // Null without a skeleton (unknown kind).
    eng::SkeletonNode* getSkeleton() const { return skeleton_; }
    eng::Sprite* getLockImage() const { return lockImage_; }
    eng::Sprite* getGrowingCover() const { return growingCover_; }
    eng::Sprite* getFadingCover() const { return fadingCover_; }
    DialogWindow* getMainCaption() const { return mainCaption_; }
    DialogWindow* getSubCaption() const { return subCaption_; }
    int getHitWidth() const { return hitWidth_; }
    int getHitHeight() const { return hitHeight_; }
    float getRearmDelay() const { return kindData_.rearmDelay; }
    bool isTouching() const { return touching_; }
    bool isCoolingDown() const { return cooldown_.isRunning(); }

    static constexpr int kCaptionZ = 12;

protected:
    // Steps of the initialisation.
    void initClassData();
    void settingSpineEquip(eng::SkeletonNode* skeleton);
    void addDialogWin();

private:
    void loadSkeleton();
    eng::Sprite* makeCover(uint8_t opacity) const;
    void endTimer();
    void playReadyPulse();

    LangType language_ = LangType::English;
    SpnBtnType kind_ = 0;
    SpineButtonKind kindData_;
    float screenScale_ = 1;
    float baseScale_ = 1;  // screen scale x the kind's skeleton scale
    int hitWidth_ = 0;
    int hitHeight_ = 0;
    bool touching_ = false;
    ButtonCooldown cooldown_;
    // Children (the node tree owns them).
    eng::SkeletonNode* skeleton_ = nullptr;
    eng::Sprite* growingCover_ = nullptr;
    eng::Sprite* fadingCover_ = nullptr;
    eng::Sprite* lockImage_ = nullptr;
    DialogWindow* mainCaption_ = nullptr;
    DialogWindow* subCaption_ = nullptr;
    eng::Node* actionHolder_ = nullptr;
};
