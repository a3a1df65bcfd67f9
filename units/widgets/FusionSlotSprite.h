#pragma once

#include "engine/Node.h"
#include "engine/RefVector.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

class CardData_MEM;
class FusionLayer;
class SummonIconSprite;

namespace eng {
class Sprite;
class Touch;
}  // namespace eng

// The fusion tray at the bottom left of the fusion screen: up to two ready icons side by side (the
// first is card A of a fusion, the second card B) and the fusion button, lit once both places are
// filled. It decides which cards it takes and answers its owner's touch tests; the fusion itself
// is the screen's (MenuLayer::fusionUnitsInSlot). Its touch tests add the tray's own position, so
// it must be a direct child of a full-screen layer at the origin.
//   FusionSlotSprite* tray = FusionSlotSprite::create(fusionScreen);
//   fusionScreen->addChild(tray, 1712);
class FusionSlotSprite final : public eng::Node {
public:
    // Null when the tray cannot be made. The owner outlives the tray.
    static FusionSlotSprite* create(FusionLayer* owner);

    // The button at opacity 255 with two ready icons, else 100.
    void refreshCon();
    // The background glows (additive) while a card it would take is held over it / drawn normally.
    void turnOn_AbleToDrop();
    void turnOff_AbleToDrop();
    // A ready icon for the card, at the first place or 232 s right of it; a third is refused (the
    // caller asks isAbleToJoinReadyArr first). Then the button and the page covers follow.
    void createSumIconToReady(CardData_MEM* card);
    // Removes the ready icon under the touch, or the one of the card, if any; a remaining icon moves
    // to the first place. Then the button and the page covers follow.
    void tryRemoveReadyIcon(const eng::Touch* touch);
    void tryRemoveReadyIconByCarmMEM(const CardData_MEM* card);
    // Removes both icons at once (the fusion has taken their cards) and dims the button.
    void removeAllReadyIcons();

    // Touch tests, the touch in the tray's parent, bounds inside; all false while the tray is hidden.
    // The button was pressed with two icons ready: it flashes.
    bool isTouchFusionBtnWithTouch(const eng::Touch* touch);
    // The drop area: 484 s wide and 176 s high from the tray's position.
    bool isTouchinReadyIconArea(const eng::Touch* touch) const;
    // On that ready icon: 116 s either side of it, from its foot up to 152 s.
    bool isTouchinReadyIcon(const SummonIconSprite* icon, const eng::Touch* touch) const;
    // The tray would take the card: fewer than two ready and not this very card already.
    bool isAbleToJoinReadyArr(const CardData_MEM* card) const;

    eng::RefVector<SummonIconSprite> readyArr;  // the ready icons in order, at most two; children too
    eng::Size winSize;
    float screenScale = 1.0f;
    bool isWide = false;
    FusionLayer* fusionLayer = nullptr;  // not owned: the screen that owns the tray
    // Children of the tray.
    eng::Sprite* slotBg = nullptr;
    eng::Sprite* fusionBtn = nullptr;
    eng::Sprite* fusionBtnFlash = nullptr;  // the button again, additive, normally transparent
    eng::Vec2 pos_FirstReady;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    FusionSlotSprite() = default;
    ~FusionSlotSprite() override = default;
    bool init(FusionLayer* owner);
    void initUI();
    void removeReadyIcon(SummonIconSprite* icon);
    // The button and the page icons' covers follow the tray's content.
    void contentChanged();
};
