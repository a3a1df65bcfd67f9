/*
 * Tracks which real-money purchases are still unanswered, as a list of product names. ask adds a
 * name, takeSuccess removes it and hands out the row to grant, and failed and canceled remove it
 * through endRequest. Both the open shop and the late listener rely on this one list, so an answer
 * can be matched after the shop has closed.
 */
#include "shop/purchase/PurchaseDesk.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ProcessReset.h"

PurchaseDesk& PurchaseDesk::instance() {
    static PurchaseDesk desk;
    // The static flag makes the clearing hook register once, on the first call; the desk object
    // itself stays the same after a reset.
    static const bool resetRegistered = eng::ProcessReset::add([] { desk.pending_.clear(); });
    static_cast<void>(resetRegistered);
    return desk;
}

std::string PurchaseDesk::shown(const std::string& name) {
    std::string text = name.substr(0, kLongestName);
    for (char& c : text) {
        // The cast keeps bytes from 0x80 up, such as those of Korean text, from counting as
        // negative and being replaced where char is signed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return text;
}

bool PurchaseDesk::ask(const std::string& productName) {
    if (!cashtem::findProduct(productName)) {
        eng::log("PurchaseDesk: \"%s\" is not a product of the shop; not asked", shown(productName).c_str());
        return false;
    }
    if (pending_.size() >= kMostPending) {
        eng::log("PurchaseDesk: %zu purchases wait already; \"%s\" not asked", pending_.size(), productName.c_str());
        return false;
    }
    // The same product may wait more than once: each request adds its own entry.
    pending_.push_back(productName);
    return true;
}

const cashtem::Row* PurchaseDesk::takeSuccess(const host::IapProduct& product) {
    const cashtem::Row* row = cashtem::findProduct(product.name);
    if (!row) {
        eng::log("PurchaseDesk: success for \"%s\", not a product of the shop: refused", shown(product.name).c_str());
        return nullptr;
    }
    auto it = std::find(pending_.begin(), pending_.end(), product.name);
    if (it == pending_.end()) {
        eng::log("PurchaseDesk: success for \"%s\" that is not pending (never asked, or granted already): refused",
                 product.name.c_str());
        return nullptr;
    }
    // One entry goes per success. With A, A, B pending, the first success for A leaves A, B, the
    // second leaves B, and a third is refused.
    pending_.erase(it);
    return row;
}

bool PurchaseDesk::endRequest(const host::IapProduct& product) {
    auto it = std::find(pending_.begin(), pending_.end(), product.name);
    if (it == pending_.end()) return false;
    pending_.erase(it);
    return true;
}

void PurchaseDesk::failed(const host::IapProduct& product, const std::string& message) {
    eng::log("Purchase Failed: %s", shown(message).c_str());
    endRequest(product);
}

void PurchaseDesk::canceled(const host::IapProduct& product) {
    eng::log("Purchase Canceled: %s", shown(product.id).c_str());
    endRequest(product);
}

void PurchaseDesk::restored(const host::IapProduct& product) {
    eng::log("Purchase Restored: %s", shown(product.name).c_str());
}
