/*
 * Runs an animated skeleton button: builds its nodes from the kind's table row, answers touch
 * tests and shows a cooldown. A press raises a touching flag that a delayed action lowers, so
 * further touches are refused in between. The two cover sprites exist only when the skeleton
 * loaded, and the growing cover's visibility is the flag that both the touch test and the frame
 * callback read as cooling down. The frame callback is scheduled on entering the scene and removed
 * on leaving it.
 */
#include "app/SpineButton.h"

#include <algorithm>

#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/StandIns.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr const char* kCoverFile = "UI/Button/cmdbtn_cover.png";
constexpr const char* kLockFile = "UI/Stage/lockimg.png";
constexpr eng::Color3B kCoverTint{255, 10, 10};
constexpr uint8_t kGrowingCoverOpacity = 150;
constexpr uint8_t kFadingCoverOpacity = 250;
constexpr uint8_t kActiveOpacity = 255;
constexpr uint8_t kInactiveOpacity = 100;
constexpr float kMix = 0.1f;
// The game-services bridge answers false on every system, so kind 41 shows the newer icon.
constexpr bool kSystemVerLessThan7 = false;

// The stat tab's level-up buttons, the "+" art at 0.6 of its size, each stand just under a price
// line: their disc is drawn at four fifths of the touch area, so its rim stays below the line.
// The party game's Home button, the same art at full size, keeps the whole area.
constexpr SpnBtnType kLevelUpKind = 39;
constexpr float kLevelUpDiscShare = 0.8f;

// Without its art the button shows its touch area, so a player taps what they see. A button that
// writes a caption under its centre shows the smaller picture the stand-in table gives its art,
// if any (a menu tab's disc above its caption).
eng::Size standInArea(const SpineButtonKind& kind, SpnBtnType type, LangType language) {
    // Kept in design units, because loadSkeleton scales the whole node afterwards; applying the
    // scales here would count them twice.
    const eng::Size touch(static_cast<float>(kind.hitWidth), static_cast<float>(kind.hitHeight));
    // For the 152 x 152 area of this kind the disc comes out at 121.6 x 121.6.
    if (type == kLevelUpKind) return {touch.width * kLevelUpDiscShare, touch.height * kLevelUpDiscShare};
    ButtonCaption main;
    ButtonCaption sub;
    // A scale of 1 will do, since only the text and the sign of the origin are read below.
    SpineButtonKinds::captions(type, language, 1.0f, main, sub);
    // The origin alone cannot tell whether there is a caption: it defaults to 90 below the centre
    // even for kinds without one, so the text is tested too.
    if (sub.text.empty() || sub.text == " " || sub.origin.y >= 0) return touch;
    const eng::StandInLook art = eng::StandIns::lookFor(SpineButtonKinds::skeletonJson(kind));
    if (art.role == eng::StandInRole::Plain) return touch;  // the tables do not know it
    // Taking the smaller value on each side keeps the picture within the touch area.
    return {std::min(art.size.width, touch.width), std::min(art.size.height, touch.height)};
}

}  // namespace

SpineButton* SpineButton::create(SpnBtnType kind, LangType language) {
    return eng::createAutoreleased<SpineButton>(kind, language);
}

bool SpineButton::init(SpnBtnType kind, LangType language) {
    if (!eng::Node::init()) return false;
    kind_ = kind;
    language_ = language;
    screenScale_ = eng::Director::getInstance()->getVisibleSize().width / 1920;
    eng::Director* director = eng::Director::getInstance();
    // The button's art loads in 32-bit colour; the rest of the game uses 16-bit textures.
    director->setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
    // Must run before loadSkeleton and addDialogWin: it fills kindData_, which decides whether
    // there is a skeleton to load.
    initClassData();
    if (kindData_.skeleton) loadSkeleton();

    // Made for every kind, with or without a skeleton, because changeToLock uses it without a null
    // test.
    lockImage_ = eng::Sprite::create(kLockFile);
    lockImage_->setScale(0.8f * screenScale_);
    lockImage_->setVisible(false);
    // Layer 4 lies over the skeleton (1) and both covers (2 and 3), but under the captions at
    // kCaptionZ.
    addChild(lockImage_, 4);

    addDialogWin();
    // An empty node that carries the re-arm delay, so the delay also runs when there is no
    // skeleton and stays apart from the skeleton's own actions.
    actionHolder_ = eng::Node::create();
    addChild(actionHolder_);
    // The format is a setting of the shared director, so it has to be put back before init
    // returns, or textures loaded later would be affected.
    director->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    return true;
}

void SpineButton::initClassData() {
    kindData_ = SpineButtonKinds::kind(kind_);
    touching_ = false;
    // Reads the row fetched above, so the order matters.
    SpineButtonKinds::hitBox(kindData_, screenScale_, hitWidth_, hitHeight_);
}

