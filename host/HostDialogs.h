#pragma once

#include <string>

#include "host/RatingPrompt.h"

namespace host {

enum class PurchaseAnswer { Buy, Cancel, Fail };
enum class SavedGamesAnswer { SaveToCloud, LoadFromCloud, Cancel };
enum class RatingAnswer { Rate, Later, Cancel };

// The dialogs the desktop host shows the player (message boxes in the window;
// answers from settings when running headless).
class HostDialogs {
public:
    virtual ~HostDialogs() = default;
    virtual PurchaseAnswer confirmPurchase(const std::string& productName) = 0;
    virtual SavedGamesAnswer chooseSavedGame(bool hasCloudSnapshot) = 0;
    // Leaderboards and achievements.
    virtual void showRecords(const std::string& title, const std::string& text) = 0;
    virtual RatingAnswer showRatingPrompt(const RatingTexts& texts) = 0;
    virtual void showAdPlaceholder(const std::string& placement) = 0;
};

}  // namespace host
