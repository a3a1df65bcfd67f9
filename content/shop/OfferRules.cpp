/*
 * Decides what the two unit tabs offer and whether a tile can be bought, from plain values and
 * without keeping state. Generation walks the kinds from random starts, filters each through
 * isOfferable and attaches a drawn discount. Price, tier and random source come in as callables;
 * the short overloads plug in the roster and the game's generator. The time helpers tell when a
 * stored set has to be replaced.
 */
#include "content/shop/OfferRules.h"

#include <algorithm>

#include "engine/Random.h"

namespace shop_offers {

int32_t discountOf(uint32_t draw) {
    // The remainders give chances of about 70, 15, 13 and 2 percent. A draw of 185 leaves 85 and
    // so gives 50.
    const uint32_t d = draw % 100;
    if (d < 70) return 0;
    if (d < 85) return 25;
    if (d < 98) return 50;
    return 75;
}

bool isKnownDiscount(int32_t percent) { return percent == 0 || percent == 25 || percent == 50 || percent == 75; }

int32_t discountedPrice(int32_t price, int32_t percent) {
    // A zero or negative percent leaves the price as it is, so a bad value cannot raise it.
    if (percent <= 0) return price;
    // A price of 999 at 25 percent gives 75 x 999 = 74925, then 749.25, truncated to 749.
    const int64_t product = static_cast<int64_t>(100 - percent) * price;
    return static_cast<int32_t>(static_cast<double>(product) / 100.0);
}

// For any other tab the two outputs are left untouched, so check the result before reading them.
bool tierBandOf(int32_t shopMenuKind, UnitTier& lowest, UnitTier& highest) {
    switch (shopMenuKind) {
        case 1: lowest = UnitTier::Normal; highest = UnitTier::Rare; return true;
        case 2: lowest = UnitTier::Unique; highest = UnitTier::Cosmic; return true;
        default: return false;
    }
}

bool isOfferable(int32_t shopMenuKind, int32_t unitKind, const PriceOf& priceOf, const TierOf& tierOf) {
    UnitTier lowest{}, highest{};
    if (!tierBandOf(shopMenuKind, lowest, highest)) return false;
    // Checked before the callables run, so they only ever receive kinds 0..67.
    if (unitKind < 0 || unitKind >= kKindCount) return false;
    if (!priceOf(unitKind).isOffered) return false;
    const UnitTier tier = tierOf(unitKind);
    return tier >= lowest && tier <= highest;
}

namespace {

ShopPrice rosterPrice(int32_t unitKind) {
    return shopPriceOf(rosterClassData(static_cast<UnitKind>(unitKind), BtType::DisplayOnly, LangType::English));
}
UnitTier rosterTier(int32_t unitKind) { return rosterTierOf(static_cast<UnitKind>(unitKind)); }

// Matches tab and kind together: a kind blocks itself only within its own tab.
bool inTab(const std::vector<Offer>& offers, int32_t tab, int32_t kind) {
    return std::any_of(offers.begin(), offers.end(),
                       [&](const Offer& o) { return o.shopMenuKind == tab && o.unitKind == kind; });
}

}  // namespace

bool isOfferable(int32_t shopMenuKind, int32_t unitKind) {
    return isOfferable(shopMenuKind, unitKind, rosterPrice, rosterTier);
}

bool isValidOffer(const Offer& offer) {
    return isKnownDiscount(offer.per_Discount) && isOfferable(offer.shopMenuKind, offer.unitKind);
}

// The order of draws is fixed: a start for the tab, then a discount and a new start after each
// offer. A full tab therefore takes 11 draws.
std::vector<Offer> generateOffers(const Draw32& draw32, const PriceOf& priceOf, const TierOf& tierOf) {
    std::vector<Offer> offers;
    offers.reserve(kOfferCount);
    for (int32_t tab = 1; tab <= 2; ++tab) {
        int32_t j = static_cast<int32_t>(draw32() % kKindCount);
        int32_t made = 0;
        // One lap finds every offerable kind, so a tab with fewer than five stops after a lap.
        int32_t stepsWithoutOffer = 0;
        while (made < kOffersPerTab && stepsWithoutOffer < kKindCount) {
            // The step comes before the test, so a start of 67 tests kind 0 first, and the start
            // itself is tested last in the lap.
            j = (j + 1) % kKindCount;
            ++stepsWithoutOffer;
            if (inTab(offers, tab, j) || !isOfferable(tab, j, priceOf, tierOf)) continue;
            offers.push_back({tab, j, discountOf(draw32())});
            ++made;
            // Each new start gets a full lap of its own; a count carried over could end the tab
            // while kinds remain.
            stepsWithoutOffer = 0;
            j = static_cast<int32_t>(draw32() % kKindCount);
        }
    }
    return offers;
}

std::vector<Offer> generateOffers() {
    return generateOffers([] { return eng::Random::instance().arc4random(); }, rosterPrice, rosterTier);
}

int64_t stampOf(int64_t now) {
    const int64_t rest = now % kPeriodSeconds;
    // The remainder of a negative time is negative, so it is lifted into 0..599 first: 1234 gives
    // 1200, and -1 gives -600.
    return now - (rest < 0 ? rest + kPeriodSeconds : rest);
}

// With a stamp of 1200 the offers still stand at 1800 and are due at 1801.
bool isRefreshDue(int64_t now, int64_t stamp) { return now < stamp || now - stamp > kPeriodSeconds; }

int64_t stampSeconds(double stored) {
    // 2^62 seconds is far beyond any clock, and below the range where the conversion breaks.
    constexpr double kLimit = 4.6e18;
    // Written as a negated range test so that NaN, which fails both comparisons, also gives 0.
    if (!(stored > -kLimit && stored < kLimit)) return 0;
    return static_cast<int64_t>(stored);
}

bool isPackBuyable(int32_t rewardType, const Holdings& h) {
    if (rewardType == 2) return h.gold <= kPackTotalLimit;
    if (rewardType == 3) return h.gems <= kPackTotalLimit;
    // Other reward types have no total to check here; isUnitBuyable applies the card limits.
    return true;
}

bool isUnitBuyable(bool isDraw, const Holdings& h) {
    // The last count that passes is 247 for a draw and 249 for an offer; both then end at 250
    // cards.
    return h.cardCount < (isDraw ? kDrawCardLimit : kOfferCardLimit);
}

}  // namespace shop_offers
