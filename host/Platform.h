#pragma once

namespace host {

class HostActivity;
class PurchaseService;
class AdService;
class RatingPrompt;

// The platform services the game talks to: the host activity (through the bridge)
// and the purchase, ad and rating-prompt plug-ins. Null means "not available".
class Platform final {
public:
    static void install(HostActivity* activity, PurchaseService* purchases, AdService* ads, RatingPrompt* rating);
    static void uninstall() { install(nullptr, nullptr, nullptr, nullptr); }
    static PurchaseService* purchases();
    static AdService* ads();
    static RatingPrompt* ratingPrompt();
};

}  // namespace host
