#pragma once

#include "host/HostDialogs.h"

namespace host {

// Dialogs that ask nobody: each answers the setting it holds and logs what it showed
// (headless runs and tests).
class DefaultHostDialogs final : public HostDialogs {
public:
    PurchaseAnswer purchaseAnswer = PurchaseAnswer::Buy;
    SavedGamesAnswer savedGamesAnswer = SavedGamesAnswer::Cancel;
    RatingAnswer ratingAnswer = RatingAnswer::Later;

    PurchaseAnswer confirmPurchase(const std::string& productName) override;
    SavedGamesAnswer chooseSavedGame(bool hasCloudSnapshot) override;
    void showRecords(const std::string& title, const std::string& text) override;
    RatingAnswer showRatingPrompt(const RatingTexts& texts) override;
    void showAdPlaceholder(const std::string& placement) override;
};

}  // namespace host
