/*
 * Answers the purchase service while the shop is closed. takeOver installs the singleton as
 * listener only if PurchaseDesk still holds requests; a success, failure or cancellation then ends
 * its request there, and letGoWhenDone removes the listener once none is left. A success is
 * granted to the running SaveLayer, or to a freshly loaded one when none turns up in time.
 */
#include "shop/purchase/LatePurchases.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Scene.h"
#include "host/Platform.h"
#include "shop/purchase/PurchaseDesk.h"
#include "shop/purchase/PurchaseGrant.h"
#include "state/screens/SaveLayer.h"

namespace {

// The progress screen of the running scene, if one runs.
SaveLayer* runningScreen() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    // Only direct children of the scene are searched, and the first SaveLayer among them wins.
    for (eng::Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<SaveLayer*>(child)) return screen;
    }
    return nullptr;
}

}  // namespace

LatePurchases& LatePurchases::instance() {
    static LatePurchases late;
    return late;
}

void LatePurchases::takeOver() {
    host::PurchaseService* service = host::Platform::purchases();
    if (!service) return;
    if (PurchaseDesk::instance().isPending()) {
        eng::log("LatePurchases: %zu purchases still pending after the shop closed",
                 PurchaseDesk::instance().pending().size());
        service->setListener(this);
    } else {
        service->removeListener();
    }
}

void LatePurchases::letGoWhenDone() {
    if (PurchaseDesk::instance().isPending()) return;
    if (host::PurchaseService* service = host::Platform::purchases()) service->removeListener();
}

void LatePurchases::onSuccess(const host::IapProduct& product) {
    if (const cashtem::Row* row = PurchaseDesk::instance().takeSuccess(product)) {
        eng::log("LatePurchases: %s succeeded with no shop open", row->productName);
        // takeSuccess has already ended the request, so letGoWhenDone may remove the listener
        // while this grant still waits for a screen.
        grantWhenAScreenRuns(*row, kFramesToWait);
    }
    letGoWhenDone();
}

void LatePurchases::grantWhenAScreenRuns(const cashtem::Row& row, int framesLeft) {
    // The screen that runs saves its whole state next, so the grant goes into its state.
    if (SaveLayer* screen = runningScreen()) {
        shop_grants::grant(*screen, row);
        return;
    }
    // The closing shop or a fade still runs: one more frame.
    if (framesLeft > 0) {
        // The row is captured by reference, so it must outlive the wait. Starting from 180 frames,
        // the screen is looked for up to 181 times before the stored state is used.
        eng::MainQueue::instance().post([this, &row, framesLeft] { grantWhenAScreenRuns(row, framesLeft - 1); });
        return;
    }
    eng::log("LatePurchases: no progress screen runs; %s is granted to the stored state", row.productName);
    if (eng::RefPtr<SaveLayer> stored{SaveLayer::create()}) {
        // Loading comes before the grant, because grant saves the whole state and an unloaded one
        // would replace the player's progress.
        stored->loadGameData();
        shop_grants::grant(*stored, row);
    }
}

void LatePurchases::onFailure(const host::IapProduct& product, const std::string& message) {
    PurchaseDesk::instance().failed(product, message);
    letGoWhenDone();
}

void LatePurchases::onCanceled(const host::IapProduct& product) {
    PurchaseDesk::instance().canceled(product);
    letGoWhenDone();
}

void LatePurchases::onRestored(const host::IapProduct& product) { PurchaseDesk::restored(product); }
