// Unit screens' base: the page icons, the formation column, the shown card, the
// hit tests and the base touch handling that every unit screen runs first.
#include "actors/UnitSprite.h"
#include "actors/summon/SummonIconSprite.h"
#include "app/SpineButton.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/input/Touch.h"
#include "units/rules/FormationRules.h"
#include "units/rules/UnitPageRules.h"
#include "units/screens/MenuLayer.h"
#include "units/widgets/CardSprite.h"
#include "units/widgets/CardUpgradeUI.h"
#include "units/widgets/RewardBoxSprite.h"

namespace pages = unit_page_rules;

// --- pages
// ---------------------------------------------------------------------------------------------

void MenuLayer::refreshMaxPageLabel() {
  // The count is stored before the label is checked because moveItemLeft and moveItemRight read
  // maxCardPage, which has to be right even when the label could not be made.
  maxCardPage = pages::maxPage(myCardArray_MEM.size());
  if (maxCardPage_Label)
    maxCardPage_Label->setString(std::to_string(maxCardPage));
}

void MenuLayer::refreshCurPageLabel() {
  if (curCardPage_Label)
    curCardPage_Label->setString(std::to_string(curCardPage));
}

void MenuLayer::refreshCurPageSummonicons() {
  // The status screen leaves before anything changes, so neither maxCardPage nor the fusion cover
  // hook below is touched there.
  if (curMenuLType == MenuLType::Status)
    return;
  refreshMaxPageLabel();
  // Each icon is a child of the screen as well as an entry of the array. Clearing the array alone
  // would leave the old pictures on screen, with no entry left to remove them by.
  for (SummonIconSprite *icon : curPage_SumIcon_Arr)
    icon->removeFromParent();
  curPage_SumIcon_Arr.clear();
  // The range is half open and counts from 0 while pages count from 1: with 20 cards, page 2 runs
  // from index 16 up to but not including 20, so four icons are made.
  const pages::PageRange range =
      pages::pageRange(curCardPage, myCardArray_MEM.size());
  const float s = getScreenScale();
  for (std::size_t i = range.first; i < range.end; ++i) {
    CardData_MEM *card = myCardArray_MEM.at(i);
    SummonIconSprite *icon = SummonIconSprite::create(card, this, true);
    if (!icon)
      continue; // logged by the icon
    // The cell number is the count of icons kept so far, not the card's place in the range, so a
    // failed icon leaves no gap. If the third card's icon fails, the fourth card takes cell 2.
    const eng::Vec2 cell = pages::pageCell(
        curPage_SumIcon_Pos, static_cast<int>(curPage_SumIcon_Arr.size()), s);
    icon->setPosition(cell);
    // Target and position are equal, so a rebuilt icon stands still in its cell instead of
    // gliding.
    icon->pos_Dst = cell;
    if (card->is_Formed) {
      icon->viewOn_Choose();
    } else {
      icon->viewOff_Choose();
    }
    icon->viewOff_noBPCover();
    addChild(icon, kZIcon);
    curPage_SumIcon_Arr.pushBack(icon);
  }
  // The hook comes last so that an override finds the complete set of new icons in
  // curPage_SumIcon_Arr.
  refreshFusionCover_InCurSumIconArr();
}

void MenuLayer::moveItemLeft(eng::Ref *) {
  turnPage(pages::previousPage(curCardPage, maxCardPage));
}

void MenuLayer::moveItemRight(eng::Ref *) {
  turnPage(pages::nextPage(curCardPage, maxCardPage));
}

void MenuLayer::turnPage(int32_t page) {
  if (!MenuLayer::isAbleToWorkState())
    return;
  playEffect(kPageSound);
  // The page number must change before the rebuild, which takes its range of cards from
  // curCardPage.
  curCardPage = page;
  refreshCurPageSummonicons();
  refreshCurPageLabel();
}

SummonIconSprite *MenuLayer::pageIconOf(const CardData_MEM *card) const {
  for (SummonIconSprite *icon : curPage_SumIcon_Arr) {
    // Cards are matched by address, so two cards of the same kind stay distinct. Null is an
    // ordinary answer: a card on another page has no icon here.
    if (icon->cardMEM.get() == card)
      return icon;
  }
  return nullptr;
}

SummonIconSprite *MenuLayer::formationIconOf(const CardData_MEM *card) const {
  for (SummonIconSprite *icon : sel_SumIcon_Arr) {
    if (icon->cardMEM.get() == card)
      return icon;
  }
  return nullptr;
}

// --- formation
// --------------------------------------------------------------------------------------------

