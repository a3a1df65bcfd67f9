#pragma once

#include <cstdint>

#include "app/SpineButton.h"

// One tab of the store scene: the skeleton button of its shelf kind (0 the packs, 1 the
// normal offers, 2 the premium offers), captioned in English whatever the player's language.
class MarketMenuItem final : public SpineButton {
public:
    // A kind outside 0..2 is logged and takes the packs' button. Null when it cannot be made.
    static MarketMenuItem* createWith(int32_t shopMenuKind);
    void turnOn_Active() { turnTo(true); }
    void turnOff_Active() { turnTo(false); }

    int32_t shopMenuKind = 0;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    MarketMenuItem() = default;
    ~MarketMenuItem() override = default;
    bool init(int32_t shopMenuKind);
};
