// The fusion tray: its two ready places, the fusion button, what it takes and its touch tests.
#include "units/widgets/FusionSlotSprite.h"

#include "actors/summon/SummonIconSprite.h"
#include "app/ScreenMetrics.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/input/Touch.h"
#include "units/screens/FusionLayer.h"

namespace {

// Holds up to two cards for a fusion, draws them beside a button and answers touch tests for the
// drop area, the icons and the button. readyArr is the shared state: its order sets the places,
// its size decides the button's opacity and whether a press counts. Adding or taking out a single
// icon ends in contentChanged, which updates the button and then has the owning layer refresh its
// page icons. The touch tests work in the parent's space by adding the tray's own position to that
// of the child.
constexpr int kZBackground = 0;
constexpr int kZReady = 1;
constexpr int kZButton = 2;
constexpr int kZFlash = 3;
constexpr uint8_t kButtonDim = 100;
constexpr float kFlashSeconds = 0.2f;
constexpr float kReadyStep = 232;    // x s between the two ready places
constexpr float kAreaWidth = 484;    // x s
constexpr float kAreaHeight = 176;   // x s
constexpr float kIconHalfWidth = 116;
constexpr float kIconHeight = 152;
constexpr float kButtonWidth = 232;
constexpr float kButtonHeight = 152;

// Both ends count as inside, so two boxes that share an edge both contain a touch exactly on it.
bool within(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

FusionSlotSprite* FusionSlotSprite::create(FusionLayer* owner) { return eng::createAutoreleased<FusionSlotSprite>(owner); }

bool FusionSlotSprite::init(FusionLayer* owner) {
    if (!eng::Node::init()) return false;
    fusionLayer = owner;
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    winSize = metrics.winSize;
    screenScale = metrics.scale;
    isWide = metrics.wide;
    readyArr.reserve(2);
    pos_FirstReady = eng::Vec2(128 * screenScale, 12 * screenScale);
    // The sprites must exist before the two calls below, which dereference slotBg and fusionBtn.
    // refreshCon is used here instead of contentChanged, so the owner is not called back while the
    // tray is still being built.
    initUI();
    turnOff_AbleToDrop();
    refreshCon();
    return true;
}

void FusionSlotSprite::initUI() {
    const float s = screenScale;
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize(winSize);
    const ArtChoice bg =
        metrics.pickArt("UI/FusionSlot/fusionslot_bg-ipadhd.png", "UI/FusionSlot/fusionslot_bg-hd.png");
    const ArtChoice button = metrics.pickArt("UI/FusionSlot/btn_fusion-ipadhd.png", "UI/FusionSlot/btn_fusion-hd.png");
    slotBg = eng::Sprite::create(bg.file);
    slotBg->setAnchorPoint(eng::Vec2(0, 0));
    slotBg->setPosition(-8 * s, -8 * s);
    slotBg->setScale(bg.scale);
    addChild(slotBg, kZBackground);

    fusionBtn = eng::Sprite::create(button.file);
    fusionBtn->setAnchorPoint(eng::Vec2(0, 0));
    fusionBtn->setPosition(476 * s, 16 * s);
    fusionBtn->setOpacity(kButtonDim);
    fusionBtn->setScale(button.scale);
    addChild(fusionBtn, kZButton);

    // The same picture laid exactly over the button at a higher z. At opacity 0 it stays unseen
    // until a press raises it; its position is copied from fusionBtn, which therefore has to be
    // placed first.
    fusionBtnFlash = eng::Sprite::create(button.file);
    fusionBtnFlash->setBlendFunc(eng::BlendFunc::ADDITIVE);
    fusionBtnFlash->setAnchorPoint(eng::Vec2(0, 0));
    fusionBtnFlash->setPosition(fusionBtn->getPosition());
    fusionBtnFlash->setScale(button.scale);
    fusionBtnFlash->setOpacity(0);
    addChild(fusionBtnFlash, kZFlash);
}

// Exactly two icons light the button; with none or one it stays at kButtonDim.
void FusionSlotSprite::refreshCon() { fusionBtn->setOpacity(readyArr.size() == 2 ? 255 : kButtonDim); }

void FusionSlotSprite::turnOn_AbleToDrop() { slotBg->setBlendFunc(eng::BlendFunc::ADDITIVE); }

void FusionSlotSprite::turnOff_AbleToDrop() { slotBg->setBlendFunc(eng::BlendFunc::NORMAL); }

// The owner is checked for null here, so a tray made without one still updates its button.
void FusionSlotSprite::contentChanged() {
    refreshCon();
    if (fusionLayer) fusionLayer->refreshFusionCover_InCurSumIconArr();
}

// --- the ready icons -----------------------------------------------------------------------------------

void FusionSlotSprite::createSumIconToReady(CardData_MEM* card) {
    // With two icons already in place the card is ignored, yet contentChanged still runs below, as
    // it does when no icon could be made.
    if (readyArr.size() < 2) {
        SummonIconSprite* icon = SummonIconSprite::create(card, fusionLayer, true);
        if (icon) {
            icon->viewOff_noBPCover();
            readyArr.pushBack(icon);
            // The icon is already in readyArr here, so a size of 1 means it is the first. At
            // screenScale 1 the first icon stands at (128, 12) and the second at (360, 12).
            icon->setPosition(readyArr.size() == 1 ? pos_FirstReady
                                                   : pos_FirstReady + eng::Vec2(kReadyStep * screenScale, 0));
            addChild(icon, kZReady);
        }
    }
    contentChanged();
}

void FusionSlotSprite::removeReadyIcon(SummonIconSprite* icon) {
    icon->removeFromParent();
    readyArr.eraseObject(icon);
    // Taking out the first icon moves the second to the front of readyArr, and its node has to
    // follow to the first place. If the second was taken out, the first is merely put where it
    // already stands.
    if (readyArr.size() == 1) readyArr.front()->setPosition(pos_FirstReady);
}

void FusionSlotSprite::tryRemoveReadyIcon(const eng::Touch* touch) {
    for (SummonIconSprite* icon : readyArr) {
        if (!isTouchinReadyIcon(icon, touch)) continue;
        removeReadyIcon(icon);
        // Needed because removeReadyIcon has just erased from the container this loop walks; going
        // on would use a stale position. It also limits one touch to one icon.
        break;
    }
    contentChanged();
}

void FusionSlotSprite::tryRemoveReadyIconByCarmMEM(const CardData_MEM* card) {
    for (SummonIconSprite* icon : readyArr) {
        // Cards are matched by address, not by content, so another object with equal values does
        // not count as this card.
        if (icon->cardMEM.get() != card) continue;
        removeReadyIcon(icon);
        break;
    }
    contentChanged();
}

// Detaches both nodes first, while readyArr still lists them, then empties the list. Unlike the
// single removals it calls refreshCon directly, so the owner's page icons are not refreshed from
// here.
void FusionSlotSprite::removeAllReadyIcons() {
    for (SummonIconSprite* icon : readyArr) icon->removeFromParent();
    readyArr.clear();
    refreshCon();
}

bool FusionSlotSprite::isAbleToJoinReadyArr(const CardData_MEM* card) const {
    if (readyArr.size() >= 2) return false;
    for (const SummonIconSprite* icon : readyArr) {
        // Same address test as in the removal by card: two separate cards with equal values can
        // both join, while one card cannot fill both places.
        if (icon->cardMEM.get() == card) return false;
    }
    return true;
}

// --- touch tests ---------------------------------------------------------------------------------------

bool FusionSlotSprite::isTouchinReadyIconArea(const eng::Touch* touch) const {
    if (!isVisible()) return false;
    const float s = screenScale;
    const eng::Vec2 at = touch->getLocation();
    const eng::Vec2 origin = getPosition();
    // The tray's position is the lower left corner of the area, not its centre. At screenScale 1
    // and the tray at (0, 0), x from 0 to 484 and y from 0 to 176 are inside.
    return within(at.x, origin.x, origin.x + kAreaWidth * s) && within(at.y, origin.y, origin.y + kAreaHeight * s);
}

bool FusionSlotSprite::isTouchinReadyIcon(const SummonIconSprite* icon, const eng::Touch* touch) const {
    if (!icon) return false;
    if (!isVisible()) {
        eng::log("FusionSlotSprite::isTouchinReadyIcon - the tray is hidden");
        return false;
    }
    const float s = screenScale;
    const eng::Vec2 at = touch->getLocation();
    const eng::Vec2 c = getPosition() + icon->getPosition();
    // An icon's position is the middle of its lower edge. At screenScale 1 and the tray at x = 0,
    // the first icon covers x from 12 to 244 and the second 244 to 476; on the shared edge at 244
    // tryRemoveReadyIcon takes the first, as it comes first in readyArr.
    return within(at.x, c.x - kIconHalfWidth * s, c.x + kIconHalfWidth * s) && within(at.y, c.y, c.y + kIconHeight * s);
}

bool FusionSlotSprite::isTouchFusionBtnWithTouch(const eng::Touch* touch) {
    if (!isVisible()) {
        eng::log("FusionSlotSprite::isTouchFusionBtnWithTouch - the tray is hidden");
        return false;
    }
    const float s = screenScale;
    const eng::Vec2 at = touch->getLocation();
    const eng::Vec2 p = getPosition() + fusionBtn->getPosition();
    if (!within(at.x, p.x, p.x + kButtonWidth * s) || !within(at.y, p.y, p.y + kButtonHeight * s)) return false;
    if (readyArr.size() < 2) return false;  // the dimmed button does nothing
    // A fade from an earlier press may still be running; it is stopped so that it cannot keep
    // lowering the opacity while the new flash starts from 255.
    fusionBtnFlash->stopAllActions();
    fusionBtnFlash->setOpacity(255);
    fusionBtnFlash->runAction(eng::FadeOut::create(kFlashSeconds));
    return true;
}
