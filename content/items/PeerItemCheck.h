#pragma once

#include <cstdint>

// Bounds of an item that comes from the versus peer (a dropped item, or a record a received
// unit carries). Drops are made one at a time with a bonus level 0..4; gold drops carry at most
// a few hundred gold.
inline constexpr int32_t kMaxPeerItemAmount = 99;
inline constexpr int32_t kMaxPeerItemValue = 9999;
inline constexpr int32_t kMaxItemBonus = 4;

// True when the received numbers may be built into an item: a kind of the item table, a
// presentation 0..5, a bonus 0..4, an amount 1..99 and a value 0..9999. A refusal is logged
// with the offending number.
bool isSanePeerItem(int32_t kind, int32_t initType, int32_t amount, int32_t value, int32_t bonus);
