// Unit detail's equipment tab: the touches, the drag of an item and its equipping and unequipping.
#include "actors/UnitSprite.h"
#include "actors/item/ItemSprite.h"
#include "app/AppUtils.h"
#include "app/SpineButton.h"
#include "engine/BlendFunc.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/input/Touch.h"
#include "units/screens/EquipLayer.h"
#include "units/screens/MenuLayer.h"
#include "units/widgets/ItemInfoUI.h"
#include "units/widgets/QSlotSprite.h"

namespace {

// Moves an item between the owned items and the unit's card by dragging it. onTouchBegan serves
// the page buttons first, then picks a slot's or a list's item and makes a hidden copy of it;
// onTouchMoved carries the copy and lights the place it could go; onTouchEnded turns the drop into
// equipFromList or unequipToList, then refreshes and saves. The two isTouchFrom flags set at the
// start decide which drop counts. pickedItem and moveItem are plain pointers, so they are cleared
// as the drag ends.
const eng::Color3B kFits(0, 255, 0);
const eng::Color3B kPlain(255, 255, 255);

}  // namespace

// --- equipping ------------------------------------------------------------------------------------------

bool EquipLayer::unequipToList(QSlotSprite* slot) {
    if (!slot || !slot->conItem || !slot->conItem->srcItemMEM || !previewUnit) return false;
    // A reference of its own keeps the record alive while the slot, the card and the owned items
    // change hands below.
    const eng::RefPtr<ItemData_MEM> record = slot->conItem->srcItemMEM;
    // The owned items take the record first; when they refuse it, it stays on the card.
    if (!menuLayer->addToMyItemArray(record.get())) return false;
    // doEquip's outcome is read from the card: if the record is still in unitEqArr_MEM afterwards,
    // the removal did not happen and the step above is undone.
    previewUnit->doEquip(false, record.get());
    if (curCdMEM->unitEqArr_MEM.contains(record.get())) {
        // The unit did not wear it, so nothing came off: the record stays on the card alone.
        eng::log("EquipLayer: the unit does not wear the slot's item; it stays on the card");
        menuLayer->myItemArray_MEM.eraseObject(record.get());
        return false;
    }
    // The slot is emptied last, once the card has let go of the record, so a refusal leaves the
    // slot's picture in place.
    slot->setContent(nullptr);
    return true;
}

bool EquipLayer::equipFromList(QSlotSprite* slot, ItemData_MEM* dragged) {
    if (!slot || !dragged || !previewUnit) return false;
    const eng::RefPtr<ItemData_MEM> record(dragged);
    // The former item comes off before the new one goes on, so the card has given up that piece by
    // the time doEquip adds another.
    if (slot->conItem && !unequipToList(slot)) {
        eng::log("EquipLayer: the slot's item cannot go back to the owned items; nothing equipped");
        return false;
    }
    previewUnit->doEquip(true, record.get());
    if (!curCdMEM->unitEqArr_MEM.contains(record.get())) {
        eng::log("EquipLayer: the card holds %d pieces; the item stays in the list", CardData_MEM::kEquipCapacity);
        return false;
    }
    // The record leaves the owned items only after the card is seen to hold it; the reverse order
    // could lose it on a refusal.
    menuLayer->myItemArray_MEM.eraseObject(record.get());
    ItemSprite* node = ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Clipped, record.get());
    slot->setContent(node);
    infoSlotItem->refreshData(node);
    return true;
}

// --- touches ------------------------------------------------------------------------------------------------

