#pragma once

#include <cstdint>

#include "app/BaseLayer.h"
#include "engine/RefVector.h"
#include "shop/shelf/ShelfRules.h"

class CashShopScene;
class MarketItemSprite;
class MarketMenuItem;
class SaveLayer;

// The shelf of the store scene: one row of tiles for the owner's current tab, scrolled by
// dragging with inertia. A tap on another tab switches tabs; a tap (a touch that never became
// a drag) on a buyable tile starts a real-money purchase or opens the scene's confirmation
// popup. The back key answers the popup's No, else leaves the shop.
//
// Split by topic: CashShopLayer.cpp (creation, the row, the scroll, the purchase start),
// CashShopLayerTouch.cpp (touches, hit tests, back key).
class CashShopLayer final : public BaseLayer {
public:
    static constexpr int kZTile = 1;
    static constexpr int kMostTiles = 10;

    // Null when the shelf cannot be made.
    static CashShopLayer* create(CashShopScene* scene, SaveLayer* owner);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Rebuilds the row for the owner's current tab, at its start.
    void refreshMarketItems();
    // Starts the real-money purchase of the tile (type 0, table index kind).
    void tryConnect_Network_ToBuy(int32_t type, int32_t kind);
    bool isTouchInsideMarketItem(const MarketItemSprite* tile, const eng::Touch* touch) const;
    bool isTouchInside_MarketMenu_Item(MarketMenuItem* tab, const eng::Touch* touch);
    void frameDraw(float dt);

    int32_t curBtType = 0;
    CashShopScene* cashShopScene = nullptr;  // not owned: the scene owns the shelf
    SaveLayer* ownerLayer = nullptr;         // not owned
    bool isWorkingOn_MaktetContent = false;
    eng::RefVector<MarketItemSprite> marketItemArr;
    eng::RefVector<MarketItemSprite> pickedMarketItemArr;
    bool isTouchMoved = false;
    int32_t scrollExtent = 0;
    int32_t scrollSpeed = 0;
    int32_t buyType = 0;
    int32_t buyKind = 0;
    shelf_rules::Layout layout;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    CashShopLayer() = default;
    ~CashShopLayer() override = default;
    bool init(CashShopScene* scene, SaveLayer* owner);
    void handleTap(MarketItemSprite* tile);
};
