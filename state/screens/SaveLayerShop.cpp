// SaveLayer's unit offers of the shop: the due test, and the regeneration that stamps and saves.
#include "content/shop/OfferRules.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "state/screens/SaveLayer.h"

bool SaveLayer::isRefreshTimer(int64_t t) const { return shop_offers::isRefreshDue(eng::Clock::now(), t); }

// With force set, the test below short-circuits and the stored stamp is not read at all; otherwise
// the offers stay as they are until isRefreshTimer says they are due.
void SaveLayer::checkRefeshShopItemArr(bool force) {
    eng::log("checkRefeshShopItemArr force:%d offers:%d", force ? 1 : 0,
             static_cast<int>(myShopItemDataArray_MEM.size()));
    if (!force && !isRefreshTimer(shop_offers::stampSeconds(time_ShopRefresh))) return;
    refreshShopItemArr();
}

// The old offers go first, so the list never mixes two sets. A record that cannot be made is
// skipped, which leaves the list shorter instead of holding a null.
void SaveLayer::refreshShopItemArr() {
    myShopItemDataArray_MEM.clear();
    for (const shop_offers::Offer& offer : shop_offers::generateOffers()) {
        ShopItemData_MEM* record = ShopItemData_MEM::create();
        if (!record) {
            eng::log("refreshShopItemArr: an offer record could not be made");
            continue;
        }
        record->shopMenuKind = offer.shopMenuKind;
        record->unitKind = offer.unitKind;
        record->per_Discount = offer.per_Discount;
        myShopItemDataArray_MEM.pushBack(record);
    }
    eng::log("refreshShopItemArr offers:%d", static_cast<int>(myShopItemDataArray_MEM.size()));
    // The stamp must be set before the save, so that the new offers and their time are in place
    // together when saveGameData_To_MEM runs.
    time_ShopRefresh = static_cast<double>(shop_offers::stampOf(eng::Clock::now()));
    saveGameData_To_MEM();
}
