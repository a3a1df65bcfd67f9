/*
 * Keeps one player's deliveries, lives and wins, and draws them as rows of icons. A change of a
 * count goes through plusScore, resetScore or adjLife, which then update the matching row. The
 * rows are rebuilt from the counts: old sprites are taken off the panel, the list is emptied and
 * new ones are made. The delivery that reaches the goal passes control to the layer's stageClear,
 * which leads back to resetScore with the next goal. Losing the last life covers the panel for
 * good.
 */
#include "battle/party/DogScore.h"

#include <cmath>

#include "actors/UnitSprite.h"
#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "battle/party/DogFoodLayer.h"
#include "battle/party/PartyRules.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr eng::Color3B kUndelivered{90, 90, 90};

}  // namespace

DogScore* DogScore::create(DogFoodLayer* owner, int32_t slot) { return eng::createAutoreleased<DogScore>(owner, slot); }

// The order matters: the item kind, the name and the goal are read by addUI, and refreshLife may
// show the out cover that addUI makes. The goal of 2 holds until the layer calls resetScore.
bool DogScore::init(DogFoodLayer* owner, int32_t slot) {
    if (!eng::Node::init()) return false;
    ownerLayer = owner;
    coPlayer = slot;
    // Sizes are written for a screen 1920 wide; at 1280 the scale is about 0.67 and the 580 wide
    // panel becomes about 387.
    screenScale = eng::Director::getInstance()->getVisibleSize().width / 1920.0f;
    amtGoal = 2;
    amtScore = 0;
    maxLife = party_rules::kMaxLife;
    curLife = maxLife;
    amtWin = 0;
    meatIconArr.reserve(static_cast<std::size_t>(amtGoal));
    heartSprArr.reserve(static_cast<std::size_t>(maxLife));
    winSprArr.reserve(kMaxWinMarks);

    const party_rules::Slot& row = party_rules::slotOf(slot);
    itemKind = row.itemKind;
    faceKind = row.faceKind;
    const bool korean = owner && owner->getLanguageType() == LangType::Korean;
    strName = korean ? row.koreanName : row.englishName;

    addUI();
    addFace();
    refreshStar();
    refreshLife();
    return true;
}

void DogScore::addUI() {
    const float s = screenScale;
    panelSize = eng::Size(580 * s, 225 * s);
    boxSpr = AppUtils::getBoxSpr(BoxDark, eng::Vec2(0.5f, 0.5f), panelSize, static_cast<int>(64 * s), 200);
    addChild(boxSpr, 0);
    outCoverSpr = AppUtils::getBoxSpr(BoxDark, eng::Vec2(0.5f, 0.5f), panelSize, 0, 180);
    outCoverSpr->setVisible(false);
    // Depths 50 and 51 lie above the name, the icons and the hearts, so the cover and its mark
    // hide or dim them all.
    addChild(outCoverSpr, 50);
    outMarkSpr = eng::Sprite::create("UI/BattleUI/conquer_dead_fhd.png");
    outMarkSpr->setScale(s);
    outMarkSpr->setVisible(false);
    addChild(outMarkSpr, 51);
    nameDial = AppUtils::makeDialog(strName, eng::Vec2(-70 * s, 50 * s), AlignCentre, 1);
    if (nameDial) addChild(nameDial, 20);
    refreshScore();
}

// The face sits in the panel's lower left corner, clipped to the panel's inner rectangle, half its
// width in from the inner left edge so it shows whole; the panel's label names it.
void DogScore::addFace() {
    const float inset = 10 * screenScale;
    const float pw = panelSize.width;
    const float ph = panelSize.height;
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(-pw / 2 + inset, ph / 2 - inset), eng::Vec2(pw / 2 - inset, -ph / 2 + inset),
                           eng::Color4F::WHITE);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    faceUnit = UnitSprite::create(false, nullptr, 1, LangType::English, BtType::DisplayOnly, nullptr, 0,
                                  static_cast<UnitKind>(faceKind), 0, 0, true, false, false);
    if (faceUnit) {
        faceUnit->setScale(faceUnit->getScale() * 0.4f);
        faceUnit->setPosition(-pw / 2, -ph / 2);
        // Art that does not face right is mirrored by a negative scale, which is why the width
        // below takes the absolute value.
        if (faceUnit->skell_Node && !faceUnit->isArtRight) {
            faceUnit->skell_Node->setScaleX(-faceUnit->skell_Node->getScaleX());
        }
        faceUnit->run_SpMo_Face_wait();
        if (eng::SkeletonNode* face = faceUnit->skell_Node) {
            const float width = face->getContentSize().width * std::abs(face->getScaleX()) * faceUnit->getScale();
            // At scale 1 the inner left edge is at -280, so a face 200 wide is centred at -180.
            // The width can be taken only after the 0.4 scale is applied.
            faceUnit->setPosition(-pw / 2 + inset + width / 2, -ph / 2);
            face->setStandInName("");
        }
        clip->addChild(faceUnit, 3);
    }
    addChild(clip, 2);
}