eng::Sprite* SpineButton::makeCover(uint8_t opacity) const {
    eng::Sprite* cover = eng::Sprite::create(kCoverFile);
    cover->setColor(kCoverTint);
    cover->setOpacity(opacity);
    cover->setBlendFunc(eng::BlendFunc::ADDITIVE);
    cover->setScale(baseScale_);
    cover->setVisible(false);
    return cover;
}

void SpineButton::loadSkeleton() {
    skeleton_ = eng::SkeletonNode::create(SpineButtonKinds::skeletonJson(kindData_),
                                          SpineButtonKinds::skeletonAtlas(kindData_), 1.0f);
    // On failure the skeleton and both covers stay null. The button then refuses touches, and the
    // pose and cooldown methods return early.
    if (!skeleton_) {
        eng::log("SpineButton::initClassData - 문제발생!! skell_Node가 초기화 안됨");
        return;
    }
    // Kind 0 on a screen 960 wide gives 0.5 x 1.6 = 0.8.
    baseScale_ = screenScale_ * kindData_.skeletonScale;
    if (skeleton_->isStandIn()) {
        skeleton_->setContentSize(standInArea(kindData_, kind_, language_));
    }
    settingSpineEquip(skeleton_);
    const char* wait = SpineButtonKinds::waitAnimation(kindData_);
    const char* run = SpineButtonKinds::runAnimation(kindData_);
    // Blends over 0.1 seconds in both directions, so the press neither starts nor ends with a
    // jump.
    skeleton_->setMix(wait, run, kMix);
    skeleton_->setMix(run, wait, kMix);
    skeleton_->setAnimation(0, wait, true);
    skeleton_->setScale(baseScale_);
    skeleton_->setFlipX(kindData_.mirrored);
    growingCover_ = makeCover(kGrowingCoverOpacity);
    fadingCover_ = makeCover(kFadingCoverOpacity);
    addChild(skeleton_, 1);
    addChild(fadingCover_, 2);
    addChild(growingCover_, 3);
}

void SpineButton::settingSpineEquip(eng::SkeletonNode* skeleton) {
    if (!skeleton) return;
    // Depends on kind_ and language_, so both must be set before. Kinds with no attachments leave
    // the skeleton as loaded.
    for (const SlotAttachment& a : SpineButtonKinds::attachments(kind_, language_, kSystemVerLessThan7)) {
        skeleton->setAttachment(a.slot, a.attachment);
    }
}

void SpineButton::addDialogWin() {
    const auto caption = [this](float designSize) {
        DialogWindow* window = DialogWindow::create();
        window->setEnv(2);
        window->setAlignment(AlignCentre);
        // The size is cut to a whole number: on a screen 1000 wide, 36 becomes 18.75 and then 18.
        window->setFontSize(static_cast<int>(designSize * screenScale_));
        addChild(window, kCaptionZ);
        return window;
    };
    mainCaption_ = caption(36);
    subCaption_ = caption(24);
    refreshDial();
}

// setLanguage only stores the language, so this has to be called afterwards for the captions to
// follow.
void SpineButton::refreshDial() {
    ButtonCaption main;
    ButtonCaption sub;
    SpineButtonKinds::captions(kind_, language_, screenScale_, main, sub);
    const auto write = [](DialogWindow* window, const ButtonCaption& caption) {
        if (!window || caption.text == " ") return;
        window->setTextColor(caption.colour);
        window->setTextOrigin(caption.origin);
        window->runTxt(caption.text);
    };
    write(mainCaption_, main);
    write(subCaption_, sub);
}

void SpineButton::refreshCurLang(eng::SkeletonNode* skeleton, LangType language) {
    // Stored even when the skeleton is null. The captions are not rewritten here; refreshDial does
    // that.
    language_ = language;
    if (skeleton) skeleton->setAttachment("txt", SpineButtonKinds::languageAttachment(language));
}

void SpineButton::stainSpine(eng::SkeletonNode* skeleton, StainStatus status) { AppUtils::stainSpn(skeleton, status); }

void SpineButton::onEnter() {
    eng::Node::onEnter();
    // frameDraw is what advances the cooldown, so a button outside the running scene keeps its
    // remaining time.
    schedule(&SpineButton::frameDraw);
}

void SpineButton::onExit() {
    unschedule(&SpineButton::frameDraw);
    eng::Node::onExit();
}

// --- touches ---------------------------------------------------------------------------------

