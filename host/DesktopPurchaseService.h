#pragma once

#include <deque>
#include <string>
#include <vector>

#include "host/PurchaseService.h"

namespace host {

class HostDialogs;

// The desktop's purchase sandbox: it knows the game's twelve products, asks the player
// to confirm in a dialog and answers every request once, a frame after it was made.
class DesktopPurchaseService final : public PurchaseService {
public:
    explicit DesktopPurchaseService(HostDialogs& dialogs);
    ~DesktopPurchaseService() override;
    DesktopPurchaseService(const DesktopPurchaseService&) = delete;
    DesktopPurchaseService& operator=(const DesktopPurchaseService&) = delete;

    void setListener(IapListener* listener) override { listener_ = listener; }
    void removeListener() override { listener_ = nullptr; }
    void init() override;
    void refresh() override;
    std::vector<IapProduct> getProducts() const override;
    void purchase(const std::string& name) override;

    static bool isKnownProduct(const std::string& name);

private:
    enum class Kind { Initialized, Products, Purchase, Refused };
    struct Request {
        Kind kind;
        IapProduct product;
        std::string message;
        bool waitedOneDrain = false;
    };
    void answer(const Request& request);
    void poll();

    HostDialogs& dialogs_;
    IapListener* listener_ = nullptr;
    std::deque<Request> pending_;
    bool purchaseInProgress_ = false;
    int pollerId_ = 0;
};

}  // namespace host
