#pragma once

#include <array>
#include <cstdint>

#include "content/enums/ItemType.h"
#include "engine/RefVector.h"
#include "units/rules/CardNumbers.h"
#include "units/screens/UnitInfoBaseLayer.h"

class ItemData_MEM;
class ItemInfoUI;
class ItemSprite;
class QSlotSprite;

namespace eng {
class LabelAtlas;
}  // namespace eng

// The unit detail's equipment tab: the unit on its panel between eight slots (sword .. accessory),
// the owned items of the chosen slot type in pages of five, two item info boxes and a preview of
// how the five stats would change. An item dragged from the list onto the chosen slot goes on
// (the slot's former item back to the list); a slot's item dragged onto the list comes off. A
// record is in the owned items or on the card, never both; choosing an item in the list changes
// nothing until it is dropped on its slot. Every finished touch saves through the owner.
//
// Split by topic: EquipLayer.cpp (set-up, slots, list, stat preview), EquipLayerTouch.cpp (the
// drag, the equipping and unequipping).
class EquipLayer final : public UnitInfoBaseLayer {
public:
    static constexpr int kZItem = 1711;
    static constexpr int kZMoving = 1721;
    static constexpr int kZLabel = 1710;

    // Null without an owner or a card.
    static EquipLayer* createWith(MenuLayer* owner, CardData_MEM* card);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // A drag the system cancels ends without a drop: the looks are restored, nothing is saved.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void addUI();
    void addEquips();
    // The slot of the type alone highlighted.
    void refreshQslot(ItemType type);
    // The owned items of the type, the page clamped, the current page's five laid out.
    void refreshTgItems(ItemType type);
    // The current values, and the expected ones while a list item is chosen.
    void refreshUnitStat();
    void moveItemPage(bool previous);
    eng::Vec2 getPosSlot(ItemType type) const;
    QSlotSprite* slotOf(ItemType type) const;

    // Puts the record on the card in the slot (its former item back to the list); false, nothing
    // changed, when the card or the owned items refuse.
    bool equipFromList(QSlotSprite* slot, ItemData_MEM* record);
    // Takes the slot's item off into the owned items; false, nothing changed, when refused.
    bool unequipToList(QSlotSprite* slot);

    // --- fields, in declaration order -------------------------------------------------------------
    eng::RefVector<QSlotSprite> qSlotArr;  // ItemType 2 to 9
    eng::RefVector<ItemSprite> tgItemArr;  // owned items of the selected type
    ItemSprite* pickedItem = nullptr;      // under the touch that began; a slot's or the list's
    ItemSprite* moveItem = nullptr;        // the copy following the finger; a child
    eng::Sprite* itemListBox = nullptr;
    SpineButton* btnPrevPage = nullptr;
    SpineButton* btnNextPage = nullptr;
    int32_t curPage = 1;
    int32_t maxPage = 1;
    eng::LabelAtlas* lbCurPage = nullptr;
    eng::LabelAtlas* lbMaxPage = nullptr;
    bool isTouchFromSlot = false;
    bool isOverSlot = false;
    bool isTouchFromList = false;
    bool isOverList = false;
    ItemInfoUI* infoSlotItem = nullptr;
    ItemInfoUI* infoListItem = nullptr;
    ItemType selItemType = ItemType::None;
    ItemType lastItemType = ItemType::None;
    ItemData_MEM* chosenItemMEM = nullptr;  // not owned: a record of the owned items
    card_numbers::StatTotals statCur{};
    card_numbers::StatTotals statExp{};
    std::array<eng::LabelAtlas*, 5> lbStatCur{};
    std::array<eng::LabelAtlas*, 5> lbStatExp{};

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    EquipLayer() = default;
    ~EquipLayer() override = default;
    bool init(MenuLayer* owner, CardData_MEM* card);
    void addStatBox(eng::Vec2 at);
    eng::LabelAtlas* addStatLabel(eng::Vec2 position);
    // Ends a drag: the picked item's, the list box's and the slots' looks restored, the copy gone.
    void endDragLooks();
    void saveThroughOwner();
};
