// Unit detail's equipment tab: set-up, the slots with the card's items, the item list and the
// stat preview.
#include "units/screens/EquipLayer.h"

#include "actors/UnitSprite.h"
#include "actors/item/ItemSprite.h"
#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "app/Text3.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "units/rules/EquipRules.h"
#include "units/screens/MenuLayer.h"
#include "units/widgets/ItemInfoUI.h"
#include "units/widgets/QSlotSprite.h"

namespace {

constexpr SpnBtnType kPrevPageKind = 3;
constexpr SpnBtnType kNextPageKind = 5;
constexpr int kZBoxText = -49;

// Korean for LangType 1; the English texts for every other value (Japanese too).
const char* pick(LangType lang, const char* korean, const char* english) {
    return lang == LangType::Korean ? korean : english;
}

constexpr const char* kStatRows[5][2] = {
    {"최대 HP", "MAX HP"}, {"최대 MP", "MAX MP"}, {"공격력", "ATT"}, {"방어력", "DEF"}, {"운", "LUCK"}};

}  // namespace

EquipLayer* EquipLayer::createWith(MenuLayer* owner, CardData_MEM* card) {
    return eng::createAutoreleased<EquipLayer>(owner, card);
}

// The order matters: addUI makes the labels that refreshUnitStat writes to. The item list stays
// empty until refreshTgItems is called with a type.
bool EquipLayer::init(MenuLayer* owner, CardData_MEM* card) {
    eng::log("EquipLayer::init");
    if (!initWith(owner, card)) return false;
    if (equipTabBtn) equipTabBtn->changeTo(true);
    unInfoType = UnInfoType::Equip;
    // The reserved sizes only spare later growth; they are not limits.
    qSlotArr.reserve(8);
    tgItemArr.reserve(250);
    selItemType = ItemType::None;
    lastItemType = ItemType::None;
    addUI();
    addEquips();
    refreshUnitStat();
    return true;
}

void EquipLayer::addUI() {
    const float s = getScreenScale();
    const LangType lang = getLanguageType();
    const eng::Vec2 c = getMetrics().centre();
    itemListBox = eng::Sprite::create("UI/Box/bg_item_eq_arr.png");
    itemListBox->setScale(s);
    itemListBox->setPosition(c + eng::Vec2(450 * s, 10 * s));
    addChild(itemListBox, kZBox);
    const eng::Vec2 box = itemListBox->getPosition();
    DialogWindow* caption = DialogWindow::create();
    caption->setEnv(4);
    caption->setAlignment(AlignLeft);
    caption->setTextOrigin(box + eng::Vec2(-400 * s, 120 * s));
    caption->runTxt(pick(lang, "아이템 리스트", "ITEM LIST"));
    addChild(caption, kZBoxText);

    // An empty list still counts as page 1 of 1.
    curPage = maxPage = 1;
    // The current page is anchored at its right edge and the page count at its left, so longer
    // numbers grow away from the gap between them.
    lbCurPage = addNumberLabel("wh", curPage, box + eng::Vec2(-28 * s, -156 * s), eng::Vec2(1, 0), 180, kZLabel);
    lbMaxPage = addNumberLabel("wh", maxPage, box + eng::Vec2(28 * s, -156 * s), eng::Vec2(0, 0), 180, kZLabel);
    btnPrevPage = addLanguageButton(kPrevPageKind, box + eng::Vec2(-300 * s, -120 * s), kZButton);
    btnNextPage = addLanguageButton(kNextPageKind, box + eng::Vec2(300 * s, -120 * s), kZButton);
    // Hidden until refreshTgItems finds more than one page. A button that could not be made is
    // skipped, here and there.
    for (SpineButton* button : {btnPrevPage, btnNextPage}) {
        if (button) button->setVisible(false);
    }

    const float y0 = (winSize.height / 2 - 198 * s) / 2;
    infoSlotItem = ItemInfoUI::create();
    infoSlotItem->setPosition(eng::Vec2(c.x - 570 * s, y0));
    infoSlotItem->setMsg(pick(lang, "선택 없음", "Choose one"),
                         pick(lang, "장비 종류를 선택해 주세요.", "Select an equip please."));
    addChild(infoSlotItem, kZLabel);
    infoListItem = ItemInfoUI::create();
    infoListItem->setPosition(eng::Vec2(c.x + 570 * s, y0));
    infoListItem->refreshData(nullptr);
    addChild(infoListItem, kZLabel);
    addStatBox(eng::Vec2(c.x, y0));
}

