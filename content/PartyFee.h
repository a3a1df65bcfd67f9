#pragma once

#include <cstdint>

// The party mini-game's gem fee: one gem less than the number of players (one player free).
class PartyFee final {
public:
    PartyFee() = delete;

    static int32_t of(int players) { return players > 1 ? players - 1 : 0; }
    static bool canPay(int32_t gems, int players) { return gems >= of(players); }
    // Takes the fee when the gems cover it, so they never go below zero; false otherwise.
    static bool pay(int32_t& gems, int players) {
        if (!canPay(gems, players)) return false;
        gems -= of(players);
        return true;
    }
    static void refund(int32_t& gems, int players) { gems += of(players); }
};
