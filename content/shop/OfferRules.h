#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/roster/UnitRoster.h"

// The unit offers of the shop's two unit tabs, without any node: which kinds a tab offers,
// the random discounts, the discounted price, the 10-minute regeneration and the tiles'
// buyable check. Every random number is a fresh 32-bit draw.
namespace shop_offers {

inline constexpr int32_t kKindCount = 68;      // collectable kinds 0..67
inline constexpr int32_t kOffersPerTab = 5;
inline constexpr int32_t kOfferCount = 2 * kOffersPerTab;
inline constexpr int64_t kPeriodSeconds = 600;
inline constexpr int32_t kPackTotalLimit = 999999998;  // a pack sells while the total is at most this
inline constexpr int32_t kDrawCardLimit = 248;         // a three-unit draw needs room for three
inline constexpr int32_t kOfferCardLimit = 250;

struct Offer {
    int32_t shopMenuKind = 0;  // 1 normal, 2 premium
    int32_t unitKind = 0;
    int32_t per_Discount = 0;
};

using Draw32 = std::function<uint32_t()>;
// The roster's price of a kind (what the shop charges before the discount) and its tier.
using PriceOf = std::function<ShopPrice(int32_t unitKind)>;
using TierOf = std::function<UnitTier(int32_t unitKind)>;

// The discount of a draw d (taken mod 100): up to 69 none, 70..84 25 %, 85..97 50 %, 98 and 99 75 %.
int32_t discountOf(uint32_t draw);
// True for 0, 25, 50 and 75.
bool isKnownDiscount(int32_t percent);
// price x (100 - percent) / 100, truncated; the product in 64 bits.
int32_t discountedPrice(int32_t price, int32_t percent);

// The tier band of a unit tab (1: Normal..Rare, 2: Unique..Cosmic); false for another tab.
bool tierBandOf(int32_t shopMenuKind, UnitTier& lowest, UnitTier& highest);
// A kind the tab may offer: collectable, sold for gold or gems, its tier in the tab's band.
bool isOfferable(int32_t shopMenuKind, int32_t unitKind, const PriceOf& priceOf, const TierOf& tierOf);
bool isOfferable(int32_t shopMenuKind, int32_t unitKind);
// A stored offer the shop can show as it is: an offerable kind and a known discount.
bool isValidOffer(const Offer& offer);

// Ten offers, five of tab 1 then five of tab 2. For each offer a walk from a random start + 1
// over the kinds, wrapping from 67 to 0, takes the first offerable kind not yet in the tab.
std::vector<Offer> generateOffers(const Draw32& draw32, const PriceOf& priceOf, const TierOf& tierOf);
// The same with the roster and the game's random source.
std::vector<Offer> generateOffers();

// Seconds since the epoch brought down to the 10-minute boundary at or before it.
int64_t stampOf(int64_t now);
// Offers stamped at `stamp` are due at `now` when more than 600 s have passed, or when the
// clock stands before the stamp (set back): regenerating then stamps the earlier time, so
// the offers neither freeze until the clock catches up nor change at every opening.
bool isRefreshDue(int64_t now, int64_t stamp);
// A stored stamp (a double) as whole seconds; a value outside the 64-bit range counts as 0.
int64_t stampSeconds(double stored);

// The buyable check of a tile: packs stop above 999999998 of their total, a draw needs fewer
// than 248 owned cards, an offer fewer than 250.
struct Holdings {
    int32_t gold = 0;
    int32_t gems = 0;
    int32_t cardCount = 0;
};
bool isPackBuyable(int32_t rewardType, const Holdings& h);
bool isUnitBuyable(bool isDraw, const Holdings& h);

}  // namespace shop_offers
