/*
 * Collects the prompt's texts one setter at a time and hands them to the dialogs when shown; init
 * must come before show, while the setters may run before or after init.
 */
#pragma once

#include "host/RatingPrompt.h"

namespace host {

class HostDialogs;

// The rating prompt on the desktop: a dialog with the texts the game set.
class DesktopRatingPrompt final : public RatingPrompt {
public:
    explicit DesktopRatingPrompt(HostDialogs& dialogs) : dialogs_(dialogs) {}

    void setTitle(const std::string& text) override { texts_.title = text; }
    void setMessage(const std::string& text) override { texts_.message = text; }
    void setCancelButtonTitle(const std::string& text) override { texts_.cancelButton = text; }
    void setRateButtonTitle(const std::string& text) override { texts_.rateButton = text; }
    void setLaterButtonTitle(const std::string& text) override { texts_.laterButton = text; }
    void init() override { initialised_ = true; }
    void show(bool force) override;
    const RatingTexts& texts() const { return texts_; }

private:
    // Held by reference, so the dialogs object has to outlive this prompt.
    HostDialogs& dialogs_;
    RatingTexts texts_;
    bool initialised_ = false;
};

}  // namespace host
