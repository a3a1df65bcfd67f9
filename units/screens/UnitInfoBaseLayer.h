#pragma once

#include <cstdint>

#include "app/BaseLayer.h"

class CardData_MEM;
class MenuLayer;
class SpineButton;
class UnitSprite;

namespace eng {
class Menu;
class Sprite;
class Touch;
}  // namespace eng

// The tab a unit detail layer is.
enum class UnInfoType : int32_t { Stat = 0, Equip = 1 };

// Base of the unit detail's two tabs (the stat tab StatLayer and the equipment tab EquipLayer):
// a full-screen backdrop over the unit screen, the left panel with a large preview of the unit
// bound to the card, the exit button, the row of tab buttons and the back key. The unit screen
// that owns it (MenuLayer::addUnitInfoLayer) outlives it; a tab switch replaces the layer by a
// new one for the same card.
class UnitInfoBaseLayer : public BaseLayer {
public:
    static constexpr int kZBox = -50;
    static constexpr int kZUnit = 1710;
    static constexpr int kZButton = 1712;
    static constexpr int kZCard = 1713;

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Exit button and back key: closes the layer once and has the owner show its card again
    // with the new values. Reads no field of the layer after the owner removed it.
    void backScene();
    // A touch on the other tab replaces this layer by that tab; on the fusion tab (once fusion
    // is open) the layer closes and the owner goes to the fusion screen. True when the touch
    // did either: the layer may then be gone, and the caller touches none of its fields.
    bool isTouchMenu(const eng::Touch* touch);

    // --- fields, in declaration order -------------------------------------------------------------
    CardData_MEM* curCdMEM = nullptr;   // not owned: a card of the owner's myCardArray_MEM
    UnitSprite* previewUnit = nullptr;  // a child, bound to the card
    UnInfoType unInfoType = UnInfoType::Stat;
    eng::Menu* exitMenu = nullptr;
    eng::Sprite* infoPanel = nullptr;
    SpineButton* statTabBtn = nullptr;
    SpineButton* equipTabBtn = nullptr;
    SpineButton* fusionTabBtn = nullptr;  // the third tab: the fusion screen
    bool isClosing = false;
    MenuLayer* menuLayer = nullptr;  // not owned: the unit screen underneath

protected:
    UnitInfoBaseLayer() = default;
    ~UnitInfoBaseLayer() override = default;
    // The base's set-up; each tab runs it first. False without an owner or a card.
    bool initWith(MenuLayer* owner, CardData_MEM* card);
    void addUI();
    void addMenu();
    void addUnit();
};
