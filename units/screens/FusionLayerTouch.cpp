// Fusion screen: the drag machine. A touch presses the tray's button or a ready icon, closes the
// shown card or lifts a page icon; a carried icon goes into the tray, onto the trash can or to
// another place in the collection; a tap shows the card.
#include "actors/summon/SummonIconSprite.h"
#include "app/Text3.h"
#include "engine/Sprite.h"
#include "engine/input/Touch.h"
#include "units/rules/UnitPageRules.h"
#include "units/screens/FusionLayer.h"
#include "units/widgets/FusionSlotSprite.h"

namespace pages = unit_page_rules;

namespace {

constexpr Text3 kFormedWarning{"[r]경고![/] - 편성된 유닛!", "[r]警告![/] - 編成されたユニット!",
                               "[r]Warning![/] - Formation unit!"};
// How far above a page icon the formation warning stands: its balloon's lower edge then lies just
// above the icon's top, so it covers no icon of that row nor its cost; the balloon's upper margin
// lies over the tabs' captions for the moment it shows.
constexpr float kWarningRise = 204;

}  // namespace

// --- a touch begins ------------------------------------------------------------------------------------

bool FusionLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // A screen built only as far as the save's check has nothing to touch. Under an open popup the
    // page and the tray wait for its answer, which reads the tray and the lifted card.
    if (isCheatDetected || !isAbleToWorkState() || getPopupDim()->isVisible()) return false;
    if (!MenuLayer::onTouchBegan(touch, event)) return false;
    if (pressTray(touch)) return false;
    if (isTouch_ActiveCard(touch)) {
        refreshActiveCard_1_Arr(true, nullptr);
        return false;
    }
    if (moveIcon_1_Arr.empty()) {
        for (SummonIconSprite* icon : curPage_SumIcon_Arr) {
            if (!icon->isVisible() || !isTouch_IconSpr(icon, touch)) continue;
            liftPageIcon(icon, touch);
            break;
        }
    }
    return true;
}

bool FusionLayer::pressTray(eng::Touch* touch) {
    if (!fusionSlot) return false;
    if (fusionSlot->isTouchFusionBtnWithTouch(touch)) {
        settingPopupByType(kPopupFusion, nullptr);
        return true;
    }
    if (fusionSlot->isTouchinReadyIconArea(touch)) {
        fusionSlot->tryRemoveReadyIcon(touch);
        return true;
    }
    return false;
}

void FusionLayer::liftPageIcon(SummonIconSprite* icon, eng::Touch* touch) {
    // A formed card may be fused all the same; the fusion takes it out of the formation.
    if (icon->cardMEM->is_Formed) {
        viewBalloonMsg(kFormedWarning.in(getLanguageType()), kZMessage,
                       icon->getPosition() + eng::Vec2(0, kWarningRise * getScreenScale()), 0.5f, 1.5f, 1.0f);
    }
    icon->fadeToLiftUp();
    liftCopyOf(icon, touch->getLocation());
}

// --- a touch moves -------------------------------------------------------------------------------------

void FusionLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isMoveMode) {
        startDelta += touch->getDelta();
        if (!pages::isDrag(startDelta, getScreenScale(), pages::kFusionDragThreshold)) return;
        isMoveMode = true;
    }
    SummonIconSprite* copy = moveIcon_1_Arr.front();
    if (!copy) return;
    copy->setPosition(touch->getLocation());
    pageCarryOver(touch, false);
    if (!fusionSlot) return;
    if (fusionSlot->isTouchinReadyIconArea(touch) && fusionSlot->isAbleToJoinReadyArr(copy->cardMEM.get())) {
        fusionSlot->turnOn_AbleToDrop();
    } else {
        fusionSlot->turnOff_AbleToDrop();
    }
}

// --- a touch ends ----------------------------------------------------------------------------------------

void FusionLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (moveSignal) moveSignal->setVisible(false);
    if (fusionSlot) fusionSlot->turnOff_AbleToDrop();
    const SummonIconSprite* copy = moveIcon_1_Arr.front();
    if (copy) {
        if (SummonIconSprite* lifted = pageIconOf(copy->cardMEM.get())) lifted->fadeToLiftDown();
    }
    if (isMoveMode && copy) {
        if (!dropPageCarry(touch)) return;  // the sell popup keeps the carry until it is answered
    } else {
        for (SummonIconSprite* icon : curPage_SumIcon_Arr) {
            if (!icon->isVisible() || !isTouch_IconSpr(icon, touch)) continue;
            refreshActiveCard_1_Arr(true, icon->cardMEM.get());
            break;
        }
    }
    resetTouchEventState();
}

bool FusionLayer::dropPageCarry(eng::Touch* touch) {
    CardData_MEM* card = moveIcon_1_Arr.front()->cardMEM.get();
    if (isTouchInside_trashCan(trashCan, touch)) {
        settingPopupByType(kPopupSell, card);
        return false;
    }
    if (fusionSlot && fusionSlot->isTouchinReadyIconArea(touch)) {
        if (fusionSlot->isAbleToJoinReadyArr(card)) fusionSlot->createSumIconToReady(card);
        refreshActiveCard_1_Arr(true, card);
    }
    if (isReorderMode && insert_CardMEM != card) {
        pages::moveBefore(myCardArray_MEM, card, insert_CardMEM);
        refreshCurPageSummonicons();
    }
    return true;
}
