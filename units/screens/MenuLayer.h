#pragma once

#include <cstdint>

#include "content/enums/BtType.h"
#include "content/enums/MenuLType.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"
#include "state/screens/SaveLayer.h"
#include "units/screens/UnitInfoBaseLayer.h"

class CardSprite;
class CardUpgradeUI;
class RewardBoxSprite;
class FusionSlotSprite;
class SpineButton;
class StageSprite;
class SummonIconSprite;

namespace eng {
class LabelAtlas;
class Menu;
class MenuItem;
class Scene;
class SkeletonNode;
class Sprite;
class Touch;
} // namespace eng

// Base of the unit screens (battle-ready, status, fusion): the owned cards in
// pages of 16 icons, the formation column (at most seven, slot 0 the leader),
// the shown card, the tabs between the screens and their scene changes, the
// back key, the store's opening and closing, the sell popup, the unlock banners
// and the drag state the screens' drag machines share. Never shown alone; a
// subclass's factory sets curMenuLType, isVS and isInfinite before its init(),
// which runs this one first.
//
// The class is split by topic: MenuLayer.cpp (set-up, layout, tabs, scene
// changes, back, shop, banners), MenuLayerPages.cpp (pages, formation, shown
// card, hit tests, touches), MenuLayerCarry.cpp (the carry of a lifted page
// icon), MenuLayerSale.cpp (the sell and fusion popups, the sale and the fusion
// of the tray's two cards), MenuLayerUnitInfo.cpp (the unit detail laid over
// the screen).
class MenuLayer : public SaveLayer {
public:
  // Render bands of the unit screens.
  static constexpr int kZPageBG = 1709;
  static constexpr int kZLabel = 1710;
  static constexpr int kZIcon = 1711;
  static constexpr int kZButton = 1712;
  static constexpr int kZCard = 1713;
  static constexpr int kZHint = 1714;
  static constexpr int kZMoveSignal = 1716;
  static constexpr int kZLifted = 1721;
  static constexpr int kZUnitInfo = 1728; // the unit detail layer, also its tag
  static constexpr int kTagUnitInfo = 1728;
  // Kinds of the common popup on the unit screens.
  static constexpr int kPopupSell = 1;
  static constexpr int kPopupFusion = 2;

  MenuLayer(const MenuLayer &) = delete;
  MenuLayer &operator=(const MenuLayer &) = delete;

  // --- own virtual operations, in slot order
  // ------------------------------------------------ Leaves the unit screens:
  // to the main menu from a versus, infinite or duel screen, else to the region
  // map; nothing while the screen is busy.
  virtual void backScene(eng::Ref *sender);
  // The formation changed; the base only logs.
  virtual void refreshMenuItem();
  // Runs after every rebuild of the page icons; the base only logs.
  virtual void refreshFusionCover_InCurSumIconArr();

  bool init() override;
  void onEnter() override;
  void onExit() override;
  // Tabs, page arrows and the detail button; not claimed while a scene change
  // runs or the unit detail is open, or when one of them took the touch.
  // Claimed otherwise.
  bool onTouchBegan(eng::Touch *touch, eng::Event *event) override;
  void onTouchMoved(eng::Touch *, eng::Event *) override {}
  void onTouchEnded(eng::Touch *, eng::Event *) override {}
  void onTouchCancelled(eng::Touch *, eng::Event *) override {}
  // The back key answers an open popup with No, else runs backScene.
  void onKeyReleased(eng::KeyCode key, eng::Event *event) override;
  void clickPopupYes(eng::Ref *sender) override;
  void clickPopupNo(eng::Ref *sender) override;
  void closeShopScene(eng::Scene *shop) override;
  // Rebuilds the current page's icons (nothing on the status screen).
  void refreshCurPageSummonicons() override;

  // --- layout (MenuLayer.cpp)
  // --------------------------------------------------------------------
  void createUI();
  void createMenu();
  // The screen's own tab on, the other two screen tabs and the shop tab off.
  void refreshMainMenu();

  // --- tabs and scene changes
  // ---------------------------------------------------------------------
  void openBtRedScene(eng::Ref *sender);
  void openStatusScene(eng::Ref *sender);
  void openFusionScene(eng::Ref *sender);
  // Once per screen: saves, fades out and 0.56 s later replaces the scene by
  // the target. The screen's own kind, the shop tab, "stay" and unknown kinds
  // are refused before the fade.
  void changeScene(MenuLType target);
  void changeScene_Core(MenuLType target);
  void openShopScene(eng::Ref *sender);
  void moveToShopScene();
  // The unlock banners of selling and fusion, each once.
  void showTutorial();
  void refreshTutorial() { SaveLayer::refreshTutorial(); }
  // No card show runs and the shop is not being opened.
  bool isAbleToWorkState() const;
  // Ends any drag: the flags, the marker, the trash can's blending and the
  // lifted copy.
  void resetTouchEventState();