bool EquipLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (isTouchMenu(touch)) return false;  // this layer was replaced or closed
    // Results of the previous touch are cleared before any early return, because the move and end
    // handlers choose their path by these fields.
    pickedItem = nullptr;
    isTouchFromSlot = false;
    isTouchFromList = false;
    if (btnPrevPage && btnPrevPage->isTouchInsideWithTouch(touch)) {
        moveItemPage(true);
        return false;
    }
    if (btnNextPage && btnNextPage->isTouchInsideWithTouch(touch)) {
        moveItemPage(false);
        return false;
    }
    // A touched slot switches the list to its type. An empty slot counts too: pickedItem is then
    // null, so no copy is made, but isTouchFromSlot still keeps the list from being tested.
    for (QSlotSprite* slot : qSlotArr) {
        if (!slot->isTouchInside(touch)) continue;
        selItemType = slot->itemType;
        refreshQslot(selItemType);
        refreshTgItems(selItemType);
        pickedItem = slot->conItem;
        infoSlotItem->refreshData(pickedItem);
        refreshUnitStat();
        // Touching the same slot type again keeps the list's chosen item; a new type drops it,
        // since it belongs to the former list.
        if (selItemType != lastItemType) {
            infoListItem->refreshData(nullptr);
            chosenItemMEM = nullptr;
            lastItemType = selItemType;
        }
        isTouchFromSlot = true;
        break;
    }
    if (!isTouchFromSlot) {
        for (ItemSprite* node : tgItemArr) {
            // tgItemArr holds the type's items, while the page shows five, so nodes not attached
            // to this layer are passed over.
            if (node->getParent() != this || !node->isTouchInside(touch)) continue;
            for (ItemSprite* other : tgItemArr) other->turnToActive(false);
            pickedItem = node;
            infoListItem->refreshData(node);
            refreshUnitStat();
            node->turnToActive(true);
            chosenItemMEM = node->srcItemMEM.get();
            isTouchFromList = true;
            break;
        }
    }
    if (pickedItem && pickedItem->srcItemMEM) {
        pickedItem->setItemOpacity(150);
        moveItem = ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Slotted, pickedItem->srcItemMEM.get());
        if (moveItem) {
            moveItem->setPosition(touch->getLocation());
            // The copy stays hidden until the first move, so a plain tap shows no second picture.
            moveItem->setVisible(false);
            addChild(moveItem, kZMoving);
        }
    }
    return true;
}

void EquipLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    isOverSlot = false;
    isOverList = false;
    if (!moveItem) return;
    const eng::Vec2 at = touch->getLocation();
    moveItem->setVisible(true);
    moveItem->setPosition(at);
    for (QSlotSprite* slot : qSlotArr) {
        // Slots light up only for a drag from the list, and the list box only for a drag from a
        // slot.
        const bool fits = isTouchFromList && slot->isTouchInside(at);
        slot->highlight_Spr->setColor(fits ? kFits : kPlain);
        isOverSlot = isOverSlot || fits;
    }
    isOverList = isTouchFromSlot && AppUtils::isTouchInside(itemListBox, at);
    itemListBox->setBlendFunc(isOverList ? eng::BlendFunc::ADDITIVE : eng::BlendFunc::NORMAL);
}

void EquipLayer::endDragLooks() {
    if (pickedItem) pickedItem->setItemOpacity(255);
    itemListBox->setBlendFunc(eng::BlendFunc::NORMAL);
    for (QSlotSprite* slot : qSlotArr) slot->highlight_Spr->setColor(kPlain);
    // The layer's child list holds the copy, so the pointer is cleared as soon as the copy is
    // removed.
    if (moveItem) moveItem->removeFromParent();
    moveItem = nullptr;
}

void EquipLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 at = touch->getLocation();
    if (moveItem && moveItem->getParent() == this) {
        moveItem->setVisible(false);
        if (isTouchFromList && pickedItem) {
            // Only the selected slot takes the item, and only when the finger ends on it.
            QSlotSprite* slot = slotOf(selItemType);
            if (slot && slot->isTouchInside(at) && equipFromList(slot, pickedItem->srcItemMEM.get())) {
                infoListItem->refreshData(nullptr);
                chosenItemMEM = nullptr;
                // Cleared before endDragLooks, which would otherwise restore the opacity of a node
                // whose record has just left the list.
                pickedItem = nullptr;
            }
        } else if (isTouchFromSlot && AppUtils::isTouchInside(itemListBox, at)) {
            if (unequipToList(slotOf(moveItem->itemType))) {
                chosenItemMEM = nullptr;
                infoSlotItem->refreshData(nullptr);
            }
            pickedItem = nullptr;
        }
    }
    endDragLooks();
    pickedItem = nullptr;
    // This part runs after a plain tap or a refused drop as well, so the list, the stats and the
    // save follow the current records.
    refreshTgItems(selItemType);
    refreshUnitStat();
    saveThroughOwner();
}

void EquipLayer::onTouchCancelled(eng::Touch*, eng::Event*) {
    // Records change hands only in onTouchEnded, so a cancelled drag has just its looks to undo.
    endDragLooks();
    pickedItem = nullptr;
}
