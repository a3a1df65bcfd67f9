/*
 * Connects a scene to the platform's purchase service. initWithOwner registers the scene as
 * listener, purchaseCashtem passes a product name through the purchase desk to the service, and
 * the answers return through the on... callbacks. A success is granted to ownerLayer only when the
 * desk hands back a table row for it. listening_ records whether the scene still holds the
 * registration, and the connect views and closeMenu are hooks for a derived scene to override.
 */
#include "shop/scene/IapBaseScene.h"

#include "engine/Log.h"
#include "host/Platform.h"
#include "shop/purchase/LatePurchases.h"
#include "shop/purchase/PurchaseDesk.h"
#include "shop/purchase/PurchaseGrant.h"
#include "state/screens/SaveLayer.h"

IapBaseScene::~IapBaseScene() { stopListening(); }

bool IapBaseScene::initWithOwner(SaveLayer* owner) {
    if (!eng::Scene::init() || !owner) return false;
    ownerLayer = owner;
    host::PurchaseService* service = host::Platform::purchases();
    if (!service) {
        eng::log("IapBaseScene: no purchase service; real-money products cannot be bought");
        // A missing service does not fail the scene: it opens with listening_ still false, and
        // purchaseCashtem then refuses each request.
        return true;
    }
    service->setListener(this);
    listening_ = true;
    service->init();
    service->refresh();
    for (const host::IapProduct& product : service->getProducts()) {
        eng::log("IapBaseScene product name:%s id:%s", PurchaseDesk::shown(product.name).c_str(),
                 PurchaseDesk::shown(product.id).c_str());
    }
    return true;
}

void IapBaseScene::stopListening() {
    if (!listening_) return;
    // Clearing the flag before the hand-over makes a second call do nothing, so the destructor can
    // call this even after a derived scene has done so.
    listening_ = false;
    LatePurchases::instance().takeOver();
}

void IapBaseScene::view_On_Connect() { eng::log("IapBaseScene::view_On_Connect: to be overridden"); }
void IapBaseScene::view_Off_Connect() { eng::log("IapBaseScene::view_Off_Connect: to be overridden"); }

void IapBaseScene::closeMenu(eng::Ref*) {
    eng::log("IapBaseScene::closeMenu: to be overridden");
    view_Off_Connect();
}

bool IapBaseScene::purchaseCashtem(const std::string& productName) {
    eng::log("IapBaseScene::purchaseCashtem 호출. 구매 이름 : %s", PurchaseDesk::shown(productName).c_str());
    host::PurchaseService* service = listening_ ? host::Platform::purchases() : nullptr;
    if (!service) {
        eng::log("IapBaseScene::purchaseCashtem: no purchase service");
        return false;
    }
    // The desk must accept the name before the service hears of it, because takeSuccess later
    // checks the answer against what was asked.
    if (!PurchaseDesk::instance().ask(productName)) return false;
    service->purchase(productName);
    return true;
}

void IapBaseScene::onInitialized(bool ok) { eng::log("IapBaseScene::onInitialized %d", ok ? 1 : 0); }

void IapBaseScene::onSuccess(const host::IapProduct& product) {
    const cashtem::Row* row = PurchaseDesk::instance().takeSuccess(product);
    if (!row) return;
    eng::log("IapBaseScene::onSuccess %s", row->productName);
    view_Off_Connect();
    // The grant comes before closeMenu because a derived closeMenu may take the scene down, and
    // the grant still needs ownerLayer.
    shop_grants::grant(*ownerLayer, *row);
    closeMenu(nullptr);
}

void IapBaseScene::onFailure(const host::IapProduct& product, const std::string& message) {
    PurchaseDesk::instance().failed(product, message);
    view_Off_Connect();
}

void IapBaseScene::onCanceled(const host::IapProduct& product) {
    PurchaseDesk::instance().canceled(product);
    view_Off_Connect();
}

void IapBaseScene::onRestored(const host::IapProduct& product) {
    PurchaseDesk::restored(product);
    view_Off_Connect();
}

void IapBaseScene::onProductRequestSuccess(const std::vector<host::IapProduct>&) { view_Off_Connect(); }

void IapBaseScene::onProductRequestFailure(const std::string&) {
    eng::log("Fail to load products");
    view_Off_Connect();
}

void IapBaseScene::onRestoreComplete(bool ok, const std::string& message) {
    eng::log("IapBaseScene::onRestoreComplete %d %s", ok ? 1 : 0, PurchaseDesk::shown(message).c_str());
    view_Off_Connect();
}
