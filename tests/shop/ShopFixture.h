#pragma once

#include <functional>

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "shop/ShopRegistration.h"
#include "shop/purchase/PurchaseDesk.h"
#include "shop/scene/CashShopScene.h"
#include "shop/shelf/CashShopLayer.h"
#include "shop/shelf/MarketItemSprite.h"
#include "shop/shelf/MarketMenuItem.h"
#include "tests/units/UnitsFixture.h"

// The unit screens' fixture with the real cash shop in its slot, and helpers that open it from
// the main menu or the battle-ready screen by taps and touch its tiles, tabs and popup.
class ShopFixture : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        registerShopScenes();
        writeFile(CashShopScene::kSetSound, "sound");
    }

    CashShopScene* runningShop() { return dynamic_cast<CashShopScene*>(director()->getRunningScene()); }
    // Waits out the owner's fade and the push.
    CashShopScene* waitForShop() {
        seconds(0.6f);
        finishTransition();
        frames(1);
        return runningShop();
    }
    // The party set's main menu (its Shop button) from a save changed by `change`.
    CashShopScene* openFromMenu(const std::function<void(PlayerState&)>& change = {}) {
        storeSave([&](PlayerState& s) {
            s.curBtType = 3;
            if (change) change(s);
        });
        MainMenu* menu = openMenu();
        if (!menu) return nullptr;
        tap(menu->getButton(MainMenu::Shop));
        return waitForShop();
    }
    // The campaign's battle-ready screen and its shop tab.
    CashShopScene* openFromReady(const std::function<void(PlayerState&)>& change = {}) {
        BattleReadyLayer* ready = openReady(false, false, change);
        if (!ready) return nullptr;
        tap(ready->menuShop);
        return waitForShop();
    }
    // A tile's centre on the screen, where a finger taps it.
    static eng::Vec2 onTile(const CashShopScene* shop, std::size_t i) {
        const CashShopLayer* shelf = shop->getShelf();
        return shelf->marketItemArr.at(i)->getPosition() + shelf->getPosition();
    }
    void tapTile(const CashShopScene* shop, std::size_t i) { tapAt(onTile(shop, i)); }
    // A tab, then the 0.05 s before the switch.
    void tapTab(const CashShopScene* shop, int kind) {
        tap(shop->marketMenuItemArr.at(static_cast<std::size_t>(kind)));
        seconds(0.1f);
    }
    // Yes (0) or No (1) of the confirmation popup.
    void tapPopup(const CashShopScene* shop, std::size_t button) {
        const eng::Node* item = shop->getPopupMenu()->getChildren().at(button);
        tapAt(item->getParent()->convertToWorldSpace(item->getPosition()));
    }
    // The first tile of the shelf whose product is `name`, or -1.
    static int tileNamed(const CashShopScene* shop, const std::string& name) {
        const auto& tiles = shop->getShelf()->marketItemArr;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (tiles.at(i)->str_Name == name) return static_cast<int>(i);
        }
        return -1;
    }
};
