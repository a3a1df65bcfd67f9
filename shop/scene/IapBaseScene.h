#pragma once

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "host/PurchaseService.h"

class SaveLayer;

namespace eng {
class Ref;
}

// A scene that listens to the in-app purchase service for its owner screen: it asks for
// purchases by product name and grants what succeeds to the owner's player state.
// The service's answers are outside input and go through the purchase desk: only a pending
// product of the table is granted, once. When the scene closes with a purchase still
// pending, the late-purchase listener takes its place, so the answer is never lost.
class IapBaseScene : public eng::Scene, public host::IapListener {
public:
    // --- own virtual operations, in slot order ---------------------------------------------------
    // The engine's scene, the owner, the listener registration, the service's start and the
    // product list's refresh; false only when the scene cannot be made.
    virtual bool initWithOwner(SaveLayer* owner);
    virtual void view_On_Connect();
    virtual void view_Off_Connect();
    virtual void closeMenu(eng::Ref* sender);

    // --- the purchase listener ----------------------------------------------------------------------
    void onInitialized(bool ok) final;
    void onSuccess(const host::IapProduct& product) final;
    void onFailure(const host::IapProduct& product, const std::string& message) final;
    void onCanceled(const host::IapProduct& product) final;
    void onRestored(const host::IapProduct& product) final;
    void onProductRequestSuccess(const std::vector<host::IapProduct>& products) final;
    void onProductRequestFailure(const std::string& message) final;
    void onRestoreComplete(bool ok, const std::string& message) final;

    // Asks the service for the product; false (logged, nothing asked) without a service or
    // for a name the desk refuses.
    bool purchaseCashtem(const std::string& productName);

    SaveLayer* ownerLayer = nullptr;  // the owner screen; not owned

protected:
    IapBaseScene() = default;
    ~IapBaseScene() override;
    // The scene stops listening (the late-purchase listener takes a pending purchase).
    void stopListening();

private:
    bool listening_ = false;
};