void MenuLayer::refreshSelSummonIcons() {
  for (SummonIconSprite *icon : sel_SumIcon_Arr)
    icon->removeFromParent();
  sel_SumIcon_Arr.clear();
  // Slots are put in order before any icon is placed, since the loop below positions each icon by
  // its card's idxFormed.
  formation_rules::normalise(myCardArray_MEM);
  const float s = getScreenScale();
  for (CardData_MEM *card : myCardArray_MEM) {
    if (!card->is_Formed)
      continue;
    SummonIconSprite *icon = SummonIconSprite::create(card, this, true);
    if (!icon)
      continue; // logged by the icon
    const eng::Vec2 slot =
        pages::formationSlot(sel_SumIcon_Pos, card->idxFormed, s);
    icon->setPosition(slot);
    icon->pos_Dst = slot;
    icon->viewOffLevelParam();
    icon->viewOff_noBPCover();
    addChild(icon, kZIcon);
    sel_SumIcon_Arr.pushBack(icon);
  }
}

void MenuLayer::refreshSelSummonIcons_Position() {
  const float s = getScreenScale();
  for (SummonIconSprite *icon : sel_SumIcon_Arr) {
    // Only the target changes. The icon keeps its present position and travels from there, whereas
    // refreshSelSummonIcons sets both and so makes icons jump.
    icon->pos_Dst =
        pages::formationSlot(sel_SumIcon_Pos, icon->cardMEM->idxFormed, s);
  }
}

void MenuLayer::refreshMyFaceUnit() {
  const CardData_MEM *leader = formation_rules::leader(myCardArray_MEM);
  // Without a leader the previous face unit stays, and an unchanged kind skips the save.
  if (!leader || leader->unitKind == myFaceKind)
    return;
  myFaceKind = leader->unitKind;
  saveGameData_To_MEM();
}

void MenuLayer::equipToSelectArray(CardData_MEM *card) {
  // The join is both the test and the change: once it succeeds, the card is formed and its
  // idxFormed is the slot used for the target below.
  if (!formation_rules::join(myCardArray_MEM, card)) {
    eng::log("MenuLayer::equipToSelectArray : the card is formed already or "
             "the formation is full");
    return;
  }
  SummonIconSprite *icon = SummonIconSprite::create(card, this, true);
  if (!icon) {
    // The card has already joined, so the join is undone; otherwise it would hold a slot with no
    // icon in the column.
    formation_rules::leave(myCardArray_MEM, card);
    return;
  }
  for (SummonIconSprite *pageIcon : curPage_SumIcon_Arr) {
    if (pageIcon->cardMEM.get() == card)
      pageIcon->viewOn_Choose();
  }
  // The lifted copy is preferred as the starting point, so the icon sets off from where the finger
  // dropped it. With no copy and the card on another page there is no start to take, and the
  // position stays as created.
  const SummonIconSprite *from =
      moveIcon_1_Arr.empty() ? pageIconOf(card) : moveIcon_1_Arr.front();
  if (from)
    icon->setPosition(from->getPosition());
  icon->pos_Dst =
      pages::formationSlot(sel_SumIcon_Pos, card->idxFormed, getScreenScale());
  icon->viewOffLevelParam();
  icon->viewOff_noBPCover();
  addChild(icon, kZIcon);
  sel_SumIcon_Arr.pushBack(icon);
  refreshMenuItem();
}

void MenuLayer::unEquipFromSelectArray(CardData_MEM *card) {
  if (!card)
    return;
  for (SummonIconSprite *pageIcon : curPage_SumIcon_Arr) {
    if (pageIcon->cardMEM.get() == card)
      pageIcon->viewOff_Choose();
  }
  // The card must leave before the icons are given new targets, because leaving renumbers the
  // later slots. With slots 0, 1 and 2 filled, removing slot 1 turns the card in slot 2 into slot
  // 1, and its icon then glides up.
  formation_rules::leave(myCardArray_MEM, card);
  if (SummonIconSprite *icon = formationIconOf(card)) {
    icon->removeFromParent();
    sel_SumIcon_Arr.eraseObject(icon);
    refreshSelSummonIcons_Position();
  }
  refreshMenuItem();
}

// --- the shown card
// -----------------------------------------------------------------------------------------