// Anchored at the right edge, so numbers of different lengths line up in a column. The grey is the
// neutral colour that refreshUnitStat goes back to when no item is chosen.
eng::LabelAtlas* EquipLayer::addStatLabel(eng::Vec2 position) {
    eng::LabelAtlas* label = addNumberLabel("wh", 0, position, eng::Vec2(1, 0), 255, kZLabel);
    label->setColor(eng::Color3B(200, 200, 200));
    return label;
}

void EquipLayer::addStatBox(eng::Vec2 at) {
    const float s = getScreenScale();
    const LangType lang = getLanguageType();
    eng::Sprite* box = AppUtils::getBoxSpr(BoxBlue, eng::Vec2(0.5f, 0.5f), eng::Size(540 * s, 320 * s),
                                           static_cast<int>(64 * s), 200);
    box->setPosition(at);
    addChild(box, kZBox);
    const eng::Vec2 p = at + eng::Vec2(27 * s, 42 * s);
    // Makes a separate text window for each line, so every line keeps its own origin.
    auto line = [&](const char* text, eng::Vec2 origin) {
        DialogWindow* window = DialogWindow::create();
        window->setEnv(5);
        window->setAlignment(AlignLeft);
        window->setTextOrigin(origin);
        window->runTxt(text);
        addChild(window, kZBoxText);
    };
    line(pick(lang, "상태 변화 예상 수치", "The expected change of state"), p + eng::Vec2(-274 * s, 62 * s));
    // Cut to whole units towards zero, so all rows are evenly spaced: with s = 0.8 the step is -35
    // instead of -35.2, and the fifth row sits at -140.
    const float dy = static_cast<float>(static_cast<int>(-44 * s));
    const float dx = static_cast<float>(static_cast<int>(200 * s));
    // Row i shows entry i of statCur and statExp. The order of kStatRows must therefore match the
    // order of the totals, or numbers would appear beside the wrong names.
    for (std::size_t i = 0; i < 5; ++i) {
        const float y = dy * static_cast<float>(i);
        line(pick(lang, kStatRows[i][0], kStatRows[i][1]), p + eng::Vec2(-274 * s, y));
        lbStatCur[i] = addStatLabel(p + eng::Vec2(0, y));
        lbStatExp[i] = addStatLabel(p + eng::Vec2(dx, y));
    }
}

// Slots are placed relative to the info panel, so the panel must be in its final position before
// addEquips runs.
eng::Vec2 EquipLayer::getPosSlot(ItemType type) const {
    return equip_rules::slotPosition(infoPanel->getPosition(), type, getScreenScale());
}

// Null when no slot was made for the type; callers must check.
QSlotSprite* EquipLayer::slotOf(ItemType type) const {
    for (QSlotSprite* slot : qSlotArr) {
        if (slot->itemType == type) return slot;
    }
    return nullptr;
}

// Slots first, items second: slotOf can find only slots already in qSlotArr. The slot types are
// walked as numbers, both ends included, so they must stay consecutive in ItemType.
void EquipLayer::addEquips() {
    for (int t = static_cast<int>(equip_rules::kFirstSlotType); t <= static_cast<int>(equip_rules::kLastSlotType); ++t) {
        QSlotSprite* slot = QSlotSprite::create(true, QSlotType::Equip, static_cast<ItemType>(t));
        // A slot that fails is left out, and items of its type then stay unshown.
        if (!slot) continue;
        slot->setPosition(getPosSlot(slot->itemType));
        qSlotArr.pushBack(slot);
        addChild(slot, kZItem);
    }
    for (ItemData_MEM* record : curCdMEM->unitEqArr_MEM) {
        ItemSprite* node = ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Clipped, record);
        if (!node) continue;
        // A record whose type has no slot stays unshown.
        if (QSlotSprite* slot = slotOf(node->itemType)) slot->setContent(node);
    }
}

// Turns on the slot of this type and turns off the others; a type without a slot turns them all
// off.
void EquipLayer::refreshQslot(ItemType type) {
    for (QSlotSprite* slot : qSlotArr) slot->turnTo(slot->itemType == type);
}

