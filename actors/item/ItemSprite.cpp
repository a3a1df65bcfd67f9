// Item nodes: creation from values or a record, the kind's table values and pictures, the amount
// label, the highlight ring, touch tests and opacity.
#include "actors/item/ItemSprite.h"

#include <cstdio>

#include "actors/BattleField.h"
#include "actors/field/BattleIds.h"
#include "actors/item/ItemRules.h"
#include "app/ScreenMetrics.h"
#include "content/items/ItemTable.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "engine/input/Touch.h"

namespace {

constexpr int kPictureTag = 1;
constexpr int kHolderTag = 2;
constexpr const char* kSlotFrame = "Item/ItemImg/item_slot.png";

}  // namespace

// The id, amounts and value are set before init because init reads them: the kind picks the table
// row, the amount becomes the label text, and a random draw may replace the bonus.
ItemSprite* ItemSprite::create(bool, BattleField* layer, OwnType own, InitType initType, bool isRandBonus, int32_t id,
                               ItemKind kind, int32_t amount, int32_t bonus, int32_t value) {
    auto* item = new ItemSprite();
    item->itemKind = kind;
    // Without a layer the test reports no id as in use, so the first number drawn is accepted.
    item->itemID = id != 0 ? id
                           : drawBattleId([layer](int32_t i) { return layer && layer->isItemIdInUse(i); },
                                          "ItemSprite::create");
    item->amount = amount;
    item->bonus = bonus;
    item->spareValue = -1;
    item->value = value;
    // A node whose init failed isn't in the autorelease pool yet, so it is deleted directly. On
    // success the pool holds the creation reference, and the caller must add the node to a parent
    // or retain it to keep it.
    if (!item->init(layer, own, initType, isRandBonus)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

ItemSprite* ItemSprite::create(bool, BattleField* layer, OwnType own, InitType initType, ItemData_MEM* record) {
    if (!record) {
        eng::log("ItemSprite::create - 아이템 레코드가 NULL");
        return nullptr;
    }
    auto* item = new ItemSprite();
    // The reference keeps the record alive as long as the node. The five values below are copies,
    // so a later change to the record doesn't reach the node.
    item->srcItemMEM = record;
    // The cast accepts a number outside the enum; initNameAndExplain then finds no table row for
    // it and leaves isKnownKind false.
    item->itemKind = static_cast<ItemKind>(record->itemKind);
    item->itemID = record->uniqueID;
    item->amount = record->amount;
    item->bonus = record->bonusLv;
    item->spareValue = record->spareValue;
    item->value = 0;
    if (!item->init(layer, own, initType, false)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// The order matters: initNameAndExplain reads ownType, initType and screenScale and creates the
// child sprites, addAmountLabel creates the label, and only then can the switch show or hide them.
bool ItemSprite::init(BattleField* layer, OwnType own, InitType init, bool randBonus) {
    if (!eng::Sprite::init()) return false;
    battleLayer = layer;
    ownType = own;
    initType = init;
    isRandBonus = randBonus;
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    winSize = metrics.winSize;
    screenScale = metrics.scale;
    setCascadeOpacityEnabled(true);

    initNameAndExplain();
    drawRandomBonus();
    addAmountLabel();

    isDropping = false;
    switch (initType) {
        // The picture and shadow are made transparent rather than invisible because the drop
        // animation brings them back with fades, to 255 and 200. It has to start after the
        // children exist, since its actions run on them.
        case InitType::Dropped:
            isDropping = true;
            imgItem->setOpacity(0);
            shadow->setOpacity(0);
            holder->setVisible(false);
            lbAmount->setVisible(false);
            startDropAnimation();
            break;
        case InitType::Plain:
            holder->setVisible(false);
            break;
        case InitType::Bare:
            holder->setVisible(false);
            shadow->setVisible(false);
            break;
        // Both types show the clipped copy inside the holder in place of imgItem. The hidden
        // sprite still exists, so code that touches imgItem needs no null test.
        case InitType::Clipped:
        case InitType::Slotted:
            holder->setVisible(true);
            imgItem->setVisible(false);
            shadow->setVisible(false);
            break;
        // The shadow of a held item was already hidden by initNameAndExplain; its picture stays
        // visible and its holder is empty.
        case InitType::Held:
            break;
    }
    return true;
}

void ItemSprite::initNameAndExplain() {
    // A kind missing from the table borrows the unknown row, so the pictures and fields below are
    // still filled in. isKnownKind records the difference, and useEffect relies on it to give
    // nothing for such a kind.
    const ItemRow* found = findItemRow(toInt(itemKind));
    if (!found) eng::log("아이템스프라이트_이름설명 초기화 중 범위에러 발생. 종류 : %d", toInt(itemKind));
    const ItemRow& row = found ? *found : unknownItemRow();
    isKnownKind = found != nullptr;
    itemType = row.itemType;
    itEffType = row.effType;
    baseAmount = row.baseAmount;
    itemName = row.name;

    eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Item/item.plist");
    const float s = screenScale;
    imgItem = eng::Sprite::create(itemPicturePath(row));
    imgItem->setScale(s);
    // Anchored at its bottom centre, the picture stands on the node's origin, where the shadow is
    // centred.
    imgItem->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    if (ownType == OwnType::Enemy) imgItem->setColor(eng::Color3B(200, 100, 100));
    addChild(imgItem, 1, kPictureTag);

    holder = eng::Sprite::create();
    holder->setCascadeOpacityEnabled(true);
    if (initType == InitType::Clipped || initType == InitType::Slotted) {
        // Half the side of the clipping window, cut to whole units: at scale 1.5 it is 90, so the
        // window spans 180 by 180 around the node's origin.
        const float g = static_cast<float>(static_cast<int32_t>(60.0f * s));
        auto* stencil = eng::DrawNode::create();
        stencil->drawSolidRect(eng::Vec2(-g, g), eng::Vec2(g, -g), eng::Color4F::WHITE);
        auto* clip = eng::ClippingNode::create(stencil);
        // Created for clipped and slotted items only; elsewhere imgClip stays null and has to be
        // tested before use.
        imgClip = eng::Sprite::create(itemPicturePath(row));
        imgClip->setPosition(eng::Vec2(0, 0));
        imgClip->setScale(s);
        clip->addChild(imgClip);
        holder->addChild(clip);
    }
    holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(holder, 2, kHolderTag);

    // The slot frame sits at depth 0, between the highlight ring at -1 and the holder at 2.
    if (initType == InitType::Slotted) {
        auto* frame = eng::Sprite::create(kSlotFrame);
        frame->setScale(s);
        addChild(frame, 0);
    }

    // The highlight reuses the slot frame, tinted green, 1.2 times as large and drawn behind
    // everything else, so that it shows as a glowing border. It stays hidden until turnToActive.
    activeRing = eng::Sprite::create(kSlotFrame);
    activeRing->setScale(1.2f * s);
    activeRing->setColor(eng::Color3B(0, 255, 0));
    activeRing->setBlendFunc(eng::BlendFunc::ADDITIVE);
    activeRing->setVisible(false);
    addChild(activeRing, -1);

    shadow = eng::Sprite::create("ObbImg/Character/s_shadow_pure.png");
    shadow->setScale(3.0f * s);
    shadow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    shadow->setPosition(eng::Vec2(0, 0));
    if (initType == InitType::Held) shadow->setVisible(false);
    addChild(shadow, -1);

    // The sparkle starts after one second, 40 x scale above the origin. The delay runs on this
    // node, so the captured pointer is used only while the node's own actions run, and the
    // particle node removes itself when it finishes.
    if (initType == InitType::Dropped || initType == InitType::Plain) {
        runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this, s] {
                                            auto* sparkle = eng::ParticleSystem::create("Effect/Particle/dropitemeff.plist");
                                            sparkle->setScale(2.0f * s);
                                            sparkle->setAutoRemoveOnFinish(true);
                                            sparkle->setPosition(eng::Vec2(0, 40.0f * s));
                                            addChild(sparkle, 5);
                                        }),
                                        nullptr));
    }
}

