// Unit detail base: the backdrop, the panel with the preview unit, the exit button, the tab row,
// the tab switch and the closing of the layer.
#include "units/screens/UnitInfoBaseLayer.h"

#include "actors/UnitSprite.h"
#include "app/AppUtils.h"
#include "app/SpineButton.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "state/records/CardData_MEM.h"
#include "units/screens/MenuLayer.h"

namespace {

constexpr SpnBtnType kStatTabKind = 12;
constexpr SpnBtnType kEquipTabKind = 11;
constexpr SpnBtnType kFusionTabKind = 13;

}  // namespace

bool UnitInfoBaseLayer::initWith(MenuLayer* owner, CardData_MEM* card) {
    if (!owner || !card) {
        eng::log("UnitInfoBaseLayer::init : no owner or no card");
        return false;
    }
    if (!BaseLayer::init()) return false;
    menuLayer = owner;
    curCdMEM = card;
    setLanguageType(owner->getLanguageType());
    addUI();
    addMenu();
    addUnit();
    turnOnBackKey();
    return true;
}

void UnitInfoBaseLayer::addUI() {
    const float s = getScreenScale();
    eng::Sprite* backdrop = AppUtils::getBoxSpr(BoxDark, eng::Vec2(0, 0), winSize, 0, 255);
    addChild(backdrop, kZBox);
    infoPanel = AppUtils::getBoxSpr(BoxBlue, eng::Vec2(0.5f, 0.5f), eng::Size(850 * s, 720 * s),
                                    static_cast<int>(80 * s), 200);
    infoPanel->setPosition(eng::Vec2(winSize.width / 2 - 470 * s, winSize.height / 2 + 160 * s));
    addChild(infoPanel, kZBox);
}

void UnitInfoBaseLayer::addMenu() {
    const float s = getScreenScale();
    const char* folder = isWide() ? "ObbImg/UI/stageConfirm/fhd/" : "ObbImg/UI/stageConfirm/hd/";
    const std::string stem = std::string(folder) + "stconf_btn_exit";
    eng::MenuItemImage* exit =
        eng::MenuItemImage::create(stem + "_n.png", stem + "_a.png", [this](eng::Ref*) { backScene(); });
    exit->setScale(isWide() ? s : 2 * s);
    exit->setPosition(eng::Vec2(winSize.width - 120 * s, winSize.height - 120 * s));
    exitMenu = eng::Menu::create(exit, nullptr);
    exitMenu->setPosition(eng::Vec2::ZERO);
    addChild(exitMenu, kZButton);

    const eng::Vec2 b(winSize.width - 380 * s, winSize.height - 120 * s);
    const float d = static_cast<float>(static_cast<int>(-220 * s));
    statTabBtn = addLanguageButton(kStatTabKind, b + eng::Vec2(2 * d, 0), kZButton);
    equipTabBtn = addLanguageButton(kEquipTabKind, b + eng::Vec2(d, 0), kZButton);
    fusionTabBtn = addLanguageButton(kFusionTabKind, b, kZButton);
    // The fusion tab follows the owner's: locked until fusion opens, hidden where the owner hides
    // its tabs (versus, infinite and duel screens).
    if (fusionTabBtn && !menuLayer->isOpenFusionMenu) fusionTabBtn->changeToLock(true);
    if (fusionTabBtn && !(menuLayer->menuFusion && menuLayer->menuFusion->isVisible())) fusionTabBtn->setVisible(false);
}

void UnitInfoBaseLayer::addUnit() {
    const float s = getScreenScale();
    previewUnit = UnitSprite::create(false, curCdMEM, -1, getLanguageType(), BtType::DisplayOnly, nullptr, 0,
                                     static_cast<UnitKind>(curCdMEM->unitKind), curCdMEM->curHP, curCdMEM->curMP, true,
                                     false, false);
    if (!previewUnit) return;  // logged by the unit; the tabs work without the preview
    // Large units move left and down so that they stay in the panel.
    eng::Vec2 offset(-10 * s, -120 * s);
    const int l = static_cast<int>(200 * s);
    const int halfWidth = previewUnit->halfWidth;
    const int halfHeight = previewUnit->halfHeight();
    if (l < halfWidth) offset.x += static_cast<float>(l - halfWidth);
    if (l < halfHeight) offset.y += static_cast<float>(l - halfHeight) / 2;
    previewUnit->setPosition(infoPanel->getPosition() + offset);
    previewUnit->setScale(1.5f);
    for (eng::Sprite* bar : {previewUnit->hpBar_Base, previewUnit->hpBar_Fill, previewUnit->hpBar_Trail}) {
        if (bar) bar->setVisible(false);
    }
    previewUnit->fadeToFull(0);
    addChild(previewUnit, kZUnit);
}

void UnitInfoBaseLayer::onEnter() {
    BaseLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void UnitInfoBaseLayer::onExit() {
    setTouchEnabled(false);
    BaseLayer::onExit();
}

void UnitInfoBaseLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) backScene();
}

void UnitInfoBaseLayer::backScene() {
    if (isClosing) return;
    isClosing = true;
    // The owner removes this layer; from here on only the owner is used.
    MenuLayer* owner = menuLayer;
    owner->removeUnitInfoLayer(this);
    if (owner->activeCardMEM && !owner->activeCard_1_Arr.empty()) {
        owner->refreshActiveCard_1_Arr(true, owner->activeCardMEM);
    }
}

bool UnitInfoBaseLayer::isTouchMenu(const eng::Touch* touch) {
    MenuLayer* owner = menuLayer;
    CardData_MEM* card = curCdMEM;
    auto pressed = [touch](SpineButton* button) { return button && button->isTouchInsideWithTouch(touch); };
    if (unInfoType != UnInfoType::Stat && pressed(statTabBtn)) {
        owner->addUnitInfoLayer(true, UnInfoType::Stat, card);
        return true;
    }
    if (unInfoType != UnInfoType::Equip && pressed(equipTabBtn)) {
        owner->addUnitInfoLayer(true, UnInfoType::Equip, card);
        return true;
    }
    // A locked button takes no touch, so the fusion tab answers only once fusion is open.
    if (pressed(fusionTabBtn)) {
        backScene();
        if (owner->curMenuLType != MenuLType::Fusion) owner->openFusionScene(nullptr);
        return true;
    }
    return false;
}
