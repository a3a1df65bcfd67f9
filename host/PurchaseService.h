#pragma once

#include <string>
#include <vector>

namespace host {

// One product of the in-app purchase service.
struct IapProduct {
    std::string name;
    std::string id;
};

// Receives the purchase service's answers, on the main thread, one at a time.
class IapListener {
public:
    virtual ~IapListener() = default;
    virtual void onInitialized(bool ok) = 0;
    virtual void onSuccess(const IapProduct& product) = 0;
    virtual void onFailure(const IapProduct& product, const std::string& message) = 0;
    virtual void onCanceled(const IapProduct& product) = 0;
    virtual void onRestored(const IapProduct& product) = 0;
    virtual void onProductRequestSuccess(const std::vector<IapProduct>& products) = 0;
    virtual void onProductRequestFailure(const std::string& message) = 0;
    virtual void onRestoreComplete(bool ok, const std::string& message) = 0;
};

// The in-app purchase service: one listener, initialise, refresh, products, purchase by name.
// Every purchase is answered once, on a later frame.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    // The service keeps the pointer, not the listener: a listener must outlive the
    // service, or call removeListener() (or setListener(nullptr)) before it goes away.
    // Answers still pending then reach nobody.
    virtual void setListener(IapListener* listener) = 0;
    virtual void removeListener() = 0;
    virtual void init() = 0;
    virtual void refresh() = 0;
    virtual std::vector<IapProduct> getProducts() const = 0;
    virtual void purchase(const std::string& name) = 0;
};

}  // namespace host