void DogScore::plusScore() {
    if (amtScore >= amtGoal) return;
    ++amtScore;
    const auto index = static_cast<std::size_t>(amtScore - 1);
    // refreshScore leaves out icons it could not make, so the row may be shorter than the goal.
    if (index < meatIconArr.size()) {
        ItemSprite* icon = meatIconArr.at(index);
        if (icon->imgItem) icon->imgItem->setColor(eng::Color3B(255, 255, 255));
        icon->setLocalZOrder(10);
    }
    if (amtScore == amtGoal) {
        ++amtWin;
        refreshStar();
        // This stays the last statement: when stageClear cannot make its words it calls
        // refreshStage at once, and resetScore then clears the count and the icons before this
        // call returns. The win is counted and drawn before it.
        if (ownerLayer) ownerLayer->stageClear(this);
    }
}

void DogScore::resetScore(int32_t n) {
    amtScore = 0;
    amtGoal = n;
    refreshScore();
}

// Builds the row all grey, whatever amtScore holds, so it belongs after the count has been set to
// 0.
void DogScore::refreshScore() {
    for (ItemSprite* icon : meatIconArr) icon->removeFromParent();
    meatIconArr.clear();
    const float s = screenScale;
    // Starting 30 further left per icon, with steps of 60, keeps the row centred on x = 70: a goal
    // of 2 gives 40 and 100, a goal of 4 gives -20, 40, 100 and 160.
    const float x0 = (100 - 30 * static_cast<float>(amtGoal)) * s;
    for (int32_t i = 0; i < amtGoal; ++i) {
        ItemSprite* icon =
            ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Held, true, 0, itemKind, 1, 0, 0);
        if (!icon) continue;
        meatIconArr.pushBack(icon);
        if (icon->imgItem) icon->imgItem->setColor(kUndelivered);
        icon->setPosition(x0 + 60 * s * static_cast<float>(i), -90 * s);
        addChild(icon, 10 - i);
    }
}

void DogScore::adjLife(int32_t n) {
    curLife = party_rules::livesAfter(curLife, n);
    refreshLife();
}

void DogScore::refreshLife() {
    for (eng::Sprite* heart : heartSprArr) heart->removeFromParent();
    heartSprArr.clear();
    const float s = screenScale;
    for (int32_t i = 0; i < maxLife; ++i) {
        const bool full = i < curLife;
        eng::Sprite* heart =
            eng::Sprite::create(full ? "Item/ItemImg/item_heart_f.png" : "Item/ItemImg/item_heart_e.png");
        heart->setScale(0.5f * s);
        heart->setOpacity(255);
        heart->setPosition(88 * s + 48 * s * static_cast<float>(i), 78 * s);
        heartSprArr.pushBack(heart);
        // Full hearts lie above empty ones, and left above right: with two lives the depths are
        // 30, 29 and 18.
        addChild(heart, 20 - i + (full ? 10 : 0));
    }
    // Also the path that takes a player out. The cover is not lifted again, which fits livesAfter
    // giving no life back at zero.
    if (curLife < 1) changeTo(false);
}

void DogScore::changeTo(bool isIn) {
    if (isIn) return;
    outCoverSpr->setVisible(true);
    if (faceUnit) faceUnit->run_SpMo_stop();
    outMarkSpr->setVisible(true);
}

// Seven wins show two medals at x = 0 and 32 and one star at 72, just after the medals.
void DogScore::refreshStar() {
    for (eng::Sprite* mark : winSprArr) mark->removeFromParent();
    winSprArr.clear();
    const party_rules::WinMarks marks = party_rules::winMarksFor(amtWin);
    const float s = screenScale;
    auto add = [&](const char* file, float scale, eng::Vec2 at, int z) {
        eng::Sprite* mark = eng::Sprite::create(file);
        mark->setScale(scale);
        mark->setOpacity(150);
        mark->setPosition(at);
        addChild(mark, z);
        winSprArr.pushBack(mark);
    };
    for (int32_t i = 0; i < marks.medals; ++i) {
        add("Item/ItemImg/item_medal.png", 0.8f * s, eng::Vec2(32 * s * static_cast<float>(i), 24 * s), i);
    }
    for (int32_t j = 0; j < marks.stars; ++j) {
        add("UI/Stage/progstar-f.png", 0.7f * s,
            eng::Vec2(36 * s * static_cast<float>(marks.medals) + 28 * s * static_cast<float>(j), 17 * s), 20 + j);
    }
}