  // --- pages and formation (MenuLayerPages.cpp)
  // ---------------------------------------------------
  void refreshCurPageLabel();
  void refreshMaxPageLabel();
  void moveItemLeft(eng::Ref *sender);
  void moveItemRight(eng::Ref *sender);
  // One icon per formed card, at its slot.
  void refreshSelSummonIcons();
  // Every formation icon glides to its card's slot.
  void refreshSelSummonIcons_Position();
  // The leader's kind becomes the face unit, saved when it changed.
  void refreshMyFaceUnit();
  // Forms the card into the slot after the last; its icon glides there from the
  // lifted copy (or its page icon). Nothing for a formed card or a full
  // formation.
  void equipToSelectArray(CardData_MEM *card);
  // Takes the card out of the formation (is_Formed clear); later slots move up.
  void unEquipFromSelectArray(CardData_MEM *card);
  // Shows the card as the shown card (silent: its unit does not speak), or
  // clears it for null; a reward box hides while a card shows.
  void refreshActiveCard_1_Arr(bool silence, CardData_MEM *card);

  // The page icon and the formation icon showing the card, or null.
  SummonIconSprite *pageIconOf(const CardData_MEM *card) const;
  SummonIconSprite *formationIconOf(const CardData_MEM *card) const;

  // --- hit tests (touch location in screen points)
  // --------------------------------------------------
  bool isTouch_ActiveCard(const eng::Touch *touch) const;
  bool isTouch_IconSpr(const SummonIconSprite *icon,
                       const eng::Touch *touch) const;
  bool isTouchInside_curPage_SumIcon_Arr_AreaWithTouch(
      const eng::Touch *touch) const;
  bool
  isTouchInside_sel_SumIcon_Arr_AreaWithTouch(const eng::Touch *touch) const;
  bool isTouchInside_button(const eng::Node *node,
                            const eng::Touch *touch) const;
  bool isTouchInside_trashCan(const eng::Node *node,
                              const eng::Touch *touch) const;

  // --- the sell and fusion popups (MenuLayerSale.cpp)
  // ------------------------------------------------ Kind 1 asks whether to
  // sell the card, naming it and its price; kind 2 whether to fuse the tray's
  // two cards (no card).
  void settingPopupByType(int kind, CardData_MEM *card);
  // Sells the card of the lifted copy: its price to the gold, out of the
  // formation and the collection, the page rebuilt, the state saved.
  void sellUnitIn_moveIon_1_Arr();
  // The gold a card sells for.
  int32_t sellPriceOf(CardData_MEM *card);
  // Fuses the tray's first card (A) with its second (B): both leave the
  // formation, the fusion replaces them by their fused card and plays its show,
  // the tray empties, the shown card closes, the page and the collection panel
  // are rebuilt. Nothing without a tray of two.
  void fusionUnitsInSlot();

  // --- the unit detail (MenuLayerUnitInfo.cpp)
  // ------------------------------------------------------ Lays the tab (stat
  // or equipment) for the card over the screen at z and tag 1728; with replace
  // the open one goes first. While it is open the screen refuses touches and
  // its back key is off. A tab that cannot be made leaves the screen as it was
  // before the call.
  void addUnitInfoLayer(bool replace, UnInfoType tab, CardData_MEM *card);
  // Takes the layer away (null: only the back key): the screen answers again.
  void removeUnitInfoLayer(UnitInfoBaseLayer *layer);

  // --- the screen's fields, by their logged names
  // ---------------------------------------------------
  MenuLType curMenuLType = MenuLType::BattleReady;
  bool isVS = false;
  bool isInfinite = false;
  bool isOpeningShop =
      false; // the store is being opened or lies over this screen
  bool isUnitInfoLOn = false; // the unit detail lies over the screen

  eng::RefVector<SummonIconSprite>
      curPage_SumIcon_Arr;                          // icons of the current page
  eng::RefVector<SummonIconSprite> sel_SumIcon_Arr; // one icon per formed card
  eng::Vec2 sel_SumIcon_Pos;                        // formation slot 0
  eng::Vec2 curPage_SumIcon_Pos;                    // page cell 0 (top left)
  eng::Vec2 curPage_SumIcon_LastPos;                // page cell 15

  int32_t curCardPage = 1; // 1-based
  int32_t maxCardPage = 1;