bool SpineButton::isTouchInsideWithTouch(const eng::Touch* touch) {
    if (!touch) return false;
    ButtonTouchState state;
    state.visible = isVisible();
    state.hasSkeleton = skeleton_ != nullptr;
    // Without a skeleton the opacity is reported as 0, which the test refuses as well.
    state.skeletonOpacity = skeleton_ ? skeleton_->getOpacity() : 0;
    state.touching = touching_;
    state.locked = lockImage_ && lockImage_->isVisible();
    state.coolingDown = growingCover_ && growingCover_->isVisible();
    // The position is in the parent's coordinates and the touch in screen coordinates, so they
    // match only while the parent is unscaled at the origin.
    if (!SpineButtonKinds::acceptsTouch(state, getPosition(), hitWidth_, hitHeight_, touch->getLocation())) {
        return false;
    }
    // Cleared again by the delayed call that runSpnAction_Run starts.
    touching_ = true;
    runSpnAction_Run();
    return true;
}

// Plays the press once and queues the looping wait pose behind it. Called directly, it does not
// raise touching_, so the button can still be pressed.
void SpineButton::runSpnAction_Run() {
    if (skeleton_) {
        skeleton_->setAnimation(0, SpineButtonKinds::runAnimation(kindData_), false);
        skeleton_->addAnimation(0, SpineButtonKinds::waitAnimation(kindData_), true);
    }
    actionHolder_->runAction(eng::Sequence::create(eng::DelayTime::create(kindData_.rearmDelay),
                                                   eng::CallFunc::create([this] { changeToOff_isTouching(); })));
}

void SpineButton::changToActive(bool active) {
    // The touch test asks for exactly 255, so this opacity is also what makes the button refuse
    // touches.
    if (skeleton_) skeleton_->setOpacity(active ? kActiveOpacity : kInactiveOpacity);
}

void SpineButton::changeToLock(bool locked) { lockImage_->setVisible(locked); }

// --- poses -----------------------------------------------------------------------------------

void SpineButton::turnTo(bool on) {
    if (!skeleton_) return;
    if (on) {
        skeleton_->setAnimation(0, "run", false);
        skeleton_->addAnimation(0, "on", true);
    } else {
        skeleton_->setAnimation(0, "off", true);
    }
    // Only kinds marked in the table (11 to 14 and 18 to 20) are tinted by their pose.
    if (kindData_.stain) stainSpine(skeleton_, on ? StainOn : StainNormal);
}

void SpineButton::changeTo(bool on) {
    if (!skeleton_) return;
    skeleton_->setAnimation(0, on ? "on" : "off", true);
    if (kindData_.stain) stainSpine(skeleton_, on ? StainOn : StainNormal);
}

// --- cooldown --------------------------------------------------------------------------------

void SpineButton::runTimer(float seconds) { runTimer(seconds, seconds); }

void SpineButton::runTimer(float remaining, float total) {
    // No skeleton means no covers. This test also protects endTimer, which uses both covers
    // unchecked.
    if (!growingCover_) return;
    if (!cooldown_.start(remaining, total)) {
        // Nothing to wait for: the button is ready at once.
        endTimer();
        return;
    }
    growingCover_->setVisible(true);
    fadingCover_->setVisible(true);
    // Sets scale and opacity at once, so the covers do not show their previous look until the next
    // frame.
    refreshTimer();
}

void SpineButton::refreshTimer() {
    if (!growingCover_) return;
    growingCover_->setScale(cooldown_.growingCoverScale(baseScale_));
    fadingCover_->setOpacity(static_cast<uint8_t>(cooldown_.fadingCoverOpacity()));
}

void SpineButton::frameDraw(float dt) {
    // Nothing is counted while the growing cover is hidden, which is the usual state.
    if (!growingCover_ || !growingCover_->isVisible()) return;
    if (cooldown_.tick(dt)) {
        // Hiding the covers first means the next frame stops at the visibility test, so the pulse
        // starts once per cooldown.
        endTimer();
        playReadyPulse();
        return;
    }
    refreshTimer();
}

// Callers must have checked growingCover_. Both covers are created together, so checking one is
// enough.
void SpineButton::endTimer() {
    growingCover_->setScale(baseScale_);
    growingCover_->setVisible(false);
    fadingCover_->setVisible(false);
}

// Shrinks to 0.9, swells to 1.1 and returns to the base size in 0.55 seconds. The targets are
// absolute, so the pulse ends at baseScale_ whatever the size at its start. A timer that ends at
// once in runTimer skips it.
void SpineButton::playReadyPulse() {
    if (!skeleton_) return;
    const float base = baseScale_;
    skeleton_->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { stainSpine(skeleton_, StainFlash); }), eng::ScaleTo::create(0.15f, 0.9f * base),
        eng::ScaleTo::create(0.2f, 1.1f * base), eng::CallFunc::create([this] { stainSpine(skeleton_, StainNormal); }),
        eng::ScaleTo::create(0.2f, base)));
}
