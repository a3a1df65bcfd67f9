#pragma once

#include "content/shop/CashtemTable.h"
#include "host/PurchaseService.h"

// The purchase service's listener while no shop is open and a purchase is still pending (the
// player closed the shop before the answer came): a success is granted to the screen that
// runs then (after the closing shop or a fade, within kFramesToWait frames), or else to the
// stored state, and saved; never lost.
class LatePurchases final : public host::IapListener {
public:
    static constexpr int kFramesToWait = 180;

    static LatePurchases& instance();

    // Listens in the shop's place when a purchase is pending; else nobody listens.
    void takeOver();

    void onInitialized(bool) override {}
    void onSuccess(const host::IapProduct& product) override;
    void onFailure(const host::IapProduct& product, const std::string& message) override;
    void onCanceled(const host::IapProduct& product) override;
    void onRestored(const host::IapProduct& product) override;
    void onProductRequestSuccess(const std::vector<host::IapProduct>&) override {}
    void onProductRequestFailure(const std::string&) override {}
    void onRestoreComplete(bool, const std::string&) override {}

private:
    LatePurchases() = default;
    void grantWhenAScreenRuns(const cashtem::Row& row, int framesLeft);
    // Nobody listens once nothing is pending.
    void letGoWhenDone();
};
