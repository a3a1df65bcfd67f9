#pragma once

#include <string>

namespace host {

// The five texts of the rating prompt.
struct RatingTexts {
    std::string title;
    std::string message;
    std::string cancelButton;
    std::string rateButton;
    std::string laterButton;
};

// The rating prompt service: its texts, initialisation and a request to show it.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual void setTitle(const std::string& text) = 0;
    virtual void setMessage(const std::string& text) = 0;
    virtual void setCancelButtonTitle(const std::string& text) = 0;
    virtual void setRateButtonTitle(const std::string& text) = 0;
    virtual void setLaterButtonTitle(const std::string& text) = 0;
    virtual void init() = 0;
    virtual void show(bool force) = 0;
};

}  // namespace host
