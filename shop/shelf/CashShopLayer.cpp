// The shelf: creation, the row of the current tab, the per-frame scroll and the purchase start.
#include "shop/shelf/CashShopLayer.h"

#include "content/shop/CashtemTable.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "shop/scene/CashShopScene.h"
#include "shop/shelf/MarketItemSprite.h"
#include "state/records/StateLimits.h"
#include "state/save/SaveByteCode.h"
#include "state/screens/SaveLayer.h"

CashShopLayer* CashShopLayer::create(CashShopScene* scene, SaveLayer* owner) {
    return eng::createAutoreleased<CashShopLayer>(scene, owner);
}

bool CashShopLayer::init(CashShopScene* scene, SaveLayer* owner) {
    if (!scene || !owner) return false;
    cashShopScene = scene;
    ownerLayer = owner;
    // refreshMarketItems filters the packs by this value, so it must be copied from the owner
    // before the first row is built below.
    curBtType = owner->curBtType;
    if (!BaseLayer::init()) return false;
    setLanguageType(owner->getLanguageType());
    isWorkingOn_MaktetContent = false;
    eng::Director::getInstance()->setDefaultPixelFormat(eng::PixelFormat::RGB565);
    pickedMarketItemArr.reserve(1);
    marketItemArr.reserve(kMostTiles);
    // The layout has to be known before refreshMarketItems, which places the row by
    // layout.startShift.
    layout = shelf_rules::layoutOf(getAspectClass());
    refreshMarketItems();
    buyType = 0;
    buyKind = 0;
    turnOnBackKey();
    return true;
}

void CashShopLayer::onEnter() {
    BaseLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    schedule(&CashShopLayer::frameDraw);
}

void CashShopLayer::onExit() {
    unschedule(&CashShopLayer::frameDraw);
    setTouchEnabled(false);
    BaseLayer::onExit();
}

void CashShopLayer::refreshMarketItems() {
    // The tiles are detached from the node tree while the array still lists them; clearing the
    // array first would leave the old tiles on screen with nothing here to find them by.
    for (MarketItemSprite* tile : marketItemArr) removeChild(tile, true);
    marketItemArr.clear();
    const int32_t kind = ownerLayer->curShopMenuKind;
    auto add = [this](int32_t menuKind, int32_t index, int32_t discount) {
        if (MarketItemSprite* tile = MarketItemSprite::create(ownerLayer, menuKind, index, discount)) {
            marketItemArr.pushBack(tile);
        }
    };
    if (kind != 0) {
        // A unit tab opens with a draw tile. It is added with menu kind 0, so it reads its data
        // from the cashtem table and is bought with real money like a pack, although the tab's own
        // kind is not 0.
        add(0, kind == 1 ? cashtem::kNormalDrawIndex : cashtem::kPremiumDrawIndex, 0);
        for (const ShopItemData_MEM* offer : ownerLayer->myShopItemDataArray_MEM) {
            if (offer->shopMenuKind != kind) continue;
            // The limit counts the draw tile too: with kMostTiles at 10, a unit tab shows at most
            // nine offers and drops the later ones.
            if (marketItemArr.size() >= static_cast<std::size_t>(kMostTiles)) break;
            add(kind, offer->unitKind, offer->per_Discount);
        }
    } else {
        for (int32_t index = 0; index <= cashtem::kLastPackIndex; ++index) {
            const cashtem::Row* row = cashtem::findRow(index);
            // The party shop sells the gem packs only.
            if (curBtType == 3 && (!row || row->reward != cashtem::Reward::Gems)) continue;
            add(0, index, 0);
        }
    }
    const float s = getScreenScale();
    for (std::size_t i = 0; i < marketItemArr.size(); ++i) {
        MarketItemSprite* tile = marketItemArr.at(i);
        tile->setPosition(shelf_rules::tilePosition(static_cast<int>(i), s, winSize.height));
        addChild(tile, kZTile);
    }
    scrollExtent = shelf_rules::scrollExtentOf(static_cast<int>(marketItemArr.size()), s);
    // Moving the layer itself scrolls the whole row, so setting its position here puts a rebuilt
    // row back at its start.
    setPosition(static_cast<float>(layout.startShift) * 4 * s, 0);
}

void CashShopLayer::frameDraw(float) {
    if (scrollSpeed == 0) return;
    const float s = getScreenScale();
    // The step returns both the new position and the speed for the next frame. Both are written
    // back, and once the speed comes back as 0 the early return above leaves the row at rest.
    const shelf_rules::Scroll next = shelf_rules::frameStep(
        {getPositionX(), scrollSpeed}, scrollExtent, shelf_rules::limitsOf(layout, scrollExtent, winSize.width, s), s);
    setPositionX(next.x);
    scrollSpeed = next.speed;
}

void CashShopLayer::tryConnect_Network_ToBuy(int32_t type, int32_t kind) {
    tryToNetworkConnect(ownerLayer->getLanguageType());
    if (!isInternetConnected()) {
        view_InternetConnection_Off();
        return;
    }
    buyType = type;
    buyKind = kind;
    const cashtem::Row* row = cashtem::findRow(kind);
    if (type != 0) {
        eng::log("CashShopLayer_ccTouchEnded 내 타입 범위 에러 발생");
        return;
    }
    if (!row) {
        eng::log("마켓스크롤레이어_터치엔드 내 타입:%d - kind:%d 로 범위에러 발생", type, kind);
        return;
    }
    if (row->reward == cashtem::Reward::Units) {
        // Refused before anything is paid: the draw's cards must fit the collection and the save.
        const std::size_t cards = ownerLayer->myCardArray_MEM.size() + static_cast<std::size_t>(row->amount);
        const bool room = SaveByteCode::hasRoomFor(*ownerLayer, static_cast<std::size_t>(row->amount) *
                                                                      SaveByteCode::kCardBytes);
        if (cards > static_cast<std::size_t>(state_limits::kCardCapacity) || !room) {
            cashShopScene->view_ErrorMsgWithString("You will exceed max units.");
            return;
        }
    }
    // The waiting view goes up before the request because the service's answer is what takes it
    // down again. If purchaseCashtem returns false no answer will follow, so the view is closed
    // right here.
    cashShopScene->view_On_Connect();
    if (!cashShopScene->purchaseCashtem(row->productName)) {
        cashShopScene->view_Off_Connect();
        view_InternetConnection_Off();
    }
}
