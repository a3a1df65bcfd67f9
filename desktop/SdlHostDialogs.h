#pragma once

#include "host/HostDialogs.h"

// The desktop host's dialogs as SDL message boxes over the game window.
class SdlHostDialogs final : public host::HostDialogs {
public:
    host::PurchaseAnswer confirmPurchase(const std::string& productName) override;
    host::SavedGamesAnswer chooseSavedGame(bool hasCloudSnapshot) override;
    void showRecords(const std::string& title, const std::string& text) override;
    host::RatingAnswer showRatingPrompt(const host::RatingTexts& texts) override;
    void showAdPlaceholder(const std::string& placement) override;
};
