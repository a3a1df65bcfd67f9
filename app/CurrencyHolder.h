#pragma once

#include <cstdint>

// The stored gold and gem totals a currency counter rolls toward. The progress
// screens (which hold the player state) answer it; the counter does not own them.
class CurrencyHolder {
public:
    virtual ~CurrencyHolder() = default;
    virtual int32_t getStoredGold() const = 0;
    virtual int32_t getStoredGems() const = 0;
};
