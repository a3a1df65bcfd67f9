/*
 * Checks two purchase services through the callbacks they deliver: the desktop sandbox, which
 * answers from the dialogs object, and the scripted host, which answers from a list keyed by
 * product name. A test makes its requests first and then drains the main queue by hand to let
 * frames pass. The listener turns each callback into a line of text, so a whole exchange can be
 * compared in order.
 */
#include <gtest/gtest.h>

#include "engine/MainQueue.h"
#include "host/DefaultHostDialogs.h"
#include "host/DesktopPurchaseService.h"
#include "host/ScriptedHost.h"

namespace {

// Writes down every callback as one line.
class RecordingListener final : public host::IapListener {
public:
    // In order of arrival. Failures keep the product name but not the error text, and a product
    // list is reduced to its size.
    std::vector<std::string> got;
    void onInitialized(bool ok) override { got.push_back(std::string("initialized:") + (ok ? "1" : "0")); }
    void onSuccess(const host::IapProduct& p) override { got.push_back("success:" + p.name); }
    void onFailure(const host::IapProduct& p, const std::string&) override { got.push_back("failure:" + p.name); }
    void onCanceled(const host::IapProduct& p) override { got.push_back("canceled:" + p.name); }
    void onRestored(const host::IapProduct& p) override { got.push_back("restored:" + p.name); }
    void onProductRequestSuccess(const std::vector<host::IapProduct>& p) override {
        got.push_back("products:" + std::to_string(p.size()));
    }
    void onProductRequestFailure(const std::string&) override { got.push_back("productsFailed"); }
    void onRestoreComplete(bool, const std::string&) override { got.push_back("restoreComplete"); }
};

void drain(int times = 1) {
    for (int i = 0; i < times; ++i) eng::MainQueue::instance().drain();
}

TEST(DesktopPurchaseServiceTest, SandboxAnswersEachRequestOnceOnALaterFrame) {
    host::DefaultHostDialogs dialogs;
    host::DesktopPurchaseService store(dialogs);
    RecordingListener listener;
    store.setListener(&listener);
    store.init();
    store.refresh();
    // The list is already there before any drain, although the listener hears of its 12 products
    // only when frames pass.
    EXPECT_EQ(store.getProducts().size(), 12u);
    store.purchase("bag_of_gold");
    store.purchase("case_of_gems");  // while the first is open
    store.purchase("bag_of_diamonds");
    // The first drain delivers nothing and the second delivers everything, which is why the later
    // steps drain twice per purchase.
    drain();
    EXPECT_TRUE(listener.got.empty());  // never in the frame that asked
    drain();
    // Answers keep the order of the requests. The two purchases made behind the open one fail
    // instead of waiting for their turn.
    EXPECT_EQ(listener.got, (std::vector<std::string>{"initialized:1", "products:12", "success:bag_of_gold",
                                                      "failure:case_of_gems", "failure:bag_of_diamonds"}));
    drain(3);
    EXPECT_EQ(listener.got.size(), 5u);  // answered at most once

    listener.got.clear();
    const struct {
        host::PurchaseAnswer answer;
        const char* expected;
    } answers[] = {{host::PurchaseAnswer::Buy, "success:draw_card_prem_3"},
                   {host::PurchaseAnswer::Cancel, "canceled:draw_card_prem_3"},
                   {host::PurchaseAnswer::Fail, "failure:draw_card_prem_3"}};
    // Each purchase is answered before the next begins, since one made while another is open would
    // fail whatever the dialog says. The lines pile up over the turns, so only the last is
    // compared.
    for (const auto& a : answers) {
        dialogs.purchaseAnswer = a.answer;
        store.purchase("draw_card_prem_3");
        drain(2);
        EXPECT_EQ(listener.got.back(), a.expected);
    }

    // A listener that went away gets nothing.
    store.purchase("sack_of_gold");
    // Removed while the answer is still due; clearing afterwards leaves only what the two drains
    // bring.
    store.removeListener();
    listener.got.clear();
    drain(2);
    EXPECT_TRUE(listener.got.empty());
}

TEST(ScriptedPurchaseTest, AnswersAsScriptedAndRecordsTheCalls) {
    host::ScriptedHost scripted;
    RecordingListener listener;
    // The product "other" is left out on purpose: a purchase without a scripted answer ends as a
    // failure, not in silence.
    scripted.purchaseAnswers = {{"bag_of_gold", host::PurchaseAnswer::Buy}, {"sack_of_gems", host::PurchaseAnswer::Cancel}};
    scripted.setListener(&listener);
    scripted.init();
    scripted.purchase("bag_of_gold");
    scripted.purchase("sack_of_gems");
    scripted.purchase("other");
    // Unlike the sandbox, the scripted host answers several purchases made in a row, each by its
    // own entry.
    drain(3);
    EXPECT_EQ(listener.got, (std::vector<std::string>{"initialized:1", "success:bag_of_gold", "canceled:sack_of_gems",
                                                      "failure:other"}));
    EXPECT_EQ(scripted.calls(), (std::vector<std::string>{"iap.setListener()", "iap.init()", "iap.purchase(bag_of_gold)",
                                                          "iap.purchase(sack_of_gems)", "iap.purchase(other)"}));
    scripted.removeListener();  // the listener goes before the service
}

}  // namespace
