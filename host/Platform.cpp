/*
 * Keeps one shared set of service pointers for the game to fetch, and passes the activity on to
 * the bridge, which holds it.
 */
#include "host/Platform.h"

#include "engine/ProcessReset.h"
#include "host/HostBridge.h"

namespace host {

namespace {
struct Installed {
    PurchaseService* purchases = nullptr;
    AdService* ads = nullptr;
    RatingPrompt* rating = nullptr;
};
Installed& installed() {
    static Installed services;
    return services;
}
const bool resetRegistered = eng::ProcessReset::add(&Platform::uninstall);
}  // namespace

void Platform::install(HostActivity* activity, PurchaseService* purchases, AdService* ads, RatingPrompt* rating) {
    HostBridge::instance().setActivity(activity);
    // All three are replaced together, so a null argument clears the earlier service; the pointers
    // are kept without ownership.
    installed() = {purchases, ads, rating};
}

PurchaseService* Platform::purchases() { return installed().purchases; }
AdService* Platform::ads() { return installed().ads; }
RatingPrompt* Platform::ratingPrompt() { return installed().rating; }

}  // namespace host