void ItemSprite::drawRandomBonus() {
    if (!isRandBonus) return;
    // The number is drawn before the kind is tested, so each random-bonus item uses one up. A draw
    // of 0.655 gives n = 65 and bonus level 2, but only kinds above 9999 take it, in place of the
    // bonus passed in.
    const auto n = static_cast<int32_t>(100.0f * eng::Random::instance().random01());
    if (toInt(itemKind) > 9999) bonus = item_rules::randomBonusOfDraw(n);
    // Clearing the flag keeps a second call from drawing again.
    isRandBonus = false;
}

void ItemSprite::addAmountLabel() {
    // Sixteen bytes hold the longest 32-bit number, eleven characters with its sign, and the end
    // mark.
    char text[16];
    std::snprintf(text, sizeof text, "%d", amount);
    lbAmount = eng::LabelAtlas::create(text, "UI/ImgFont/num_nor_wh-hd.png", 14, 18, '0');
    lbAmount->setScale(screenScale);
    // Anchored at its right edge, the number grows leftward as digits are added and keeps its
    // right end at 84 x scale. An amount of 1 or less shows no label.
    lbAmount->setAnchorPoint(eng::Vec2(1.0f, 0.0f));
    lbAmount->setPosition(eng::Vec2(84.0f * screenScale, -76.0f * screenScale));
    lbAmount->setVisible(amount > 1);
    addChild(lbAmount, 1);
}

// The ring's visibility is itself the highlight state that isTurnOnActive reads back; there is no
// separate flag to keep in step.
void ItemSprite::turnToActive(bool on) { activeRing->setVisible(on); }

bool ItemSprite::isTurnOnActive() const { return activeRing->isVisible(); }

bool ItemSprite::isTouchInside(const eng::Touch* touch) const { return touch && isTouchInside(touch->getLocation()); }

// The node's position is relative to its parent, so the point must be in the parent's coordinates.
// The square depends on the screen scale alone, not on the picture's size.
bool ItemSprite::isTouchInside(eng::Vec2 point) const {
    return item_rules::isInsideSquare(getPosition(), point, screenScale);
}

// The radius of 420 x scale is half the width of 840 x scale to which showLiftArea grows its ring.
// A null touch counts as outside.
bool ItemSprite::isTouchInsideArea(const eng::Touch* touch) const {
    return touch && item_rules::isInsideArea(getPosition(), touch->getLocation(), screenScale);
}

void ItemSprite::setItemOpacity(int opacity) {
    // The cast keeps only the low eight bits, so callers must stay within 0 to 255: 256 would
    // become 0.
    const auto a = static_cast<uint8_t>(opacity);
    // The shadow, ring and label are not set below; they follow through the node's cascading
    // opacity.
    setOpacity(a);
    imgItem->setOpacity(a);
    holder->setOpacity(a);
    if (imgClip) imgClip->setOpacity(a);
}
