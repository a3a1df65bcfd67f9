// The equipment slot widget: frame, silhouette, held item and highlight ring.
#include "units/widgets/QSlotSprite.h"

#include <cmath>

#include "actors/item/ItemSprite.h"
#include "engine/BlendFunc.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/input/Touch.h"

// Draws one item slot in layers and tests touches against a square around its position. From back
// to front lie the highlight at z -1, the frame at 1, the clipped silhouette at 2 and the held
// item at 3, so an item covers the silhouette without anything being hidden. init builds the fixed
// layers once; afterwards setContent swaps the item and turnTo switches the highlight. touchW, set
// in init, sizes both the silhouette's clip and the touch box.
QSlotSprite* QSlotSprite::create(bool isEquipSlot, QSlotType slotType, ItemType itemType) {
    return eng::createAutoreleased<QSlotSprite>(isEquipSlot, slotType, itemType);
}

const char* QSlotSprite::silhouetteOf(ItemType type) {
    switch (type) {
        case ItemType::Sword: return "Item/ItemImg/item_sword.png";
        case ItemType::Helm: return "Item/ItemImg/item_helm.png";
        case ItemType::Armor: return "Item/ItemImg/item_armor.png";
        case ItemType::Shoes: return "Item/ItemImg/item_shoes.png";
        case ItemType::Shield: return "Item/ItemImg/item_shield.png";
        case ItemType::Glove: return "Item/ItemImg/item_glove.png";
        case ItemType::Ring: return "Item/ItemImg/item_ring.png";
        case ItemType::Accessory: return "Item/ItemImg/item_acc.png";
        // Null tells init to build no silhouette, so a new equipment type needs a case here to get
        // one.
        default: return nullptr;
    }
}

bool QSlotSprite::init(bool equipSlot, QSlotType kind, ItemType type) {
    if (!eng::Sprite::init()) return false;
    isEquipSlot = equipSlot;
    slotType = kind;
    itemType = type;
    winSize = eng::Director::getInstance()->getVisibleSize();
    scale = winSize.width / 1920;
    wide = winSize.width >= 1280;
    // The cast drops the fraction, and the halves taken later are whole numbers too. A screen 1366
    // wide gives 85.375, stored as 85 with a half of 42, so the touch box reaches 42 either way.
    touchW = touchH = static_cast<int32_t>(scale * 120);

    eng::Sprite* frame = eng::Sprite::create(kFrame);
    frame->setScale(scale);
    addChild(frame, 1);

    highlight_Spr = eng::Sprite::create(kFrame);
    // The same picture as the frame, a fifth larger and behind it, so a margin of a tenth of the
    // frame's size shows on each side as the ring.
    highlight_Spr->setScale(1.2f * scale);
    highlight_Spr->setColor(eng::Color3B(255, 255, 0));
    highlight_Spr->setBlendFunc(eng::BlendFunc::ADDITIVE);
    highlight_Spr->setVisible(false);
    addChild(highlight_Spr, -1);

    // Without a picture the clip is not built and silhouette_Spr stays null, so code that uses it
    // has to check.
    const char* silhouette = isEquipSlot ? silhouetteOf(itemType) : nullptr;
    if (silhouette) {
        const float a = static_cast<float>(touchW / 2);
        auto* stencil = eng::DrawNode::create();
        // The stencil is a square centred on the slot, touchW / 2 to each side; parts of the
        // silhouette beyond it are not drawn.
        stencil->drawSolidRect(eng::Vec2(-a, a), eng::Vec2(a, -a), eng::Color4F::WHITE);
        auto* clip = eng::ClippingNode::create(stencil);
        silhouette_Spr = eng::Sprite::create(silhouette);
        silhouette_Spr->setScale(scale);
        silhouette_Spr->setColor(eng::Color3B(180, 180, 255));
        silhouette_Spr->setOpacity(150);
        silhouette_Spr->setBlendFunc(eng::BlendFunc::ADDITIVE);
        clip->addChild(silhouette_Spr);
        addChild(clip, 2);
    }
    return true;
}

void QSlotSprite::setContent(ItemSprite* item) {
    // An item given another parent meanwhile is neither removed nor forgotten.
    if (conItem && conItem->getParent() == this) {
        conItem->removeFromParentAndCleanup(true);
        conItem = nullptr;
    }
    if (!item) return;
    conItem = item;
    addChild(item, 3);
    eng::log("QSlotSprite::setContent 호출 - conItem 의 kind : %d", toInt(item->itemKind));
}

bool QSlotSprite::isTouchInside(const eng::Touch* touch) const { return touch && isTouchInside(touch->getLocation()); }

// The point must be in the space of the slot's parent, since it is compared with getPosition.
bool QSlotSprite::isTouchInside(eng::Vec2 point) const {
    const eng::Vec2 p = getPosition();
    const float halfW = static_cast<float>(touchW / 2);
    const float halfH = static_cast<float>(touchH / 2);
    return std::fabs(point.x - p.x) <= halfW && std::fabs(point.y - p.y) <= halfH;
}

void QSlotSprite::turnTo(bool on) { highlight_Spr->setVisible(on); }
