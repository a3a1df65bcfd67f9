/*
 * Answers each dialog at once from the object's public fields, so a caller picks the outcome by
 * setting a field before the call.
 */
#include "host/DefaultHostDialogs.h"

#include "engine/Log.h"

namespace host {

PurchaseAnswer DefaultHostDialogs::confirmPurchase(const std::string& productName) {
    // The answer is logged as its enum number; the cast gives %d the int it expects.
    eng::log("HostDialogs: purchase of \"%s\" answered %d", productName.c_str(), static_cast<int>(purchaseAnswer));
    return purchaseAnswer;
}

// The flag only reaches the log: LoadFromCloud can be answered with no snapshot stored, so the
// caller has to check for one.
SavedGamesAnswer DefaultHostDialogs::chooseSavedGame(bool hasCloudSnapshot) {
    eng::log("HostDialogs: saved games (snapshot %s) answered %d", hasCloudSnapshot ? "stored" : "none",
             static_cast<int>(savedGamesAnswer));
    return savedGamesAnswer;
}

void DefaultHostDialogs::showRecords(const std::string& title, const std::string& text) {
    eng::log("HostDialogs: %s\n%s", title.c_str(), text.c_str());
}

RatingAnswer DefaultHostDialogs::showRatingPrompt(const RatingTexts& texts) {
    eng::log("HostDialogs: rating prompt \"%s\" answered %d", texts.title.c_str(), static_cast<int>(ratingAnswer));
    return ratingAnswer;
}

void DefaultHostDialogs::showAdPlaceholder(const std::string& placement) {
    eng::log("HostDialogs: ad placeholder for \"%s\"", placement.c_str());
}

}  // namespace host
