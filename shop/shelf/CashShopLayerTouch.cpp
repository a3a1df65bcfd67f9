// The shelf's touches: tab taps, drags that scroll the row, taps on tiles, and the back key.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "shop/scene/CashShopScene.h"
#include "shop/shelf/CashShopLayer.h"
#include "shop/shelf/MarketItemSprite.h"
#include "shop/shelf/MarketMenuItem.h"
#include "state/screens/SaveLayer.h"

bool CashShopLayer::isTouchInsideMarketItem(const MarketItemSprite* tile, const eng::Touch* touch) const {
    if (isWorkingOn_MaktetContent) {
        eng::log("마켓아이템 하나가 터치되었지만 isWorkingOn_MaktetContent 가 YES 라서 노터치로 리턴.");
        return false;
    }
    if (!tile->isAbleBuy) {
        eng::log("마켓아이템 하나가 터치되었지만 isAbleBuy 가 NO라서 노터치로 리턴.");
        return false;
    }
    // Tiles are placed relative to the layer, and the layer moves as the row scrolls, so its
    // position is added before comparing with the touch location.
    return shelf_rules::isInsideTile(tile->getPosition() + getPosition(), touch->getLocation(), getScreenScale());
}

bool CashShopLayer::isTouchInside_MarketMenu_Item(MarketMenuItem* tab, const eng::Touch* touch) {
    return tab->isTouchInsideWithTouch(touch);
}

bool CashShopLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (cashShopScene->isPopupShown() || isWorkingOn_MaktetContent) return false;
    for (MarketMenuItem* tab : cashShopScene->marketMenuItemArr) {
        // The tab already open is skipped, so a touch on it goes on as an ordinary touch on the
        // shelf.
        if (tab->shopMenuKind == ownerLayer->curShopMenuKind || !isTouchInside_MarketMenu_Item(tab, touch)) continue;
        const int32_t kind = tab->shopMenuKind;
        cashShopScene->spotLoading();
        // The switch waits 0.05 seconds behind spotLoading instead of running inside this loop
        // over the tabs. The lambda takes the kind by value, so it does not need the tab to exist
        // by then.
        getActionRunner()->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.05f), eng::CallFunc::create([this, kind] { cashShopScene->runFuncWithKind(kind); }),
            nullptr));
        return false;
    }
    isTouchMoved = false;
    return true;
}

void CashShopLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // A row of one or two tiles does not scroll, but the movement still counts as a drag, so
    // lifting the finger buys nothing.
    if (marketItemArr.size() <= 2) {
        isTouchMoved = true;
        return;
    }
    const eng::Vec2 d = touch->getDelta();
    if (shelf_rules::classifyMove(d, touch->getLocation().y, winSize.height, getScreenScale()) !=
        shelf_rules::Move::Drag) {
        return;
    }
    isTouchMoved = true;
    // Only the speed is set here; frameDraw moves the row. The cast drops the fraction, so a delta
    // of -7.8 becomes -7 and one of 0.6 becomes 0, which stops the row.
    scrollSpeed = static_cast<int32_t>(d.x);
}

void CashShopLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (isTouchMoved) return;
    for (MarketItemSprite* tile : marketItemArr) {
        if (!isTouchInsideMarketItem(tile, touch)) continue;
        handleTap(tile);
        return;
    }
}

void CashShopLayer::handleTap(MarketItemSprite* tile) {
    tile->runClickMotion();
    if (ownerLayer->isEffOn) getAudioEngine()->playEffect(CashShopScene::kSetSound);
    if (tile->type_Pay == 2 || tile->type_Pay == 3) {
        // Clearing first keeps the array at a single entry, the tile the popup is about.
        pickedMarketItemArr.clear();
        pickedMarketItemArr.pushBack(tile);
        cashShopScene->viewOnPopup();
    } else if (tile->type_Pay == 1) {
        // Pay type 1 is set only for tiles of menu kind 0, so the type passed on is 0, the one
        // value the purchase start accepts.
        tryConnect_Network_ToBuy(tile->shopMenuKind, tile->idx_Kind);
    }
}

void CashShopLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK) return;
    if (cashShopScene->isPopupShown()) cashShopScene->clickNo(nullptr);
    else cashShopScene->closeMenu(nullptr);
}
