/*
 * Queues every request and answers it from a poller on the main queue, through the listener. The
 * first poll after a request marks it, and the next one answers it, in the order the requests were
 * made. A purchase opens the confirmation dialog at that point, and its outcome picks the listener
 * call. One purchase may wait at a time; refusals travel through the same queue.
 */
#include "host/DesktopPurchaseService.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "host/HostDialogs.h"

namespace host {

namespace {

constexpr std::array<const char*, 12> kProductNames = {
    "sack_of_gold", "bag_of_gold", "case_of_gold", "chest_of_gold", "trunk_of_gold",    "sack_of_gems",
    "bag_of_gems",  "case_of_gems", "chest_of_gems", "trunk_of_gems", "draw_card_norm_3", "draw_card_prem_3",
};

// For example, "bag_of_gold" gets the identifier "desktop.sandbox.bag_of_gold".
IapProduct productNamed(const std::string& name) { return {name, "desktop.sandbox." + name}; }

}  // namespace

DesktopPurchaseService::DesktopPurchaseService(HostDialogs& dialogs) : dialogs_(dialogs) {
    pollerId_ = eng::MainQueue::instance().addPoller([this] { poll(); });
}

DesktopPurchaseService::~DesktopPurchaseService() { eng::MainQueue::instance().removePoller(pollerId_); }

bool DesktopPurchaseService::isKnownProduct(const std::string& name) {
    return std::find(kProductNames.begin(), kProductNames.end(), name) != kProductNames.end();
}

void DesktopPurchaseService::init() { pending_.push_back({Kind::Initialized, {}, {}}); }

void DesktopPurchaseService::refresh() { pending_.push_back({Kind::Products, {}, {}}); }

std::vector<IapProduct> DesktopPurchaseService::getProducts() const {
    std::vector<IapProduct> products;
    for (const char* name : kProductNames) products.push_back(productNamed(name));
    return products;
}

void DesktopPurchaseService::purchase(const std::string& name) {
    // An unknown name is refused without touching purchaseInProgress_, so it does not block a
    // valid purchase.
    if (!isKnownProduct(name)) {
        pending_.push_back({Kind::Refused, productNamed(name), "unknown product"});
    } else if (purchaseInProgress_) {
        pending_.push_back({Kind::Refused, productNamed(name), "another purchase is in progress"});
    } else {
        // Set when the purchase is queued, not when its dialog opens, so a second purchase in the
        // same frame is refused.
        purchaseInProgress_ = true;
        pending_.push_back({Kind::Purchase, productNamed(name), {}});
    }
}

void DesktopPurchaseService::poll() {
    // Requests wait one drain, so an answer never arrives in the frame that asked.
    std::deque<Request> due;
    // New requests join at the back, so the marked ones are all at the front and the loop can stop
    // at the first unmarked one.
    while (!pending_.empty() && pending_.front().waitedOneDrain) {
        due.push_back(std::move(pending_.front()));
        pending_.pop_front();
    }
    for (auto& r : pending_) r.waitedOneDrain = true;
    // Answers run last and from a local queue: a request the listener makes here joins pending_
    // unmarked, without disturbing this loop.
    for (const auto& r : due) answer(r);
}

void DesktopPurchaseService::answer(const Request& r) {
    PurchaseAnswer choice = PurchaseAnswer::Fail;
    if (r.kind == Kind::Purchase) {
        // Cleared before the dialog and the listener call, so the listener can start the next
        // purchase from its callback.
        purchaseInProgress_ = false;
        choice = dialogs_.confirmPurchase(r.product.name);
    }
    // Tested after the dialog, so a listener removed while the dialog was open is not called.
    if (!listener_) {
        eng::log("DesktopPurchaseService: no listener; an answer for \"%s\" was dropped", r.product.name.c_str());
        return;
    }
    switch (r.kind) {
        case Kind::Initialized:
            listener_->onInitialized(true);
            return;
        case Kind::Products:
            listener_->onProductRequestSuccess(getProducts());
            return;
        case Kind::Refused:
            eng::log("DesktopPurchaseService: purchase of \"%s\" failed: %s", r.product.name.c_str(), r.message.c_str());
            listener_->onFailure(r.product, r.message);
            return;
        case Kind::Purchase:
            break;
    }
    if (choice == PurchaseAnswer::Buy) {
        listener_->onSuccess(r.product);
    } else if (choice == PurchaseAnswer::Cancel) {
        listener_->onCanceled(r.product);
    } else {
        listener_->onFailure(r.product, "the sandbox store declined the purchase");
    }
}

}  // namespace host
