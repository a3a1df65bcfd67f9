#pragma once

#include <cstdint>
#include <string>

#include "app/AppTypes.h"
#include "content/enums/InitType.h"
#include "content/enums/ItemKind.h"
#include "content/enums/ItemType.h"
#include "content/enums/OwnType.h"
#include "engine/RefPtr.h"
#include "engine/Size.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"
#include "state/records/ItemData_MEM.h"

namespace eng {
class LabelAtlas;
class Touch;
}  // namespace eng
class BattleField;
class UnitSprite;

// The on-screen form of an item: a coin or food dropped on the battle field, a food of the
// party mini-game, an equipment piece in the equipment screen's slots and lists, or a node made
// only to apply a piece's bonus to a unit. It holds the record's five values (kind, id, amount,
// bonus, spare) and the kind's table values.
//   ItemSprite* drop = ItemSprite::create(true, field, OwnType::Mine, InitType::Dropped, true, 0,
//                                         ItemKind::Apple, 1, 0, 0);
class ItemSprite final : public eng::Sprite {
public:
    // A node made from values; `flag` is not read. Id 0 draws an id from 1 to 32000 that no item
    // of the battle carries. The spare value is -1; no source record.
    static ItemSprite* create(bool flag, BattleField* layer, OwnType own, InitType initType, bool isRandBonus,
                              int32_t id, ItemKind kind, int32_t amount, int32_t bonus, int32_t value);
    // A node made from a stored record: its five values, the record kept; value 0, no random bonus.
    static ItemSprite* create(bool flag, BattleField* layer, OwnType own, InitType initType, ItemData_MEM* record);

    // The highlight ring.
    void turnToActive(bool on);
    bool isTurnOnActive() const;
    // May the player take the item now.
    bool isICanGetCondition() const;
    // Applies a taken item: gold, BP, or (a kept kind) a new record in the player's items.
    // True when the item is used up and leaves the field; false for a kept item the full
    // inventory refuses, which stays.
    bool useEffect();
    // Adds (equip) or takes away the piece's bonus on the unit and its card.
    void runEquipEff(bool equip, UnitSprite* unit);
    // The 120 x screen scale square around the item, edges included.
    bool isTouchInside(const eng::Touch* touch) const;
    bool isTouchInside(eng::Vec2 point) const;
    // Within 420 x screen scale of the item.
    bool isTouchInsideArea(const eng::Touch* touch) const;
    // The lift-area ring, shown once.
    void showLiftArea();
    // Opacity of the node, its picture, its holder and its clipped picture.
    void setItemOpacity(int opacity);
    // End of the drop animation: the item lands and may collect itself.
    void dropAniComplete();

    eng::RefPtr<ItemData_MEM> srcItemMEM;  // the record the node was made from, or empty
    BattleField* battleLayer = nullptr;    // not owned; null on the equipment screen
    OwnType ownType = OwnType::Mine;
    InitType initType = InitType::Plain;
    bool isRandBonus = false;
    ItemKind itemKind = ItemKind::Gold;
    int32_t itemID = 0;
    int32_t amount = 0;
    int32_t bonus = 0;
    int32_t spareValue = -1;
    int32_t value = 0;  // gold credited by a gold item
    ItemType itemType = ItemType::Consumable;
    ItemEffType itEffType = EffGold;
    int32_t baseAmount = 0;
    std::string itemName;
    bool isKnownKind = false;  // the kind is in the item table

    eng::Sprite* imgItem = nullptr;  // children of the node
    eng::Sprite* holder = nullptr;
    eng::Sprite* imgClip = nullptr;
    eng::Sprite* activeRing = nullptr;
    eng::Sprite* shadow = nullptr;
    eng::LabelAtlas* lbAmount = nullptr;
    bool isDropping = false;
    eng::Size winSize;
    float screenScale = 1.0f;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    ItemSprite() = default;
    ~ItemSprite() override = default;
    bool init(BattleField* layer, OwnType own, InitType init, bool randBonus);
    void initNameAndExplain();
    void drawRandomBonus();
    void addAmountLabel();
    void startDropAnimation();
    void spr_Complete(eng::Node* node);
    bool grantToPlayerItems();
};
