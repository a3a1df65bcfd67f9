#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "content/shop/CashtemTable.h"
#include "host/PurchaseService.h"

// The real-money purchases asked for and not yet answered, for the whole run (a shop that
// closes leaves its request here). The service's answers are outside input: a success is
// granted only for a product of the table that was asked for and is still pending, and
// only once; any other answer is logged and refused.
class PurchaseDesk final {
public:
    static constexpr std::size_t kMostPending = 4;
    static constexpr std::size_t kLongestName = 64;  // longer names are cut in the log

    static PurchaseDesk& instance();

    // Records a request for the product; false (logged) for a name outside the table or
    // when kMostPending requests wait already.
    bool ask(const std::string& productName);
    // The row to grant for a success, which ends its request; null (logged) for a success
    // nobody asked for, one already granted or a name outside the table.
    const cashtem::Row* takeSuccess(const host::IapProduct& product);
    // A failure or cancellation ends the request of that name; true when one was pending.
    bool endRequest(const host::IapProduct& product);
    // The service's other answers, logged; a failure or cancellation ends its request.
    void failed(const host::IapProduct& product, const std::string& message);
    void canceled(const host::IapProduct& product);
    static void restored(const host::IapProduct& product);
    bool isPending() const { return !pending_.empty(); }
    const std::vector<std::string>& pending() const { return pending_; }

    // A name as the log shows it: cut to kLongestName, control bytes replaced.
    static std::string shown(const std::string& name);

private:
    PurchaseDesk() = default;
    std::vector<std::string> pending_;
};
