#pragma once

#include <cstdint>
#include <string>

#include "app/ScreenMetrics.h"
#include "battle/hud/StageTimerUI.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "shop/scene/IapBaseScene.h"
#include "state/records/CardData_MEM.h"

class CashShopLayer;
class DialogWindow;
class GoldGemUI;
class MarketItemSprite;
class MarketMenuItem;

namespace eng {
class AudioEngine;
class Menu;
class Node;
class Sprite;
}  // namespace eng

// The cash shop, pushed over its owner screen (the main menu or a unit screen), whose player
// state it reads and changes and through which it saves: the shelf with its tiles, the three
// tabs (none in party mode, which sells the gem packs only), the counter, the countdown to the
// next offers, the connecting image of a real-money purchase and the confirmation popup of a
// unit bought for gold or gems. It leaves by asking its owner to pop it.
//
// Split by topic: CashShopScene.cpp (creation, tabs, connecting state, leaving, messages),
// CashShopScenePopup.cpp (the confirmation popup and the unit bought through it).
class CashShopScene final : public IapBaseScene, public ShopTimerOwner {
public:
    static constexpr int kZShelf = 1;
    static constexpr int kZFrames = 2;
    static constexpr int kZCounter = 5;
    static constexpr int kZTabs = 6;
    static constexpr int kZPopupDim = 8;
    static constexpr int kZPopupWindow = 9;
    static constexpr int kZPopupText = 10;
    static constexpr int kZPreview = 11;
    static constexpr int kZMessage = 12;
    static constexpr int kZBadge = 1712;
    static constexpr int kZFlash = 1719;
    static constexpr int kZConnecting = 1734;
    static constexpr int kZLoading = 1736;
    static constexpr const char* kMusic = "Sound/bgm_shop.mp3";
    static constexpr const char* kSetSound = "Sound/eff_set2.mp3";
    static constexpr const char* kCancelSound = "Sound/eff_cancel2.mp3";

    // Null when the scene cannot be made.
    static CashShopScene* create(SaveLayer* owner);

    bool initWithOwner(SaveLayer* owner) override;
    void view_On_Connect() override;
    void view_Off_Connect() override;
    // Leaves the shop unless the popup is shown.
    void closeMenu(eng::Ref* sender) override;

    // The flash of a tab switch, and the switch itself (kind 0 the packs, 1 and 2 the offers).
    void spotLoading();
    void runFuncWithKind(int32_t kind);
    void changeToCash();
    void changeToUnit(int32_t kind);

    // The confirmation popup of the shelf's picked tile, and its answers.
    void viewOnPopup();
    void viewOffPopup();
    void clickYes(eng::Ref* sender);
    void clickNo(eng::Ref* sender);
    bool isPopupShown() const;

    // The countdown reached zero: new offers, shown from the next tab switch on.
    void refreshShopItemList() override;
    // A message that fades out over 1 s.
    void view_ErrorMsgWithString(const std::string& text);
    void spr_CompleteHandler(eng::Node* node);

    bool isPartyMode() const { return curBtType == 3; }
    const ScreenMetrics& getMetrics() const { return metrics_; }
    CashShopLayer* getShelf() const { return cashShopLayer; }
    GoldGemUI* getCounter() const { return goldGemUI; }
    StageTimerUI* getTimer() const { return shopTimerUI; }
    eng::Sprite* getConnecting() const { return connectingSpr; }
    eng::Menu* getExitMenu() const { return exitMenu; }
    eng::Menu* getPopupMenu() const { return popupMenu; }
    DialogWindow* getPopupText() const { return dial_PopupTxt; }
    eng::Node* getCardPreview() const { return cardPreviewNode; }

    int32_t curBtType = 0;
    eng::RefVector<MarketMenuItem> marketMenuItemArr;  // the tabs by kind 0, 1, 2; empty in party mode

private:
    CashShopScene() = default;
    ~CashShopScene() override = default;

    void addBackground();
    void addFlash();
    void addExitButton();
    void addBadgeAndTabs();
    void addCounterAndTimer();
    void buildPopup();
    // A black rectangle over the whole screen, anchored at its lower left corner.
    eng::Sprite* addBlackScreen(uint8_t opacity, int z);
    void playEffect(const char* file) const;
    // The popup's refusal of the picked tile, or "" when it can be bought.
    std::string refusalOf(const MarketItemSprite& tile) const;
    void buyPickedUnit(const MarketItemSprite& tile);

    ScreenMetrics metrics_;
    eng::AudioEngine* audioEngine = nullptr;
    // Children of the scene.
    CashShopLayer* cashShopLayer = nullptr;
    eng::Sprite* popupDimSpr = nullptr;
    eng::Sprite* connectingSpr = nullptr;
    eng::Sprite* fadeSpr = nullptr;
    eng::Sprite* loadingSpr = nullptr;
    eng::Sprite* background = nullptr;
    eng::Menu* exitMenu = nullptr;
    GoldGemUI* goldGemUI = nullptr;
    eng::Sprite* popupBgSpr = nullptr;
    eng::Sprite* popupSubBgSpr = nullptr;
    eng::Sprite* popupTitleSpr = nullptr;
    DialogWindow* dial_PopupTxt = nullptr;
    eng::Menu* popupMenu = nullptr;
    DialogWindow* dial_SkillName = nullptr;
    DialogWindow* dial_SkillTxt = nullptr;
    StageTimerUI* shopTimerUI = nullptr;
    eng::Node* cardPreviewNode = nullptr;
    eng::RefPtr<CardData_MEM> previewCard_;  // the card the preview widget shows, while it shows
};
