#pragma once

#include <cstdint>

#include "content/enums/ItemType.h"
#include "engine/Size.h"
#include "engine/Sprite.h"

class ItemSprite;

namespace eng {
class Touch;
}  // namespace eng

// Kind of an item slot; the equipment screen's slots are all Equip.
enum class QSlotType : int32_t { Equip = 0 };

// One equipment slot: the frame, the faint silhouette of the item type that belongs there, the
// item node it holds (its child) and a highlight ring behind the frame. It decides nothing: the
// equipment screen places it, tests touches against it and tells it what to hold.
class QSlotSprite final : public eng::Sprite {
public:
    static constexpr const char* kFrame = "Item/ItemImg/item_slot.png";

    static QSlotSprite* create(bool isEquipSlot, QSlotType slotType, ItemType itemType);
    // The silhouette picture of an equipment type (sword .. accessory), or null for any other.
    static const char* silhouetteOf(ItemType type);

    // Empties the slot (an item still its child is removed), then holds the item at z 3; null only empties.
    void setContent(ItemSprite* item);
    // Within the touch box centred on the slot's position, edges included.
    bool isTouchInside(const eng::Touch* touch) const;
    bool isTouchInside(eng::Vec2 point) const;
    // Shows or hides the highlight ring.
    void turnTo(bool on);

    bool isEquipSlot = false;
    QSlotType slotType = QSlotType::Equip;
    ItemType itemType = ItemType::None;
    ItemSprite* conItem = nullptr;  // a child while held
    eng::Sprite* highlight_Spr = nullptr;
    eng::Size winSize;
    float scale = 1;
    bool wide = false;
    int32_t touchW = 0;
    int32_t touchH = 0;
    eng::Sprite* silhouette_Spr = nullptr;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    QSlotSprite() = default;
    ~QSlotSprite() override = default;
    bool init(bool equipSlot, QSlotType kind, ItemType type);
};
