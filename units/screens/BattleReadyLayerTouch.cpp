// Battle-ready screen: the drag machine. A touch presses a button, closes the shown card or
// lifts a page or formation icon; a carried page icon joins the formation, goes to the trash
// can or moves within the collection, a carried formation icon moves to another slot or leaves.
#include "actors/summon/SummonIconSprite.h"
#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/SkeletonNode.h"
#include "content/enums/GCCategory.h"
#include "units/rules/FormationRules.h"
#include "units/rules/UnitPageRules.h"
#include "units/screens/BattleReadyLayer.h"
#include "units/widgets/CardSprite.h"

namespace pages = unit_page_rules;

namespace {

// Opacities of equipBG: lit while a carried page icon is over the formation column, dim otherwise.
constexpr uint8_t kColumnLit = 250;
constexpr uint8_t kColumnDim = 200;

}  // namespace

// --- a touch begins ------------------------------------------------------------------------------------

bool BattleReadyLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // A screen built only as far as the save's check has nothing to touch.
    if (isCheatDetected || !isAbleToWorkState()) return false;
    if (!MenuLayer::onTouchBegan(touch, event)) return false;
    // A pressed button or a tapped reward box uses up the touch, so returning false here keeps an
    // icon underneath from being lifted as well.
    if (pressOwnButtons(touch)) return false;
    if (claimRewardBox(touch->getLocation())) return false;
    const float s = getScreenScale();
    // Only a hint: the touch goes on to the checks below.
    if (isTouchInside_trashCan(trashCan, touch)) {
        viewMsg("Drag <Unit> HERE", kZMessage, trashCan->getPosition() + eng::Vec2(0, 20 * s), 0.7f * s, 0.5f, 1.0f);
    }
    // Each new touch clears the chosen mark from the whole formation; dropFormationCarry puts it
    // back on an icon that was merely tapped.
    for (SummonIconSprite* icon : sel_SumIcon_Arr) icon->viewOff_Choose();
    refreshDialUI();
    if (isTouch_ActiveCard(touch)) {
        refreshActiveCard_1_Arr(false, nullptr);
        return false;
    }
    // Page icons are lifted only while no copy is being carried. The sell popup leaves its copy in
    // place, for example.
    if (moveIcon_1_Arr.empty()) {
        for (SummonIconSprite* icon : curPage_SumIcon_Arr) {
            if (!icon->isVisible() || !isTouch_IconSpr(icon, touch)) continue;
            icon->fadeToLiftUp();
            const long at = myCardArray_MEM.indexOf(icon->cardMEM.get());
            // Remembers the neighbour after the lifted card as the first insertion point: a card
            // lifted from index 2 starts out with the card at index 3, so dropping it before that
            // neighbour leaves the order as it was.
            insert_CardMEM = at < 0 ? nullptr : myCardArray_MEM.at(static_cast<std::size_t>(at) + 1);
            liftCopyOf(icon, touch->getLocation());
            return true;
        }
    }
    for (SummonIconSprite* icon : sel_SumIcon_Arr) {
        if (!isTouch_IconSpr(icon, touch)) continue;
        isSelIconLift = true;
        icon->fadeToLiftUp();
        // The target starts as the icon's own slot. A release with no move therefore finds target
        // and slot equal, which dropFormationCarry reads as "stay here".
        idxFormed_Target = icon->cardMEM->idxFormed;
        refreshActiveCard_1_Arr(false, icon->cardMEM.get());
        liftCopyOf(icon, touch->getLocation());
        return true;
    }
    return false;
}

// The first button hit wins and the rest are not tried. The start button also needs full opacity,
// so a touch while it is faded falls through to the later checks.
bool BattleReadyLayer::pressOwnButtons(eng::Touch* touch) {
    if (startBtn && startBtn->getSkeleton() && startBtn->getSkeleton()->getOpacity() == 255 &&
        startBtn->isTouchInsideWithTouch(touch)) {
        goToSingleBattle();
        return true;
    }
    if (vsBtn && vsBtn->isTouchInsideWithTouch(touch)) {
        showMatchMaker();
        return true;
    }
    if (rankBtn && rankBtn->isTouchInsideWithTouch(touch)) {
        callGameCenter_Leaderboard(rankBtn, gc_category::kPartyBest);
        return true;
    }
    if (achieveBtn && achieveBtn->isTouchInsideWithTouch(touch)) {
        callGameCenter_Achievement(achieveBtn);
        return true;
    }
    return false;
}

// --- a touch moves -------------------------------------------------------------------------------------

void BattleReadyLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isMoveMode) {
        // Movement adds up over the events until isDrag accepts the sum. Until then the copy stays
        // put and a release still counts as a tap, which keeps a trembling finger from starting a
        // drag.
        startDelta += touch->getDelta();
        if (!pages::isDrag(startDelta, getScreenScale())) return;
        isMoveMode = true;
    }
    SummonIconSprite* copy = moveIcon_1_Arr.front();
    if (!copy) return;
    copy->setPosition(touch->getLocation());
    if (isSelIconLift) {
        moveFormationCarry(touch);
    } else {
        movePageCarry(touch);
    }
}