void MenuLayer::refreshActiveCard_1_Arr(bool silence, CardData_MEM *card) {
  for (CardSprite *widget : activeCard_1_Arr)
    widget->removeFromParent();
  activeCard_1_Arr.clear();
  if (!card) {
    if (buttonUnitInfo)
      buttonUnitInfo->setVisible(false);
    if (upgradeUI)
      upgradeUI->setVisible(false);
    for (RewardBoxSprite *box : rewardBoxArr)
      box->setVisible(true);
    if (dimPanelNode)
      dimPanelNode->setOpacity(255);
    activeCardMEM = nullptr;
    return;
  }
  CardSprite *widget = CardSprite::create(this, card, toBtType(curBtType));
  if (!widget) {
    // The previous widget is already gone, so its record is dropped too; onTouchBegan then opens
    // no unit detail for a card that is not on screen.
    activeCardMEM = nullptr;
    return;
  }
  activeCardMEM = card;
  if (dimPanelNode)
    dimPanelNode->setOpacity(100);
  UnitSprite *unit = widget->illustUnit;
  if (silence && unit)
    unit->isMuted = true;
  widget->fadeIn();
  const float s = getScreenScale();
  // On the fusion screen the card is centred in the space left of the page grid, which ends 121 s
  // before the centre of cell 0. With s = 1 and cell 0 at x = 821, the card stands at x = 350.
  widget->setPosition(curMenuLType == MenuLType::Fusion
                          ? eng::Vec2((curPage_SumIcon_Pos.x - 121 * s) / 2,
                                      winSize.height / 2 + 136.8f * s)
                          : eng::Vec2(winSize.width / 2 - 400 * s,
                                      winSize.height / 2 - 48 * s));
  activeCard_1_Arr.pushBack(widget);
  addChild(widget, kZCard);
  for (RewardBoxSprite *box : rewardBoxArr)
    box->setVisible(false);
  if (buttonUnitInfo)
    buttonUnitInfo->setVisible(true);
  if (upgradeUI) {
    upgradeUI->setVisible(true);
    upgradeUI->refreshDataByCardMEM(card);
  }
  if (unit)
    runSoundEff_VoiceKind(static_cast<int32_t>(unit->voiceKind));
}

// --- hit tests
// ----------------------------------------------------------------------------------------------

bool MenuLayer::isTouch_ActiveCard(const eng::Touch *touch) const {
  const CardSprite *widget = activeCard_1_Arr.front();
  const bool hit =
      widget && pages::hitsCard(widget->getPosition(), touch->getLocation(),
                                getScreenScale());
  if (hit)
    eng::log("MenuLayer::isTouch_ActiveCard : the shown card is touched");
  return hit;
}

bool MenuLayer::isTouch_IconSpr(const SummonIconSprite *icon,
                                const eng::Touch *touch) const {
  const bool hit =
      icon && pages::hitsIcon(icon->getPosition(), touch->getLocation(),
                              getScreenScale());
  if (hit)
    eng::log("MenuLayer::isTouch_IconSpr : kind %d", icon->cardMEM->unitKind);
  return hit;
}

bool MenuLayer::isTouchInside_curPage_SumIcon_Arr_AreaWithTouch(
    const eng::Touch *touch) const {
  // The area is spanned by cells 0 and 15 rather than by the icons present, so the empty cells of
  // a part-filled page count as well.
  return pages::inPageGrid(curPage_SumIcon_Pos, curPage_SumIcon_LastPos,
                           touch->getLocation(), getScreenScale());
}

bool MenuLayer::isTouchInside_sel_SumIcon_Arr_AreaWithTouch(
    const eng::Touch *touch) const {
  return pages::inFormationColumn(sel_SumIcon_Pos, touch->getLocation(),
                                  getScreenScale());
}

bool MenuLayer::isTouchInside_button(const eng::Node *node,
                                     const eng::Touch *touch) const {
  return node && pages::hitsButton(node->getPosition(), touch->getLocation(),
                                   getScreenScale());
}

bool MenuLayer::isTouchInside_trashCan(const eng::Node *node,
                                       const eng::Touch *touch) const {
  // A hidden trash can is never hit, unlike the buttons above, whose visibility is not considered.
  return node && node->isVisible() &&
         pages::hitsTrashCan(node->getPosition(), touch->getLocation(),
                             getScreenScale());
}

// --- the base touch handling
// ------------------------------------------------------------------------------

bool MenuLayer::onTouchBegan(eng::Touch *touch, eng::Event *) {
  if (isChangingScene() || isUnitInfoLOn)
    return false;
  auto pressed = [touch](SpineButton *button) {
    return button && button->isTouchInsideWithTouch(touch);
  };
  // A screen's own tab is skipped, so a touch on it falls through to the checks below instead of
  // reopening the same screen.
  if (curMenuLType != MenuLType::BattleReady && pressed(menuBtRed)) {
    openBtRedScene(menuBtRed);
    return false;
  }
  if (curMenuLType != MenuLType::Status && pressed(menuStatus)) {
    openStatusScene(menuStatus);
    return false;
  }
  if (curMenuLType != MenuLType::Fusion && pressed(menuFusion)) {
    openFusionScene(menuFusion);
    return false;
  }
  if (pressed(menuShop)) {
    openShopScene(menuShop);
    return false;
  }
  if (activeCardMEM && pressed(buttonUnitInfo)) {
    addUnitInfoLayer(false, UnInfoType::Stat, activeCardMEM);
    return false;
  }
  // The arrow uses up the touch even when turnPage refuses to turn, so the press cannot also start
  // a drag.
  if (pressed(buttonLeft)) {
    moveItemLeft(buttonLeft);
    return false;
  }
  if (pressed(buttonRight)) {
    moveItemRight(buttonRight);
    return false;
  }
  return true;
}