  // Drag state of the battle-ready and fusion screens' drag machines.
  bool isSelIconLift = false; // a formation icon was picked up
  bool isMoveMode = false;    // the touch passed the drag threshold
  bool isReorderMode =
      false; // the lifted page icon is over the page grid or a page button
  int32_t idxFormed_Target = 0; // slot the carried formation icon would take
  eng::Vec2 startDelta;         // movement summed since the touch began
  CardData_MEM *insert_CardMEM =
      nullptr; // not owned: the card a dropped card goes before
  eng::RefVector<SummonIconSprite>
      moveIcon_1_Arr; // the lifted copy, at most one

  eng::RefVector<CardSprite>
      activeCard_1_Arr;                  // the shown card widget, at most one
  CardData_MEM *activeCardMEM = nullptr; // not owned: the shown card's record
  StageSprite *curStageSpr =
      nullptr; // the battle-ready screen's stage; a child
  CardUpgradeUI *upgradeUI =
      nullptr; // the status screen's upgrade widget; a child
  eng::RefVector<RewardBoxSprite>
      rewardBoxArr; // the battle-ready screen's compensation box, at most one
  FusionSlotSprite *fusionSlot =
      nullptr; // the fusion screen's tray; a child, null elsewhere

  // Children of the screen (the node tree owns them); null when a part could
  // not be made.
  eng::Sprite *equipBG = nullptr;   // formation column background
  eng::Sprite *curPageBG = nullptr; // page grid background
  eng::Sprite *trashCan = nullptr;
  eng::Sprite *moveSignal =
      nullptr; // arrow above a page button while an icon is held over it
  eng::SkeletonNode *iconMoveSpn = nullptr; // insertion marker
  eng::LabelAtlas *curCardPage_Label = nullptr;
  eng::LabelAtlas *maxCardPage_Label = nullptr;
  eng::MenuItem *exitItem = nullptr;
  eng::Menu *exitMenu = nullptr;
  SpineButton *menuBtRed = nullptr;
  SpineButton *menuStatus = nullptr;
  SpineButton *menuFusion = nullptr;
  SpineButton *menuShop = nullptr;
  SpineButton *buttonLeft = nullptr;
  SpineButton *buttonRight = nullptr;
  SpineButton *buttonUnitInfo = nullptr;

  static constexpr const char *kTabSound = "Sound/eff_set2.mp3";
  static constexpr const char *kPageSound = "Sound/eff_cancel2.mp3";
  static constexpr const char *kBannerSound = "Sound/eff_levelup.mp3";

protected:
  MenuLayer();
  ~MenuLayer() override;

  // The set-up the status and fusion screens share before their own parts:
  // their kind (never versus nor infinite), the base, the stored state, page 1
  // and the background.
  enum class TabScreenSetUp { Failed, UnderCheatWarning, Ready };
  TabScreenSetUp initTabScreen(MenuLType kind, BGType background);

  // Picture of the screen's size: "-ipadhd" at s on a wide screen, else "-hd"
  // at 2 s.
  eng::Sprite *sizedPicture(const char *stem, int opacity) const;
  // Back to an idle screen after a scene change (or the store) whose target
  // could not be made.
  void stayAfterMissingScene();
  // The screen's music (the battle-ready screen sets its own).
  virtual void playScreenMusic() {}
  // Plays a sound when sound effects are on.
  void playEffect(const char *file);

  // --- the carry of a lifted page icon (MenuLayerCarry.cpp)
  // ---------------------------------------- A copy of the icon's card at
  // opacity 100 under the finger, its picture without the cost, kept in
  // moveIcon_1_Arr.
  void liftCopyOf(SummonIconSprite *icon, eng::Vec2 at);
  // The carried page icon over the page grid (insert_CardMEM and the insertion
  // marker), over a page button (the arrow above it, insert_CardMEM; the marker
  // hidden or left as it is) or elsewhere (no reorder); the trash can glows
  // while the touch lies on it.
  void pageCarryOver(eng::Touch *touch, bool markerOffOverButtons);
  SummonIconSprite *nearestIcon(const eng::RefVector<SummonIconSprite> &icons,
                                eng::Vec2 at) const;

private:
  void pageCarryOverGrid(eng::Touch *touch);
  void pageCarryOverButton(bool right);
  void addPageLabels(eng::Vec2 labelsOrigin);
  void addTabs();
  void addPageButtons();
  void pulseTutorialNode(eng::Node *node, float low, float high, float rest);
  void turnPage(int32_t page);
  // Removes the layer from the screen without touching the back key.
  void takeOffUnitInfoLayer(UnitInfoBaseLayer *layer);
};
