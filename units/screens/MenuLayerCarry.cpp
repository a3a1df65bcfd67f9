// Unit screens' base: the carry of a lifted page icon that the battle-ready and fusion screens'
// drag machines share: the lifted copy, and where over the page grid or a page button the carried
// card would be put back.
#include "actors/summon/SummonIconSprite.h"
#include "app/SpineButton.h"
#include "engine/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/SkeletonNode.h"
#include "units/rules/UnitPageRules.h"
#include "units/screens/MenuLayer.h"

namespace pages = unit_page_rules;

void MenuLayer::liftCopyOf(SummonIconSprite* icon, eng::Vec2 at) {
    SummonIconSprite* copy = SummonIconSprite::create(icon->cardMEM.get(), this, true);
    if (!copy) return;  // logged by the icon
    // The copy carries the unit's picture and sign, not its cost: lifted from wherever the finger
    // touched, it lies half over the dimmed page icon, and two costs and signs drawn through each
    // other read as neither. The cost stays on the page icon.
    copy->viewOff_allBP();
    copy->setOpacity(100);
    copy->setPosition(at);
    addChild(copy, kZLifted);
    moveIcon_1_Arr.pushBack(copy);
}

SummonIconSprite* MenuLayer::nearestIcon(const eng::RefVector<SummonIconSprite>& icons, eng::Vec2 at) const {
    SummonIconSprite* nearest = nullptr;
    float best = 0;
    for (SummonIconSprite* icon : icons) {
        const float d = icon->getPosition().distance(at);
        if (!nearest || d < best) {
            nearest = icon;
            best = d;
        }
    }
    return nearest;
}

void MenuLayer::pageCarryOver(eng::Touch* touch, bool markerOffOverButtons) {
    const bool overGrid = isTouchInside_curPage_SumIcon_Arr_AreaWithTouch(touch);
    const bool overLeft = isTouchInside_button(buttonLeft, touch);
    const bool overButton = !overGrid && (overLeft || isTouchInside_button(buttonRight, touch));
    if (overGrid) {
        pageCarryOverGrid(touch);
    } else if (overButton) {
        if (markerOffOverButtons) iconMoveSpn->setVisible(false);
        pageCarryOverButton(!overLeft);
    } else {
        insert_CardMEM = nullptr;
        isReorderMode = false;
        iconMoveSpn->setVisible(false);
    }
    if (!overButton) moveSignal->setVisible(false);
    trashCan->setBlendFunc(isTouchInside_trashCan(trashCan, touch) ? eng::BlendFunc::ADDITIVE : eng::BlendFunc::NORMAL);
}

void MenuLayer::pageCarryOverGrid(eng::Touch* touch) {
    const float s = getScreenScale();
    isReorderMode = true;
    SummonIconSprite* nearest = nearestIcon(curPage_SumIcon_Arr, touch->getLocation());
    const long over = nearest ? myCardArray_MEM.indexOf(nearest->cardMEM.get()) : -1;
    const long carried = myCardArray_MEM.indexOf(moveIcon_1_Arr.front()->cardMEM.get());
    if (!nearest || !nearest->isVisible() || over < 0 || carried < 0) {
        insert_CardMEM = nullptr;
        iconMoveSpn->setVisible(false);
        return;
    }
    const std::size_t target = pages::insertIndexOverIcon(static_cast<std::size_t>(over), static_cast<std::size_t>(carried),
                                                          touch->getLocation().x < nearest->getPosition().x);
    insert_CardMEM = myCardArray_MEM.at(target);
    const eng::Vec2 markerShift(-116 * s, 100 * s);
    const pages::PageRange range = pages::pageRange(curCardPage, myCardArray_MEM.size());
    const SummonIconSprite* last = curPage_SumIcon_Arr.back();
    const SummonIconSprite* before = insert_CardMEM ? pageIconOf(insert_CardMEM) : nullptr;
    if (last && target == range.end) {
        iconMoveSpn->setPosition(last->getPosition() + eng::Vec2(232 * s, 0) + markerShift);
        iconMoveSpn->setVisible(true);
    } else if (before) {
        iconMoveSpn->setPosition(before->getPosition() + markerShift);
        iconMoveSpn->setVisible(true);
    } else {
        iconMoveSpn->setVisible(false);
    }
}

void MenuLayer::pageCarryOverButton(bool right) {
    isReorderMode = true;
    SpineButton* button = right ? buttonRight : buttonLeft;
    if (!moveSignal->isVisible()) {
        moveSignal->setPosition(button->getPosition() + eng::Vec2(0, 120 * getScreenScale()));
        moveSignal->setVisible(true);
    }
    const std::size_t count = myCardArray_MEM.size();
    const pages::PageRange range = pages::pageRange(curCardPage, count);
    std::optional<std::size_t> before;
    if (range.end > range.first) {
        before = right ? pages::insertBeforeOnRightButton(range.end - 1, count)
                       : pages::insertBeforeOnLeftButton(range.first);
    }
    insert_CardMEM = before ? myCardArray_MEM.at(*before) : nullptr;
}