// Follows a carried formation icon: picks the nearest slot as the drop target, and shows the
// insertion marker inside the column or the release dial outside it, matching what
// dropFormationCarry will do on release.
void BattleReadyLayer::moveFormationCarry(eng::Touch* touch) {
    const float s = getScreenScale();
    const eng::Vec2 at = touch->getLocation();
    SummonIconSprite* nearest = nearestIcon(sel_SumIcon_Arr, at);
    if (nearest) {
        // Compared with the target held so far, before it is replaced below. A card from slot 4
        // over target 2 gives true and lifts the marker by 152 * s; a card from slot 1 over target
        // 3 gives false and adds no height.
        const bool fromBelow = moveIcon_1_Arr.front()->cardMEM->idxFormed > idxFormed_Target;
        iconMoveSpn->setPosition(nearest->getPosition() + eng::Vec2(-58 * s, fromBelow ? 152 * s : 0));
        idxFormed_Target = nearest->cardMEM->idxFormed;
    }
    const bool inColumn = isTouchInside_sel_SumIcon_Arr_AreaWithTouch(touch);
    iconMoveSpn->setVisible(inColumn);
    if (releaseDial) {
        releaseDial->setVisible(!inColumn);
        if (!inColumn) releaseDial->setPosition(at);
    }
}

void BattleReadyLayer::movePageCarry(eng::Touch* touch) {
    pageCarryOver(touch, true);
    const bool inColumn = isTouchInside_sel_SumIcon_Arr_AreaWithTouch(touch);
    equipBG->setOpacity(inColumn ? kColumnLit : kColumnDim);
    if (selectDial) {
        selectDial->setVisible(inColumn);
        if (inColumn) selectDial->setPosition(touch->getLocation());
    }
}

// --- a touch ends ----------------------------------------------------------------------------------------

void BattleReadyLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // The cast gives the three hints one common type for the list; missing ones are skipped.
    for (eng::Node* hint : {static_cast<eng::Node*>(moveSignal), static_cast<eng::Node*>(releaseDial),
                            static_cast<eng::Node*>(selectDial)}) {
        if (hint) hint->setVisible(false);
    }
    const SummonIconSprite* copy = moveIcon_1_Arr.front();
    if (copy) {
        const CardData_MEM* card = copy->cardMEM.get();
        // The carried copy is a separate sprite, so the original is looked up by its card. It may
        // not be found, in which case there is nothing to lower.
        if (SummonIconSprite* lifted = isSelIconLift ? formationIconOf(card) : pageIconOf(card)) lifted->fadeToLiftDown();
    }
    if (isSelIconLift) {
        dropFormationCarry(touch);
    } else if (isMoveMode && copy) {
        // Returning here skips the reset below, so the copy and its card are still there when the
        // popup is answered.
        if (!dropPageCarry(touch)) return;  // the sell popup keeps the carry until it is answered
    } else {
        // No drag took place, so this was a tap: show the card of the visible page icon under the
        // finger.
        for (SummonIconSprite* icon : curPage_SumIcon_Arr) {
            if (icon->isVisible() && isTouch_IconSpr(icon, touch)) refreshActiveCard_1_Arr(false, icon->cardMEM.get());
        }
    }
    // Must follow the drop handlers, which still read the carried copy, the move mode and the
    // targets.
    resetTouchEventState();
    refreshTutorial();
}

// Three outcomes: outside the column the card leaves the formation, on its own slot it stays, and
// on another slot it moves there.
void BattleReadyLayer::dropFormationCarry(eng::Touch* touch) {
    const SummonIconSprite* copy = moveIcon_1_Arr.front();
    if (!copy) return;
    CardData_MEM* card = copy->cardMEM.get();
    if (!isTouchInside_sel_SumIcon_Arr_AreaWithTouch(touch)) {
        refreshActiveCard_1_Arr(false, nullptr);
        unEquipFromSelectArray(card);
        refreshTutorial();
    } else if (idxFormed_Target == card->idxFormed) {
        SummonIconSprite* icon = formationIconOf(card);
        // A tap marks the icon as chosen; a drag that came back to its own slot does not.
        if (!isMoveMode && icon) icon->viewOn_Choose();
    } else {
        // The cards are reordered first, then the icons are placed to match.
        formation_rules::moveTo(myCardArray_MEM, card, idxFormed_Target);
        refreshSelSummonIcons_Position();
    }
    refreshMyFaceUnit();
}

// Needs a carried copy, since front() is used unchecked; onTouchEnded calls it only with one.
// False means the sell popup took over and the carry must be kept.
bool BattleReadyLayer::dropPageCarry(eng::Touch* touch) {
    CardData_MEM* card = moveIcon_1_Arr.front()->cardMEM.get();
    if (isTouchInside_trashCan(trashCan, touch)) {
        settingPopupByType(kPopupSell, card);
        return false;
    }
    if (isTouchInside_sel_SumIcon_Arr_AreaWithTouch(touch)) {
        equipBG->setOpacity(kColumnDim);
        refreshActiveCard_1_Arr(false, card);
        // A card already in the formation, or one dropped when the formation is full, is only
        // shown and not added.
        if (!card->is_Formed && sel_SumIcon_Arr.size() < static_cast<std::size_t>(formation_rules::kMaxFormed)) {
            equipToSelectArray(card);
            refreshMyFaceUnit();
        }
    } else if (isReorderMode && insert_CardMEM != card) {
        // Reached only in reorder mode and with a target other than the card itself, as a card
        // cannot be put before itself. The page icons are rebuilt afterwards to show the new
        // order.
        pages::moveBefore(myCardArray_MEM, card, insert_CardMEM);
        refreshCurPageSummonicons();
    }
    return true;
}