// Rebuilds the list of owned items of one type and puts only the current page on screen. Sprites
// are made for the whole type, so the page count and the chosen ring cover the items on other
// pages too.
void EquipLayer::refreshTgItems(ItemType type) {
    for (ItemSprite* node : tgItemArr) {
        // Only the sprites of the page on show have this layer as parent. They must be taken off
        // before the array is cleared, or they would stay on screen with nothing here left to
        // remove them.
        if (node->getParent() == this) node->removeFromParent();
    }
    tgItemArr.clear();
    for (ItemData_MEM* record : menuLayer->myItemArray_MEM) {
        if (equip_rules::factsOf(*record).type != type) continue;
        if (ItemSprite* node = ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Slotted, record)) {
            tgItemArr.pushBack(node);
        }
    }
    maxPage = equip_rules::maxPage(tgItemArr.size());
    // Keeps the page within a list that got shorter: page 3 of a list now two pages long becomes
    // 2. The upper bound has to be at least 1 for clamp to be valid.
    curPage = std::clamp(curPage, 1, maxPage);
    lbMaxPage->setString(std::to_string(maxPage));
    lbCurPage->setString(std::to_string(curPage));
    for (SpineButton* button : {btnPrevPage, btnNextPage}) {
        if (button) button->setVisible(maxPage > 1);
    }
    const float s = getScreenScale();
    const eng::Vec2 first = itemListBox->getPosition() + eng::Vec2(-320 * s, 16 * s);
    // Index of the page's first item: 0 on page 1, kItemsPerPage on page 2. Subtracting it below
    // starts each page again at the left end of the row.
    const std::size_t from = static_cast<std::size_t>(equip_rules::kItemsPerPage * (curPage - 1));
    for (std::size_t i = from; i < tgItemArr.size() && i < from + equip_rules::kItemsPerPage; ++i) {
        ItemSprite* node = tgItemArr.at(i);
        node->setPosition(first + eng::Vec2(160 * s * static_cast<float>(i - from), 0));
        addChild(node, kZItem);
    }
    // The chosen item keeps its ring across page turns and rebuilds.
    for (ItemSprite* node : tgItemArr) node->turnToActive(chosenItemMEM && node->srcItemMEM.get() == chosenItemMEM);
}

// Turns within the type selected now and rebuilds the list, which also redraws the page numbers.
// With no items there is nothing to turn.
void EquipLayer::moveItemPage(bool previous) {
    if (tgItemArr.empty()) return;
    curPage = equip_rules::turnedPage(curPage, maxPage, previous);
    refreshTgItems(selItemType);
}

// Shows the preview unit's present totals and, if an item is chosen, the totals expected with it.
// Call it after refreshTgItems, since the choice is read from the rings set there.
void EquipLayer::refreshUnitStat() {
    if (!previewUnit) {
        eng::log("EquipLayer::refreshUnitStat 에서 현재 유닛이 NULL 이라 리턴");
        return;
    }
    statCur = card_numbers::statTotalsOf(*previewUnit);
    for (std::size_t i = 0; i < lbStatCur.size(); ++i) lbStatCur[i]->setString(std::to_string(statCur[i]));
    const ItemSprite* chosen = nullptr;
    // Searches the whole list and not just the page on show, so the preview stays when the chosen
    // item is on another page.
    for (const ItemSprite* node : tgItemArr) {
        if (node->isTurnOnActive() && node->srcItemMEM) {
            chosen = node;
            break;
        }
    }
    if (!chosen) {
        // Nothing to compare: hide the expected numbers and clear the colours left by an earlier
        // choice.
        for (std::size_t i = 0; i < lbStatCur.size(); ++i) {
            lbStatExp[i]->setVisible(false);
            lbStatCur[i]->setColor(eng::Color3B(200, 200, 200));
        }
        return;
    }
    // The expected totals come from the unit and the item's record. Both numbers of a row are then
    // coloured by comparing its present and expected values.
    statExp = equip_rules::expectedStats(*previewUnit, *chosen->srcItemMEM);
    for (std::size_t i = 0; i < lbStatExp.size(); ++i) {
        lbStatExp[i]->setString(std::to_string(statExp[i]));
        lbStatExp[i]->setVisible(true);
        lbStatExp[i]->setColor(equip_rules::expectedColour(statCur[i], statExp[i]));
        lbStatCur[i]->setColor(equip_rules::currentColour(statCur[i], statExp[i]));
    }
}

// The save goes through the menu layer, which also holds the item collection this tab lists.
void EquipLayer::saveThroughOwner() { menuLayer->saveGameData_To_MEM(); }
