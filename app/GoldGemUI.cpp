/*
 * Shows gold and gem totals as digit labels that roll toward the amounts the owner stores. init
 * seeds the roll and then builds the child nodes, whose first text comes from it. While the node
 * is on stage, a scheduled tick steps the roll and rewrites the labels. The mode chosen at
 * creation decides which children exist, so later code checks the labels for null.
 */
#include "app/GoldGemUI.h"

#include "app/AppUtils.h"
#include "app/CurrencyHolder.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/actions/JumpBy.h"

namespace {

constexpr const char* kBackground = "UI/bat_gg_bg-ipadhd.png";
constexpr const char* kGemIcon = "Item/ItemImg/item_gem.png";
constexpr const char* kGoldDigits = "UI/ImgFont/num_nor_yel-ipadhd.png";
constexpr const char* kGemDigits = "UI/ImgFont/num_nor_wh-ipadhd.png";
constexpr uint8_t kLabelOpacity = 180;
constexpr int kIconZ = 1710;

// Anchored at the bottom right, so a number gaining digits grows to the left and its right edge
// stays put. Returns null when the label cannot be made, and callers then go without it.
eng::LabelAtlas* digits(int64_t value, const char* atlas, float scale) {
    eng::LabelAtlas* label = eng::LabelAtlas::create(AppUtils::intToString(value), atlas, 28, 36, '0');
    if (!label) return nullptr;
    label->setScale(scale);
    label->setAnchorPoint({1, 0});
    label->setOpacity(kLabelOpacity);
    return label;
}

}  // namespace

GoldGemUI* GoldGemUI::create(CurrencyHolder* owner, GoldGemMode mode) {
    return eng::createAutoreleased<GoldGemUI>(owner, mode);
}

bool GoldGemUI::init(CurrencyHolder* owner, GoldGemMode mode) {
    if (!eng::Node::init()) return false;
    owner_ = owner;
    mode_ = mode;
    // Offsets are written for a screen 1920 wide; at 960 wide the scale is 0.5 and an offset of 64
    // becomes 32.
    scale_ = eng::Director::getInstance()->getVisibleSize().width / 1920;
    // The counter starts at the stored totals: nothing rolls at creation.
    roll_ = owner_ ? CurrencyRoll(owner_->getStoredGold(), owner_->getStoredGems()) : CurrencyRoll(0, 0);
    build();
    return true;
}

eng::Node* GoldGemUI::makeBackground() const {
    const float s = scale_;
    if (mode_ == GoldGemGemsOnly) {
        eng::Sprite* box = AppUtils::getBoxSpr(BoxDark, {1, 1}, {500 * s, 100 * s}, 0, 200);
        box->setPosition(0, 0);
        return box;
    }
    eng::Sprite* picture = eng::Sprite::create(kBackground);
    picture->setScale(s);
    picture->setPosition(-64 * s, -20 * s);
    return picture;
}

void GoldGemUI::build() {
    const float s = scale_;
    const eng::Size win = eng::Director::getInstance()->getVisibleSize();
    background_ = makeBackground();
    addChild(background_, 0);
    // A second copy of the same background, drawn above the labels with additive blending. It
    // starts fully transparent, so it adds nothing until its opacity is raised.
    highlight_ = makeBackground();
    if (auto* sprite = dynamic_cast<eng::Sprite*>(highlight_)) sprite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    highlight_->setOpacity(0);
    addChild(highlight_, 2);

    if (mode_ == GoldGemGemsOnly) {
        gemIcon_ = eng::Sprite::create(kGemIcon);
        gemIcon_->setScale(s);
        gemIcon_->setPosition(-60 * s, -48 * s);
        addChild(gemIcon_, kIconZ);
    } else {
        goldLabel_ = digits(roll_.shownGold(), kGoldDigits, s);
        if (goldLabel_) {
            goldLabel_->setPosition(0, 0);
            addChild(goldLabel_, 1);
        }
    }
    gemLabel_ = digits(roll_.shownGems(), kGemDigits, s);
    if (gemLabel_) {
        gemLabel_->setPosition(mode_ == GoldGemGemsOnly ? eng::Vec2{-120 * s, -66 * s} : eng::Vec2{0, -80 * s});
        addChild(gemLabel_, 1);
    }
    // The gems-only node sits exactly on the corner, so its icon and label use negative offsets.
    // Otherwise, at 1920 by 1080, the node stands at (1656, 1016), with the gem label 80 below the
    // gold one.
    if (mode_ == GoldGemGemsOnly) setPosition(win.width, win.height);
    else setPosition(win.width - 264 * s, win.height - 64 * s);
}

void GoldGemUI::onEnter() {
    eng::Node::onEnter();
    // Paired with the unschedule in onExit, so the numbers roll only on stage; after a return they
    // go on from the values last shown.
    schedule(&GoldGemUI::refreshUI, CurrencyRoll::kTickInterval);
}

void GoldGemUI::onExit() {
    unschedule(&GoldGemUI::refreshUI);
    eng::Node::onExit();
}

void GoldGemUI::refreshUI(float) {
    // Without an owner the roll stays at the zeros set in init.
    if (owner_) roll_.step(owner_->getStoredGold(), owner_->getStoredGems());
    showValues();
}

void GoldGemUI::showValues() {
    if (goldLabel_) goldLabel_->setString(AppUtils::intToString(roll_.shownGold()));
    if (gemLabel_) gemLabel_->setString(AppUtils::intToString(roll_.shownGems()));
}

void GoldGemUI::viewChange(bool visible) {
    // Switches the children and leaves the node's own visible flag alone.
    for (eng::Node* child : getChildren()) child->setVisible(visible);
}

// The negative height turns the jumps into dips, and the zero offset brings the node back to where
// it started.
void GoldGemUI::shakeByPlus() { runAction(eng::JumpBy::create(0.4f, {0, 0}, -12 * scale_, 2)); }
